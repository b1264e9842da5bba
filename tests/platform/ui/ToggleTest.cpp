// Toggles and toggle groups: which toggle is on, and in what order changes are reported.
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

using namespace platform;
using ToggleTest = UiFixture;

namespace {

// The listeners that MakeTabs adds keep a reference to this struct and write to its log, so it is
// filled in place and must not be copied or moved afterwards. The pointers are borrowed from the
// built tree.
struct Tabs {
    Toggle* t[3];
    ToggleGroup* group;
    std::vector<std::string> log;
};

// T0 starts on and is the only toggle with a check mark. The listeners are added after the build,
// so the log starts empty and holds only what the test itself causes.
void MakeTabs(Tabs& tabs, bool allowSwitchOff) {
    GameObject* root = UiFixture::Build(std::string(R"({"name": "Tabs", "components": [{"type": "ToggleGroup",
        "allowSwitchOff": )") + (allowSwitchOff ? "true" : "false") +
                                        R"(}], "children": [
        {"name": "T0", "components": [{"type": "Toggle", "group": "..", "isOn": true, "graphic": "Check"}],
         "children": [{"name": "Check", "components": [{"type": "Image"}]}]},
        {"name": "T1", "components": [{"type": "Toggle", "group": ".."}]},
        {"name": "T2", "components": [{"type": "Toggle", "group": ".."}]}]})");
    tabs.group = root->GetComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
        tabs.t[i] = root->GetChild(i)->GetComponent<Toggle>();
        // The index is captured by value because the loop variable is gone by the time a listener
        // runs.
        tabs.t[i]->onValueChanged.AddListener(
            [&tabs, i](bool on) { tabs.log.push_back("T" + std::to_string(i) + (on ? " on" : " off")); });
    }
}

}  // namespace

TEST_F(ToggleTest, ToggleGroupTurnsTheOthersOffBeforeReportingOn) {
    Tabs tabs;
    MakeTabs(tabs, false);
    EXPECT_TRUE(tabs.t[0]->isOn());
    tabs.t[2]->SetIsOn(true);
    EXPECT_EQ(tabs.log, (std::vector<std::string>{"T0 off", "T2 on"}));
    EXPECT_FALSE(tabs.t[0]->isOn());
    EXPECT_TRUE(tabs.t[2]->isOn());
    // The check mark follows the state.
    EXPECT_FALSE(Find("Tabs/T0/Check")->GetComponent<Image>()->enabled());
    tabs.log.clear();
    // The silent setter still applies the group's rule: T2 goes off and T0's check mark comes
    // back, but neither toggle's listener hears of it.
    tabs.t[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(tabs.log.empty());
    EXPECT_FALSE(tabs.t[2]->isOn());
    EXPECT_TRUE(Find("Tabs/T0/Check")->GetComponent<Image>()->enabled());
}

TEST_F(ToggleTest, ClickingTheToggleThatIsOn) {
    // Without allowSwitchOff it stays on and reports on again; with it, it turns off.
    for (bool allow : {false, true}) {
        // SetUp runs once per test, not per pass, so the first pass's tree is cleared here before
        // a second "Tabs" is built.
        Clean();
        Tabs tabs;
        MakeTabs(tabs, allow);
        tabs.t[0]->OnPointerClick();
        EXPECT_EQ(tabs.t[0]->isOn(), !allow) << allow;
        EXPECT_EQ(tabs.log, std::vector<std::string>{allow ? "T0 off" : "T0 on"}) << allow;
    }
}

// Two clicks go on and then off, which gives two reports and an off state. The third click, with
// interactable false, must change neither.
TEST_F(ToggleTest, ToggleOutsideAGroupFlipsAndADisabledOneDoesNot) {
    GameObject* o = Build(R"({"name": "T", "components": [{"type": "Toggle"}]})");
    auto* t = o->GetComponent<Toggle>();
    int changes = 0;
    t->onValueChanged.AddListener([&](bool) { ++changes; });
    t->OnPointerClick();
    t->OnPointerClick();
    EXPECT_FALSE(t->isOn());
    EXPECT_EQ(changes, 2);
    t->interactable = false;
    t->OnPointerClick();
    EXPECT_FALSE(t->isOn());
    EXPECT_EQ(changes, 2);
}
