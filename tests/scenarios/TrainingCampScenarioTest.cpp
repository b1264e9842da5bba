// The training camps as a player meets them: the camp tab, a camp window opened and paid for,
// the bond tree with its first purchase, all saved and shown again on the next run.
#include "Controls/UserControl.h"
#include "GameFixture.h"
#include "platform/engine/GameObject.h"

namespace {

// Plays one save through two runs of the game, driving the UI with script text and checking the
// result both on screen and in the save file. PrepareSave has to come before StartGame, and
// QuitGame before ReadSave. The helpers only build script lines; nothing happens until Play runs
// them, and an empty string from Play means that every line passed. The second run repeats the way
// to the camp window to show that the opened camp was loaded again.
class TrainingCampScenario : public GameFixture {};

const char* const kTab = "Canvas/BaseControl/TrainingCampView/View";
// Holds a space in "Scroll View", so script lines must put paths built from it in quotes.
const char* const kList = "Canvas/BaseControl/TrainingCampView/View/Scroll View/Viewport/Content";
const char* const kWin = "PopupCanvas/UIControl/TC10001View(Clone)";
const char* const kTree = "PopupCanvas/UIControl/InheritsView(Clone)/View";

// Takes the offline coins when the start-up offers them, so the tab bar can be reached.
std::string TakeOfflineRewards(platform::GameObject* dialog) {
    // Without a visible dialog the result is empty, which callers can skip or prepend to a longer
    // script without effect.
    if (!dialog || !dialog->activeInHierarchy()) return "";
    return "click TipsCanvas/TipsControl/OfflineRewards/View/Buttons/Button\nwait 0.1\n";
}

std::string OpenTab() {
    return std::string("click Canvas/BaseControl/ButtonBarView/View/ButtonTrainingCamp\nwait 0.1\n") +
           "expect-active \"" + kTab + "\" true\n";
}

TEST_F(TrainingCampScenario, OpenACampAndBuyTheRootBond) {
    PrepareSave([](SavedData& d) {
        // Exactly the price of the first camp: the window shows it as 3.54K, and the save must
        // later hold 3541 less than before.
        d.GoldenCoin = 3541.0;
        d.MaxLayer = 11;
        // Exactly the price of the root bond, so the purchase must leave 0.
        d.Ruby = 10;
    });
    ASSERT_TRUE(StartGame());
    if (std::string take = TakeOfflineRewards(Find("TipsCanvas/TipsControl/OfflineRewards")); !take.empty()) {
        ASSERT_EQ(Play(take), "");
    }
    // Read after the offline reward is taken and before the camp is paid for, so the final check
    // measures the price alone.
    const double coins = Record().GoldenCoin;  // the start-up's offline estimate may add a kill

    std::string s = OpenTab();
    const char* names[] = {"女武神特训", "暗月誓约", "钢铁意志特训", "圣盾使徒", "幽月疾行",
                           "流光掠影",   "木灵淬刃", "根脉守护",     "斩击熔炉", "坚韧淬炼"};
    // The ten entries have the ids 10001 to 10010, in the order of names.
    for (int i = 0; i < 10; ++i) {
        std::string entry = std::string("\"") + kList + "/" + std::to_string(10001 + i) + "\"";
        // The closing quote is cut off so that "/Text" lands inside the quoted path: "…/10001"
        // becomes "…/10001/Text".
        s += "expect " + entry.substr(0, entry.size() - 1) + "/Text\" " + names[i] + "\n";
        s += "expect-sprite " + entry + " GreyOutlined\n";
    }
    s += std::string("click \"") + kList + "/10001\"\nwait 0.1\n";
    s += std::string("expect \"") + kWin + "/Title/Text\" 女武神特训\n";
    s += std::string("expect \"") + kWin +
         "/Upgrade/View/Num/Text\" 已获得羁绊：<color=#399D5E>0</color> <color=#D1D8E1>/ 7</color>\n";
    s += std::string("expect \"") + kWin + "/ButtonOpen/Num/Reward/Text\" 3.54K\n";
    s += std::string("expect-interactable \"") + kWin + "/ButtonOpen\" true\n";
    s += std::string("click \"") + kWin + "/ButtonOpen\"\nwait 0.1\n";
    // Paying swaps the buttons: ButtonOpen disappears and the one for ending the camp is checked
    // next.
    s += std::string("expect-active \"") + kWin + "/ButtonOpen\" false\n";
    s += std::string("expect \"") + kWin + "/ButtonCloseNotCoin/Text\" <color=#4BA9DA>结束</color>\n";
    s += std::string("expect-active \"") + kWin + "/FunctionText/Title/StateStart\" true\n";
    s += std::string("click \"") + kWin + "/ButtonX\"\nwait 0.1\n";
    // The bond tree.
    s += "click \"Canvas/BaseControl/TrainingCampView/View/Button\"\nwait 0.1\n";
    s += std::string("expect \"") + kTree + "/Infomation/Num\" 传承数量：0/81\n";
    s += std::string("expect \"") + kTree + "/Infomation/Name/Text\" 永恒羁绊\n";
    s += std::string("expect \"") + kTree + "/ButtonBuy/Text\" 永久羁绊\n";
    s += std::string("expect \"") + kTree + "/ButtonBuy/MagicCoin/Reward/Text\" 10\n";
    // The same button is read before and after the click: its label changes to the owned text, it
    // stops reacting, and the count goes from 0/81 to 1/81.
    s += std::string("click \"") + kTree + "/ButtonBuy\"\nwait 0.2\n";
    s += std::string("expect \"") + kTree + "/ButtonBuy/Text\" 已拥有\n";
    s += std::string("expect-interactable \"") + kTree + "/ButtonBuy\" false\n";
    s += std::string("expect \"") + kTree + "/Infomation/Num\" 传承数量：1/81\n";
    s += std::string("expect-sprite \"") + kTree +
         "/ScrollViewConversation/Viewport/Content/Image/Obj/9010000/9010000\" Buy_b\n";
    // The script runs as a whole here, so its later expectations rely on the clicks before them.
    EXPECT_EQ(Play(s), "");

    QuitGame();
    auto saved = ReadSave();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->TCID, 10001);
    // Compared with the amount read in the running game, not with the prepared save, since taking
    // offline coins may have raised it.
    EXPECT_EQ(saved->GoldenCoin, coins - 3541);
    EXPECT_EQ(saved->Ruby, 0);
    EXPECT_EQ(saved->FetterDatas.at(9010000), InfoState::B);

    ASSERT_TRUE(StartGame());
    // The reward dialog may appear again on this start, so it is cleared before the tab is opened.
    s = TakeOfflineRewards(Find("TipsCanvas/TipsControl/OfflineRewards")) + OpenTab() + "click \"" + kList +
        "/10001\"\nwait 0.1\n";
    // No click on ButtonOpen in this run, so the open state can only come from the save.
    s += std::string("expect-active \"") + kWin + "/ButtonCloseNotCoin\" true\n";
    s += std::string("expect-active \"") + kWin + "/ButtonOpen\" false\n";
    s += std::string("expect-active \"") + kWin + "/FunctionText/Title/StateStart\" true\n";
    EXPECT_EQ(Play(s), "");
}

}  // namespace
