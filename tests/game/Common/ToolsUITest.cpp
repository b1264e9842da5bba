// The camp-window widgets: cost buttons, function headers and the bond list.
#include "Common/ToolsManager.h"
#include "Common/ToolsUI.h"
#include "ControlsFixture.h"
#include "Datas/Def.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

using platform::GameObject;
using ToolsUITest = ControlsFixture;

namespace {

// Builds small window trees from JSON, hands their root transform to a ToolsUI function and reads
// the result back from the tree. The functions find their parts by child name, so the names and
// nesting in the JSON are part of what is tested. Parts often start inactive, so that a check for
// visibility proves the call switched them on. Texts are read by path through a helper that gives
// a marker text for a path that does not resolve; an object it does find must carry a Text.
std::string Label(GameObject* root, const char* path) {
    GameObject* o = root->Find(path);
    return o ? o->GetComponent<platform::Text>()->text : "<missing>";
}

// Starts inactive, so the test can see SetButtonOpen switch it on. The price text and its icon sit
// side by side under Num/Reward.
const char* kOpenButton = R"({"name": "ButtonOpen", "active": false, "components": [{"type": "Button"}],
    "children": [{"name": "Text", "components": [{"type": "Text"}]},
                 {"name": "Num", "children": [{"name": "Reward", "children": [
                    {"name": "Image", "components": [{"type": "Image"}]},
                    {"name": "Text", "components": [{"type": "Text"}]}]}]}]})";

}  // namespace

// The third argument is the price and the fourth the amount held. Holding exactly the price is
// enough: 1500 of 1500 leaves the button usable, 1499 disables it and turns the price red. The
// text shows the price in both cases, not the amount held.
TEST_F(ToolsUITest, CostButtonIsInteractableUpToThePrice) {
    GameObject* b = Build(kOpenButton);
    auto icon = std::make_shared<platform::Sprite>();
    ToolsUI::SetButtonOpen(b->transform(), TextType::KaiqiJieRi, 1500, 1500, icon);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_TRUE(b->GetComponent<platform::Button>()->interactable);
    EXPECT_EQ(Label(b, "Text"), "<color=#163459>开启</color>");
    EXPECT_EQ(Label(b, "Num/Reward/Text"), ToolsManager::NumFormat(1500));
    EXPECT_EQ(b->Find("Num/Reward/Image")->GetComponent<platform::Image>()->sprite, icon);
    ToolsUI::SetButtonOpen(b->transform(), TextType::KaiqiJieRi, 1500, 1499, icon);
    EXPECT_FALSE(b->GetComponent<platform::Button>()->interactable);
    EXPECT_EQ(Label(b, "Num/Reward/Text"), "<color=#FF0000>" + ToolsManager::NumFormat(1500) + "</color>");

    // This button has no price part and no Button component, so the call must get by with the
    // label alone.
    GameObject* end = Build(R"({"name": "ButtonCloseNotCoin", "active": false,
        "children": [{"name": "Text", "components": [{"type": "Text"}]}]})");
    ToolsUI::SetButtonCloseNotCoin(end->transform(), TextType::JieshuJieRi);
    EXPECT_TRUE(end->activeSelf());
    EXPECT_EQ(Label(end, "Text"), "<color=#4BA9DA>结束</color>");
}

// The same tree goes through all three states in turn, so each call has to switch the marker of
// the state before off as well as its own on. Empty comes last and must clear both.
TEST_F(ToolsUITest, FunctionHeaderShowsItsStateMarker) {
    GameObject* f = Build(R"({"name": "FunctionText", "children": [
        {"name": "Title", "children": [{"name": "Text", "components": [{"type": "Text"}]},
                                       {"name": "StateStart"}, {"name": "StateNot"}]},
        {"name": "Desc", "active": false, "components": [{"type": "Text"}]}]})");
    struct Case {
        FunctionTextState state;
        bool start, notStarted;
    };
    for (const Case& c :
         {Case{FunctionTextState::StateStart, true, false}, Case{FunctionTextState::StateNot, false, true},
          Case{FunctionTextState::Empty, false, false}}) {
        // Desc is inactive from the start and stays so through these calls, although its text is
        // written.
        ToolsUI::SetFunctionTextView(f->transform(), TextType::ShiJianGuiZe, "说明", c.state);
        EXPECT_EQ(f->Find("Title/StateStart")->activeSelf(), c.start);
        EXPECT_EQ(f->Find("Title/StateNot")->activeSelf(), c.notStarted);
    }
    EXPECT_EQ(Label(f, "Title/Text"), "训练营效果");
    EXPECT_EQ(Label(f, "Desc"), "说明");
    EXPECT_FALSE(f->Find("Desc")->activeSelf());  // setting the text leaves it hidden
    f->Find("Desc")->SetActive(true);
    // An empty description hides the object, which was made visible just before so that the change
    // can be seen.
    ToolsUI::SetFunctionTextView(f->transform(), TextType::ShiJianGuiZe, "", FunctionTextState::Empty);
    EXPECT_FALSE(f->Find("Desc")->activeSelf());
}

TEST_F(ToolsUITest, BondListBuildsRowsOnceAndKeepsTheSelection) {
    // The selection further down is expected to play one sound effect, which needs a player in the
    // scene.
    MakeSoundPlayer();
    GameObject* up = Build(R"({"name": "Upgrade", "children": [
        {"name": "Title", "children": [{"name": "Text", "components": [{"type": "Text"}]},
                                       {"name": "Desc", "components": [{"type": "Text"}]}]},
        {"name": "View", "children": [
          {"name": "List", "components": [{"type": "ToggleGroup"}], "children": [
            {"name": "Item", "active": false, "components": [{"type": "Toggle", "group": ".."}],
             "children": [{"name": "Background", "components": [{"type": "Image"}]}]}]},
          {"name": "Text", "components": [{"type": "Text"}]},
          {"name": "Num", "children": [{"name": "Text", "components": [{"type": "Text"}]}]}]}]})");
    auto placeholder = std::make_shared<platform::Sprite>();
    // Set on the template, so the rows copied from it start with this picture; a bond that is not
    // held is recognised by still having it.
    up->Find("View/List/Item/Background")->GetComponent<platform::Image>()->sprite = placeholder;
    // Two different states, and both count as held: the count text below expects 2 of 7.
    user.m_SData->FetterDatas[9010002] = InfoState::U;
    user.m_SData->FetterDatas[9010003] = InfoState::B;
    // An insertion-ordered map, so the rows follow the order in which the ids are added and
    // 9010001 is the first.
    tsl::ordered_map<int, UpgradeType> dic;
    for (int id = 9010001; id <= 9010007; ++id) dic[id] = UpgradeType::Fetter;
    const FetterInfo* f2 = config.m_TCConfig.GetFetters(9010002);

    ToolsUI::SetUpgradeView(dic, up->transform(), TextType::KaiQiXiaoGuo, "规则", TextType::BText136);
    GameObject* list = up->Find("View/List");
    EXPECT_EQ(list->childCount(), 8);  // the template and seven rows
    EXPECT_EQ(Label(up, "Title/Text"), Def::lc->GetText(TextType::KaiQiXiaoGuo));
    EXPECT_EQ(Label(up, "Title/Desc"), "规则");
    EXPECT_EQ(Label(up, "View/Num/Text"), Def::lc->GetText(TextType::BText136, 2, 7));
    // The first row is selected and shows that its bond is not held.
    EXPECT_TRUE(list->Find("9010001")->GetComponent<platform::Toggle>()->isOn());
    EXPECT_EQ(Label(up, "View/Text"), "您还没有解锁。");
    // Held bonds show their own icon.
    EXPECT_EQ(list->Find("9010002/Background")->GetComponent<platform::Image>()->sprite, f2->sprite);
    EXPECT_EQ(list->Find("9010004/Background")->GetComponent<platform::Image>()->sprite, placeholder);

    Tick(50);
    // The toggles share a group, so switching this one on switches the first off, and the text
    // below the list changes to the description of the selected bond.
    list->Find("9010002")->GetComponent<platform::Toggle>()->SetIsOn(true);
    EXPECT_EQ(Label(up, "View/Text"), f2->GetDesc());
    EXPECT_EQ(EffectsPlaying(), 1);
    EXPECT_FALSE(list->Find("9010001")->GetComponent<platform::Toggle>()->isOn());

    // Again: same rows, same selection, the count follows the record.
    user.m_SData->FetterDatas[9010004] = InfoState::U;
    // The second call must reuse the seven rows: the child count stays 8, and the selection stays
    // on 9010002 and does not jump back to the first row. The count is worked out anew and reads 3
    // of 7. The empty rule text hides the description line.
    ToolsUI::SetUpgradeView(dic, up->transform(), TextType::KaiQiXiaoGuo, "", TextType::BText136);
    EXPECT_EQ(list->childCount(), 8);
    EXPECT_TRUE(list->Find("9010002")->GetComponent<platform::Toggle>()->isOn());
    EXPECT_EQ(Label(up, "View/Text"), f2->GetDesc());
    EXPECT_EQ(Label(up, "View/Num/Text"), Def::lc->GetText(TextType::BText136, 3, 7));
    EXPECT_FALSE(up->Find("Title/Desc")->activeSelf());
}
