// The new world played through the windows on a late-game save: the price on the button, the
// confirmation, the reload, the report and its gifts, and what the file holds afterwards; the
// bonus, event and abyss windows on the same frame.
#include <algorithm>

#include "Configs/GameConfig.h"
#include "Controls/UserControl.h"
#include "GameFixture.h"

namespace {

constexpr int64_t kT = 1767139200;  // 2025-12-31 00:00 UTC
// This prefix already holds the opening quote, so scripts that use it add only the closing one.
// kReport has none, and its scripts write both.
const std::string kMap = "\"PopupCanvas/UIControl/MapView(Clone)/";
const std::string kReport = "TipsCanvas/TipsControl/NewMap/View/";

// The server clock stands at kT for each test here, and the saves are dated relative to it. The
// tests play through the windows and then compare the live record, the saved file, or both.
class NewWorldScenario : public GameFixture {
protected:
    void SetUp() override {
        // Set before the base SetUp, so the fixed clock is already in the options when the fixture
        // is built.
        options.serverClock = [] { return kT; };
        GameFixture::SetUp();
    }
    // The late-game fixture; the last save a little ahead, so no offline window covers the bars.
    void PrepareLateGame() {
        PrepareSave([](SavedData& d) {
            d.GoldenCoin = 1e13;
            d.HGoldenCoin = 3e13;
            d.MaxLayer = 120;
            d.HMaxLayer = 160;
            d.IsKillNum = 1234;
            d.GoldenIngot = 50;
            d.Ruby = 30;
            d.Pearl = 7;
            d.ItemDatas[7010001].l = 5;
            d.HeroDatas.begin().value().s.begin().value() = 3;
            d.FetterDatas.begin().value() = InfoState::B;
            d.AchievementDatas.begin().value().begin().value().T = RewardType::E;
            d.LastSavedTimer = kT + 100;
        });
    }
};

// Starts a new world from the map window, reads the report, claims it and then goes through the
// saved file: first what was reset or granted, then what was carried over.
TEST_F(NewWorldScenario, ANewWorldFromTheCoinButtonReportsAndGrantsItsGifts) {
    PrepareLateGame();
    // Read before the game starts, so the later comparisons are with the save as prepared.
    const std::unique_ptr<SavedData> before = ReadSave();
    ASSERT_TRUE(before);
    ASSERT_TRUE(StartGame());
    // The trial's deadline is set during the new world, so its allowed range is measured from this
    // moment.
    const int64_t opened = User().GetTime();
    // 10T is the 1e13 coins of the save, and the record holds none once the new world has begun.
    std::string err = Play("click Canvas/BaseControl/LiftBarView/ButtonMap\nwait 0.5\n"
                           "expect " + kMap + "Buttons/Button/Reward/Text\" 10T\n"
                           "click " + kMap + "Buttons/Button\"\nwait 0.5\n"
                           "click TipsCanvas/TipsControl/ConfirmMap/Buttons/ButtonCancel\nwait 1\nscene Main\n");
    ASSERT_EQ(err, "");
    EXPECT_EQ(Record().MagicArrayNum, 1);
    EXPECT_EQ(Record().GoldenCoin, 0);
    // The report lines are all clones with the same name, so #5, #6 and #9 pick them by position.
    // The 1234 kills of the save appear as 1.23K, and the depth is the 120 of the old world, not
    // the record of 160.
    err = Play("wait 6\n"
               "expect \"" + kReport + "GridText/Text(Clone)#5\" 最深层数：地牢第120层(超越45.12%的挑战者)\n"
               "expect \"" + kReport + "GridText/Text(Clone)#6\" 击败怪兽：1.23K(地板记得你的脸)\n"
               "expect \"" + kReport + "GridText/Text(Clone)#9\" 初始金币x0\n"
               "expect \"" + kReport + "Items/Item1/Lv/Text\" Lv.1\n"
               "expect \"" + kReport + "Items/Item2/Lv/Text\" x1\n"
               "click \"" + kReport + "Buttons/Button\"\nwait 6\n");
    ASSERT_EQ(err, "");

    auto d = ReadSave();
    ASSERT_TRUE(d);
    // Compared with the old amount and not with zero, because coins may have been earned since the
    // reload.
    EXPECT_LT(d->GoldenCoin, 1e13);
    EXPECT_EQ(d->MagicArrayNum, 1);
    EXPECT_FALSE(d->IsNewMapReward);
    EXPECT_EQ(d->IsKillNum, 0);
    // Exactly one chest is added, at the end of the list, and the earlier ones remain.
    ASSERT_EQ(d->Chests.size(), before->Chests.size() + 1);
    EXPECT_EQ(d->Chests.back(), 7010004);
    EXPECT_EQ(d->ItemDatas[7010066].l, 1);
    EXPECT_EQ(d->ADExp, before->ADExp + 1);
    EXPECT_GE(d->NewTaskTimer, opened + 300);
    // The trial lasts between 300 and 600 seconds. The extra 20 allow for the time between taking
    // the start time and the new world setting the deadline.
    EXPECT_LE(d->NewTaskTimer, opened + 600 + 20);
    // Trial floors are multiples of ten from 10 to 200, and a floor deeper than the one reached
    // may not be marked as rewarded.
    for (const auto& [floor, info] : d->NewTaskInfos) {
        EXPECT_TRUE(floor >= 10 && floor <= 200 && floor % 10 == 0) << floor;
        EXPECT_FALSE(info.isReward && floor > d->MaxLayer) << floor;
    }
    // What a new world keeps.
    EXPECT_EQ(d->GoldenIngot, 50);
    EXPECT_EQ(d->Ruby, 30);
    EXPECT_EQ(d->Pearl, 7);
    EXPECT_EQ(d->HMaxLayer, 160);
    // The highest amount of coins may grow during play, so only a drop below the prepared value is
    // an error.
    EXPECT_GE(d->HGoldenCoin, 3e13);
    EXPECT_EQ(d->OpenID, before->OpenID);
    EXPECT_EQ(d->Name, before->Name);
    EXPECT_EQ(d->ItemDatas[7010001].l, 5);
    EXPECT_EQ(d->HeroDatas.begin()->second.s, before->HeroDatas.begin()->second.s);
    EXPECT_EQ(d->FetterDatas.begin()->second, InfoState::B);
    EXPECT_EQ(d->AchievementDatas.begin()->second.begin()->second.T, RewardType::E);
    EXPECT_EQ(d->SVolume, before->SVolume);
}

TEST_F(NewWorldScenario, BonusEventAndAbyssPayTheirDailyRewards) {
    PrepareSave([](SavedData& d) {
        d.ADExp = 10;  // bonus level 2
        d.MaxLayer = 2;
        d.GoldenIngot = 0;
        d.Ruby = 0;
        d.Pearl = 0;
        d.LastSavedTimer = kT + 100;
    });
    ASSERT_TRUE(StartGame());
    const std::string bonus = "PopupCanvas/UIControl/BonusView(Clone)/";
    // At this level the window offers 2 ingots and 1 ruby as its second and third items, and the
    // record must hold just that after one claim. The button then counts down from 120 seconds and
    // can't be pressed.
    std::string err = Play("click Canvas/BaseControl/LiftBarView/ButtonBonus\nwait 1\n"
                           "expect " + bonus + "Grid/Item1/Num/Text 60\n"
                           "expect " + bonus + "Grid/Item2/Num/Text 2\n"
                           "expect " + bonus + "Grid/Item3/Num/Text 1\n"
                           "click " + bonus + "Buttons/Button\n"
                           "expect " + bonus + "Buttons/Button/Text 120s\n"
                           "expect-interactable " + bonus + "Buttons/Button false\n"
                           "wait 3.5\nclick " + bonus + "ButtonX\n");
    ASSERT_EQ(err, "");
    EXPECT_EQ(Record().GoldenIngot, 2);
    EXPECT_EQ(Record().Ruby, 1);
    EXPECT_EQ(Record().BonusCount, 1);

    const std::string event = "PopupCanvas/UIControl/PositiveEnergyView(Clone)/";
    // The button is clicked twice. The first click adds 2 ingots to the 2 from the bonus, and the
    // second only shows the alert, so the total is 4 and not 6.
    err = Play("click Canvas/BaseControl/LiftBarView/ButtonPositiveEnergy\nwait 0.5\n"
               "click " + event + "Buttons2/Button\nwait 3.5\n"
               "click " + event + "Buttons2/Button\n"
               "expect TipsCanvas/TipsControl/Alart(Clone)/Text 今日已经领取\nwait 2\n"
               "click " + event + "ButtonX\n");
    ASSERT_EQ(err, "");
    EXPECT_EQ(Record().GoldenIngot, 4);

    // Changed in the running game before the abyss window is opened, so the window shows the new
    // depth.
    Record().MaxLayer = 250;
    const std::string row = "\"PopupCanvas/UIControl/AbyssView(Clone)/Scroll View/Viewport/Content/Item1/";
    // Two claims in a row bring 3 pearls in all. The row then moves on to a goal of 300, which a
    // depth of 250 does not reach, so its button is off.
    err = Play("click Canvas/BaseControl/LiftBarView/ButtonAbyss\nwait 0.5\n"
               "click " + row + "Button\"\nwait 3.5\n"
               "click " + row + "Button\"\nwait 3.5\n"
               "expect PopupCanvas/UIControl/AbyssView(Clone)/Pearl/Text 3\n"
               "expect " + row + "Bar/Num\" 250/300\n"
               "expect-interactable " + row + "Button\" false\n");
    ASSERT_EQ(err, "");
    EXPECT_EQ(Record().Pearl, 3);
}

// The game is started three times on one save: to begin the new world, to claim the report that
// was left open, and to see that nothing is offered again.
TEST_F(NewWorldScenario, AQuitDuringTheReportShowsItAgainWithTheSameTrial) {
    PrepareLateGame();
    ASSERT_TRUE(StartGame());
    ASSERT_EQ(Play("click Canvas/BaseControl/LiftBarView/ButtonMap\nwait 0.5\n"
                   "click " + kMap + "Buttons/Button\"\nwait 0.5\n"
                   "click TipsCanvas/TipsControl/ConfirmMap/Buttons/ButtonCancel\nwait 1\nscene Main\nwait 2\n"),
              "");
    // This deadline must survive the quit, the restart and the claim unchanged. If the report drew
    // a new trial each time it was shown, one of the comparisons below would fail.
    const int64_t trial = Record().NewTaskTimer;
    ASSERT_GT(trial, 0);
    QuitGame();  // before the report's button
    auto saved = ReadSave();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->IsNewMapReward);
    EXPECT_EQ(saved->NewTaskTimer, trial);

    ASSERT_TRUE(StartGame());
    EXPECT_EQ(Record().NewTaskTimer, trial);
    ASSERT_EQ(Play("wait 6\nexpect \"" + kReport + "GridText/Text(Clone)#5\" 最深层数：地牢第120层(超越45.12%的挑战者)\n"
                   "click \"" + kReport + "Buttons/Button\"\nwait 1\n"),
              "");
    EXPECT_EQ(Record().NewTaskTimer, trial);
    // Checked here and again after the third start, so a repeated grant would show as 2.
    EXPECT_EQ(Record().ItemDatas[7010066].l, 1);
    QuitGame();
    ASSERT_TRUE(StartGame());  // nothing pending: no report
    RunSeconds(1);
    EXPECT_FALSE(Record().IsNewMapReward);
    EXPECT_EQ(Record().ItemDatas[7010066].l, 1);
    // The report object is there at every start, so the test looks at its own switch and not at
    // whether it exists.
    EXPECT_EQ(Find("TipsCanvas/TipsControl/NewMap")->activeSelf(), false);
}

}  // namespace
