// The settings tab on the real layout: the switches and radio buttons, the information row, the
// code as sent, the strict reading of a redemption reply and the pending list of codes.
#include <fstream>

#include "Controls/AudioSourceControl.h"
#include "Datas/AppInfo.h"
#include "Datas/RetInfoSubmitCheck.h"
#include "View/SettingView.h"
#include "game/View/BarsFixture.h"
#include "platform/services/Audio.h"
#include "platform/services/Http.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTree.h"

namespace {

// Both prefixes end in a slash so that a name can be appended directly. The title and the version
// hang from kView, while the setting rows sit deeper, in the scroll content that kRows points to.
const std::string kView = "Canvas/BaseControl/SettingView/View/";
const std::string kRows = kView + "Scroll View/Viewport/Content/";

// Joins the fields without escaping, so no argument may hold a quote or a backslash. id and value
// go out as JSON strings, which lets a case carry text such as 1e999 or 5abc. ret has to stay the
// first key, because ReplyIsReadStrictly recognises OK bodies by their opening characters.
std::string Reply(const std::string& ret, const std::string& type, const std::string& id,
                  const std::string& value) {
    return "{\"ret\":\"" + ret + "\",\"type\":\"" + type + "\",\"id\":\"" + id + "\",\"value\":\"" + value +
           "\"}";
}

}  // namespace

class SettingViewTest : public BarsFixture {
protected:
    // Fields of the record that the view is meant to restore have to be set before this call.
    // View() goes through BaseControl::Instance, so tests call it only after Open.
    void Open() {
        MakeFrame();
        BaseControl::Instance->Show(ViewType::SettingView);
        Frames(10);
    }
    SettingView* View() { return BaseControl::Instance->GetTabComponent<SettingView>(ViewType::SettingView); }
    // The switch's own handler, as its button calls it.
    void Press(const std::string& path) { Find(path)->GetComponent<platform::Button>()->onClick.Invoke(); }
    // Reads the state from what the player sees, not from the record, so a switch that saves
    // without redrawing is caught.
    bool On(const std::string& row) { return Shown(kRows + row + "/ToggleOnOff/ToggleOn"); }
};

TEST_F(SettingViewTest, SwitchesRadiosAndTheInformationRow) {
    Data().SFpsUnits = 1;
    Data().SNumericalUnits = 1;
    Data().SVolume = 53;
    Open();
    EXPECT_EQ(TextAt(kView + "Title/Text"), "设置");
    EXPECT_EQ(TextAt(kView + "Version"), "版本号：" + platform::Application::version);
    EXPECT_EQ(TextAt(kRows + "AllSounds/Text"), "背景音乐");
    EXPECT_EQ(TextAt(kRows + "NumericalUnits/RadioButtonHolder/RadioButton1/Text"), "科学");
    // Restored from the record without running a handler, and applied.
    EXPECT_TRUE(
        Find(kRows + "FpsUnits/RadioButtonHolder/RadioButton1")->GetComponent<platform::Toggle>()->isOn());
    EXPECT_FALSE(
        Find(kRows + "FpsUnits/RadioButtonHolder/RadioButton0")->GetComponent<platform::Toggle>()->isOn());
    EXPECT_EQ(platform::Application::targetFrameRate, 30);
    EXPECT_TRUE(Find(kRows + "NumericalUnits/RadioButtonHolder/RadioButton1")
                    ->GetComponent<platform::Toggle>()
                    ->isOn());
    // The volume survives being shown on the slider (a cut toward zero would make it 52).
    EXPECT_EQ(Data().SVolume, 53);

    // The record holds these switches inverted: 0 is on and 1 is off. One press takes SSound to 1
    // and swaps ToggleOn for ToggleOff; two presses bring SBoss back to 0 with ToggleOn shown.
    EXPECT_TRUE(On("AllSounds"));
    Press(kRows + "AllSounds/ToggleOnOff");
    EXPECT_EQ(Data().SSound, 1);
    EXPECT_FALSE(On("AllSounds"));
    EXPECT_TRUE(Shown(kRows + "AllSounds/ToggleOnOff/ToggleOff"));
    Press(kRows + "BossEff/ToggleOnOff");
    EXPECT_EQ(Data().SBoss, 1);
    Press(kRows + "BossEff/ToggleOnOff");
    EXPECT_EQ(Data().SBoss, 0);
    EXPECT_TRUE(On("BossEff"));

    // Here the handler does run: choosing button 0 writes 0 to the record and moves the target
    // rate from 30 to 45 at once.
    Find(kRows + "FpsUnits/RadioButtonHolder/RadioButton0")->GetComponent<platform::Toggle>()->SetIsOn(true);
    EXPECT_EQ(Data().SFpsUnits, 0);
    EXPECT_EQ(platform::Application::targetFrameRate, 45);
    Find(kRows + "NumericalUnits/RadioButtonHolder/RadioButton0")
        ->GetComponent<platform::Toggle>()
        ->SetIsOn(true);
    EXPECT_EQ(Data().SNumericalUnits, 0);

    EXPECT_EQ(TextAt(kRows + "Information/Text"), "玩家信息");
    // The row works as a switch: the first press replaces the caption with the name and the id on
    // two lines, and the second brings the caption back.
    Press(kRows + "Information");
    EXPECT_EQ(TextAt(kRows + "Information/Text"), user_->GetName() + "\n" + user_->GetOpenID());
    Press(kRows + "Information");
    EXPECT_EQ(TextAt(kRows + "Information/Text"), "玩家信息");
}

// A code longer than the field stays on one line, drawn only inside the field.
TEST_F(SettingViewTest, ALongCodeStaysInsideItsField) {
    Open();
    auto* field = Find(kRows + "CDK/InputField")->GetComponent<platform::InputField>();
    field->AppendText("很长很长很长很长的兑换码ABCDEFGHIJKLMNOP");
    Frames(1);
    auto* label = Find(kRows + "CDK/InputField/Text")->GetComponent<platform::Text>();
    EXPECT_EQ(label->text, "很长很长很长很长的兑换码ABCDEFGHIJKLMNOP");
    EXPECT_EQ(label->horizontalOverflow, platform::HorizontalWrapMode::Overflow);
    // Lays the tree out before the walk, so that the corners and clip rectangles read below belong
    // to the appended text.
    platform::UiTree::Layout();
    // Without this flag the test would pass with nothing checked if the walk never reached the
    // label.
    bool seen = false;
    platform::UiTree::Walk([&](const platform::UiNode& n) {
        if (n.obj != label->gameObject()) return;
        seen = true;
        platform::Vector2 c[4];
        n.Corners(n.rect, c);
        // Inside the lambda a failed ASSERT leaves only this one call; the walk itself goes on.
        ASSERT_TRUE(n.clipped);
        // The clip rectangle may be narrower than the label's own rectangle but not wider, with
        // half a unit allowed for rounding.
        EXPECT_GE(n.clip.xMin(), c[0].x - 0.5f);
        EXPECT_LE(n.clip.xMax(), c[2].x + 0.5f);
    });
    EXPECT_TRUE(seen);
}

TEST_F(SettingViewTest, CodeIsTrimmedThenLosesItsZeroWidthSpaces) {
    // The order of the two steps decides the results. Trimming does not count the zero-width space
    // as a blank, so in the second case it shields the space behind it, and removing it afterwards
    // leaves that space in front. The multi-byte blanks around X are trimmed like ordinary ones.
    const std::pair<std::string, std::string> cases[] = {
        {"RUBY5\xE2\x80\x8B  ", "RUBY5"},
        {"\xE2\x80\x8B RUBY5", " RUBY5"},  // the space behind the zero-width one stays
        {"  A B\t\n", "A B"},
        {"\xE3\x80\x80X\xC2\xA0", "X"},
        {"R\xE2\x80\x8BU", "RU"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& [typed, sent] : cases) EXPECT_EQ(SettingView::CleanCode(typed), sent) << typed;
}

TEST_F(SettingViewTest, ReplyIsReadStrictly) {
    Open();
    struct Case {
        std::string body;
        int rubies;  // change of the balance
        std::vector<std::string> alerts;
    };
    const std::vector<std::string> none;
    // An OK reply pays only if type, id and value all hold up. A fraction is cut toward zero, so
    // 2.9 pays 2 and 0.5 pays nothing. A refused OK reply raises no alert and only writes to
    // stderr, whereas the other answers alert and write nothing there.
    const Case cases[] = {
        {Reply("OK", "Ruby", "1", "5"), 5, none},
        {Reply("OK", "Ruby", "1", "2.9"), 2, none},
        {Reply("OK", "Ruby", "1", "-5"), 0, none},
        {Reply("OK", "Ruby", "1", "0.5"), 0, none},
        {Reply("OK", "Ruby", "1", "Infinity"), 0, none},
        {Reply("OK", "Ruby", "1", "1e999"), 0, none},
        {Reply("OK", "Ruby", "1", "5abc"), 0, none},
        {Reply("OK", "Ruby", "1", " 5"), 0, none},
        {Reply("OK", "Ruby", "1", "2147483647"), 0, none},  // more than the balance can hold
        {Reply("OK", "Ruby", "x", "5"), 0, none},
        {Reply("OK", "Ruby", "4294967296", "5"), 0, none},
        {Reply("OK", "Pearl", "1", "5"), 0, none},
        {Reply("OK", "Item", "1", "1234"), 0, none},
        {Reply("OK", "Coin", "1", "nan"), 0, none},
        {"<html>busy</html>", 0, {"礼包码不存在"}},
        {"", 0, {"礼包码不存在"}},
        {Reply("submit_check_not", "", "", ""), 0, {"礼包码不存在"}},
        {Reply("submit_check_user_times", "", "", ""), 0, {"礼包码已过期"}},
        {Reply("submit_check_user_ok", "Ruby", "1", "5"), 0, {"礼包码已兑换"}},
        {Reply("submit_check_failed", "", "", ""), 0, {"未知错误"}},
    };
    // The balance must be above zero for the overflow case to mean anything: by then it is 10 + 5
    // + 2 = 17, and adding 2147483647 would leave the range of int.
    Data().Ruby = 10;
    Data().RRuby = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const size_t shown = AlertTexts().size();
        const int before = Data().Ruby;
        // Capture covers this one call only, so output from the frame that follows cannot be
        // mistaken for a complaint about the reply.
        testing::internal::CaptureStderr();
        View()->CallGetSubmitCheckUrl(true, c.body, "RUBY5", false);
        std::string err = testing::internal::GetCapturedStderr();
        Frames(1);
        EXPECT_EQ(Data().Ruby - before, c.rubies);
        const auto alerts = AlertTexts();
        // Alerts pile up from case to case, so only those behind the earlier count are compared.
        // The min keeps the start iterator within the list if older alerts closed during the
        // frame.
        EXPECT_EQ(std::vector<std::string>(alerts.begin() + static_cast<long>(std::min(shown, alerts.size())),
                                           alerts.end()),
                  c.alerts);
        // rfind with position 0 is a test for the beginning of the string.
        const bool malformedOk = c.body.rfind("{\"ret\":\"OK\"", 0) == 0 && c.rubies == 0;
        EXPECT_EQ(err.empty(), !malformedOk) << err;
    }
    // A sound item reply raises the item; coins pay by depth.
    const int lv = Data().ItemDatas[7010041].l;
    // For an item the value carries the item's key. The id of 3 does not multiply the gain: the
    // level rises by one.
    View()->CallGetSubmitCheckUrl(true, Reply("OK", "Item", "3", "7010041"), "SWORD", false);
    EXPECT_EQ(Data().ItemDatas[7010041].l, lv + 1);
    const double coins = Data().GoldenCoin;
    View()->CallGetSubmitCheckUrl(true, Reply("OK", "Coin", "1", "10"), "GOLD", false);
    EXPECT_GT(Data().GoldenCoin, coins);
}

TEST_F(SettingViewTest, PendingCodesAreNeitherLostNorPaidTwice) {
    // Nothing answers on this port: the request fails and the code stays pending, on disk.
    AppInfo::SetServer("http://127.0.0.1:9");
    Open();
    SettingView* v = View();
    v->GetSubmitCheck("RUBY5");
    EXPECT_TRUE(v->InFlight("RUBY5"));
    v->GetSubmitCheck("RUBY5");  // in flight: not sent again
    // A count of one after two calls shows that the second call started no request.
    EXPECT_EQ(platform::Http::InFlight(), 1);
    EXPECT_EQ(Data().CDKPending, std::vector<std::string>{"RUBY5"});
    // Read back from the file, not from memory: the code must be on disk while the request is
    // still under way, or closing the game before the answer would lose it.
    auto saved = ToolsJson::LoadJsonFile<SavedData>("SData.txt");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->CDKPending, std::vector<std::string>{"RUBY5"});
    // The bound keeps a request that never ends from hanging the test. A failed connection clears
    // the in-flight mark but raises no alert and leaves the code on the list.
    for (int i = 0; i < 500 && v->InFlight("RUBY5"); ++i) Frames(1);
    EXPECT_FALSE(v->InFlight("RUBY5"));
    EXPECT_EQ(Data().CDKPending, std::vector<std::string>{"RUBY5"});
    EXPECT_TRUE(AlertTexts().empty());

    // An unreadable answer alerts and keeps it too; the repeat answer of a pending code pays it once.
    const int ruby = Data().Ruby;
    v->CallGetSubmitCheckUrl(true, "oops", "RUBY5", true);
    EXPECT_EQ(Data().CDKPending, std::vector<std::string>{"RUBY5"});
    // The last argument decides the outcome: with true this body pays 5 and takes the code off the
    // list, with false the same body leaves the balance alone.
    v->CallGetSubmitCheckUrl(true, Reply("submit_check_user_ok", "Ruby", "1", "5"), "RUBY5", true);
    EXPECT_EQ(Data().Ruby, ruby + 5);
    EXPECT_TRUE(Data().CDKPending.empty());
    // Once answered, a repeat is only told so.
    v->CallGetSubmitCheckUrl(true, Reply("submit_check_user_ok", "Ruby", "1", "5"), "RUBY5", false);
    EXPECT_EQ(Data().Ruby, ruby + 5);

    // A save that fails sends nothing.
    TipsControl::Instance->Close();
    Frames(1);
    // A regular file stands where the save folder should be, so nothing can be created beneath it
    // and the save fails whatever rights the test runs with.
    const std::string file = scratch_.path() + "/not-a-folder";
    std::ofstream(file) << "x";
    ToolsJson::fullPath = file + "/";
    v->GetSubmitCheck("GOLD");
    // Put back before the checks, so that no later save goes to the unusable path.
    ToolsJson::fullPath = scratch_.path() + "/";
    EXPECT_FALSE(v->InFlight("GOLD"));
    // A code that could not be saved must not stay on the list in memory either.
    EXPECT_TRUE(Data().CDKPending.empty());
    const auto alerts = AlertTexts();
    EXPECT_NE(std::find(alerts.begin(), alerts.end(), "未知错误"), alerts.end());
}
