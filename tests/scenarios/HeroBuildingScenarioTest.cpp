// The hero and building tabs as a player meets them: tabs opened by the bottom bar, levels bought
// with the buttons of the rows, and the figures on screen afterwards.
#include "Controls/TipsControl.h"
#include "GameFixture.h"
#include "game/Controls/AlertLayer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace {

// List rows are named by their ids, so a path is one of these prefixes plus an id, such as
// 1010001. Hero 1010000 stands apart from the list, under "Hero/".
const std::string kBar = "Canvas/BaseControl/ButtonBarView/View/";
const std::string kHero = "Canvas/BaseControl/HeroView/View/";
const std::string kRows = kHero + "Scroll View/Viewport/Content/";
const std::string kBuildings = "Canvas/BaseControl/BuildingView/View/Scroll View/Viewport/Content/";

// A script line on a path, quoted (the list paths hold a space), with its argument.
std::string Line(const std::string& cmd, const std::string& path, const std::string& arg = "") {
    // Without an argument no trailing blank is added: click on "a b" gives click "a b" and a line
    // end.
    return cmd + " \"" + path + "\"" + (arg.empty() ? "" : " " + arg) + "\n";
}

class HeroBuildingScenario : public GameFixture {
protected:
    // Scrolls a tab's list so that the row at index (from 0) stands at the top, as a drag would.
    void ScrollToRow(const std::string& view, int index, float rowPitch) {
        // ASSERT_NE leaves only this helper, but the failure is still recorded for the test.
        platform::GameObject* s = Find(view + "Scroll View");
        ASSERT_NE(s, nullptr);
        // The offset is the number of rows above times their pitch: index 4 at 124 scrolls by 496.
        s->GetComponent<platform::ScrollRect>()->ScrollBy({0, index * rowPitch});
    }
};

TEST_F(HeroBuildingScenario, ABatchOfWarriorLevelsStopsAtTheNextTen) {
    PrepareSave([](SavedData& d) {
        d.HeroDatas[1010000].l = 13;
        d.GoldenCoin = 1884;
        d.SHHM = 10;
    });
    // SHHM at 10 shows as x10 on the button, yet one click from level 13 buys 7 levels and stops
    // at 20, not 23.
    ASSERT_TRUE(StartGame());
    EXPECT_EQ(
        Play(Line("click", kBar + "ButtonHero") + Line("expect", kHero + "Button/Text", "x10") +
             Line("expect", kHero + "Hero/IconLv", "Lv.13") + Line("click", kHero + "Hero/Button") +
             Line("expect", kHero + "Hero/IconLv", "Lv.20") +
             Line("expect", kHero + "Hero/Button/Text", "376") +
             Line("expect", kHero + "Hero/AttrsHP", "290") + Line("expect", kHero + "Hero/AttrsATK", "120")),
        "");
    // No alert means the batch ended at the ten and not for want of coins.
    EXPECT_TRUE(AlertTexts().empty());
}

TEST_F(HeroBuildingScenario, BuyingTheFirstSoldierSwitchesItOnAndListsTheNext) {
    PrepareSave([](SavedData& d) { d.GoldenCoin = 15; });
    ASSERT_TRUE(StartGame());
    // The list's first row shows 2, as hero 1010000 comes before it outside the list. The short
    // wait after the click gives the list time to add the row of 1010002.
    EXPECT_EQ(Play(Line("click", kBar + "ButtonHero") + Line("expect", kRows + "1010001/IconIdx", "2") +
                   Line("click", kRows + "1010001/Button") + "wait 0.2\n" +
                   Line("expect", kRows + "1010001/Button/Text", "13") +
                   Line("expect", kRows + "1010002/IconIdx", "3") +
                   Line("expect", kRows + "1010002/Button/Text", "60") +
                   Line("expect", kRows + "1010002/AttrsHP", "182") +
                   Line("expect", kRows + "1010002/AttrsATK", "118") +
                   Line("expect", kRows + "1010002/ASPEED", "出现速度6.60s")),
              "");
    platform::GameObject* on = Find(kRows + "1010001/ToggleOn");
    platform::GameObject* off = Find(kRows + "1010001/ToggleOff");
    ASSERT_TRUE(on && off);
    // activeInHierarchy also needs the parents active, so this holds only while the hero tab is
    // open.
    EXPECT_TRUE(on->activeInHierarchy());
    EXPECT_FALSE(off->activeInHierarchy());
    EXPECT_TRUE(Find(kRows + "1010002")->activeInHierarchy());
    // The toggle on screen and the saved record have to agree.
    EXPECT_EQ(Record().HeroDatas[1010001].a, 1);
}

TEST_F(HeroBuildingScenario, ASkillIconOpensItsLevelUpDialog) {
    // The soldier starts at level 1, so the test needs no purchase before it clicks the skill
    // icon.
    PrepareSave([](SavedData& d) { d.HeroDatas[1010001].l = 1; });
    ASSERT_TRUE(StartGame());
    EXPECT_EQ(Play(Line("click", kBar + "ButtonHero") + Line("click", kRows + "1010001/SkillGrid/4010033") +
                   "expect-active TipsCanvas/TipsControl/SkillLvUp true\n"),
              "");
}

TEST_F(HeroBuildingScenario, BuildingBatchRunsOutOfCoinsAndDivineSkillsReachTheHeroTab) {
    PrepareSave([](SavedData& d) {
        d.GoldenCoin = 30210;
        d.SBHM = 10;
    });
    ASSERT_TRUE(StartGame());
    // The coins cover only part of the batch: the building ends at Lv.2, and the click still
    // raises the alert checked below.
    EXPECT_EQ(Play(Line("click", kBar + "ButtonBuilding") + Line("click", kBuildings + "2010001/Button") +
                   Line("expect", kBuildings + "2010001/Lv/Text", "Lv.2") +
                   Line("expect", kBuildings + "2010001/Desc2", "勇者上限 9->11") +
                   Line("expect", kBuildings + "2010001/Button/Reward/Text", "350.40K")),
              "");
    // Comparing the whole list also shows that the failed batch alerts once, not once per level it
    // could not buy.
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"金币不足"});

    // Written straight into the live record, this replaces whatever the first purchase left.
    Record().GoldenCoin = 130000;
    // Row 4 counted from 0 is 2010005, as the list begins with 2010001. It goes to the top, with
    // 2010006 right below it for the second click.
    ScrollToRow("Canvas/BaseControl/BuildingView/View/", 4, 124);
    // Both purchases are made in the building tab, and the figures are then read in the hero tab,
    // so the test covers the way from one to the other. The waits let the list and the sums settle
    // between clicks.
    EXPECT_EQ(
        Play("wait 1\n" + Line("click", kBuildings + "2010005/Button") + "wait 1\n" +
             Line("click", kBuildings + "2010006/Button") + "wait 0.5\n" +
             Line("click", kBar + "ButtonHero") + Line("expect", kRows + "1010001/ASPEED", "出现速度5.69s") +
             Line("expect", kRows + "1010001/AttrsHP", "39") +
             Line("expect", kRows + "1010001/AttrsATK", "25")),
        "");
}

}  // namespace
