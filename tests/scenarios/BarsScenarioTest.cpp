// The bars and the offline reward in the running game with a real server: a player back after
// 15 hours, one whose save is ahead of the server clock, a divine skill started from the right
// bar, a skill that was running when the game closed, and the trial gate.
#include "Controls/TipsControl.h"
#include "Controls/UserControl.h"
#include "GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace {

// This path has no slash at its end because it is also looked up by itself. The two below end in
// one, so a child's name can follow directly.
const std::string kOffline = "TipsCanvas/TipsControl/OfflineRewards";
const std::string kTop = "Canvas/BaseControl/TopBarView/";
const std::string kRight = "Canvas/BaseControl/RightBarView/";

class BarsScenario : public GameFixture {
protected:
    // A wrong path or an object without a Text gives a marker instead of a null access, so the
    // comparison fails with a readable message.
    std::string TextAt(const std::string& path) {
        platform::GameObject* o = Find(path);
        auto* t = o ? o->GetComponent<platform::Text>() : nullptr;
        return t ? t->text : "<missing>";
    }
    // An object counts as shown only if its parents are active too.
    bool Shown(const std::string& path) {
        platform::GameObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
};

TEST_F(BarsScenario, BackAfterFifteenHoursTheOfflineWindowPaysTenHours) {
    // Times are set against the server's clock, not the local one.
    const int64_t now = ServerNow();
    PrepareSave([now](SavedData& d) {
        d.MaxLayer = 12;
        d.StartCount = 1;
        d.LastSavedTimer = now - 15 * 3600;
    });
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(Shown(kOffline));
    // A layer-11 kill pays 317: 317 x 36000 / 60 x 30 / 100 = 57060.
    EXPECT_EQ(TextAt(kOffline + "/View/Grid/Coin/Text"), "57.06K");
    // A search from position 0 compares only the beginning. The last digit of the seconds is left
    // open because time passes between taking now and opening the window.
    EXPECT_EQ(TextAt(kOffline + "/View/Text").rfind("离线时间 15:00:0", 0), 0u) << TextAt(kOffline + "/View/Text");
    EXPECT_EQ(TextAt(kTop + "GoldenCoinText"), "317");  // the estimate's own kill
    EXPECT_EQ(Play("click " + kOffline + "/View/Buttons/Button\n"), "");
    EXPECT_FALSE(Shown(kOffline));
    // The sum is 57377, and the text cuts it instead of rounding: rounded it would read 57.38K.
    EXPECT_EQ(TextAt(kTop + "GoldenCoinText"), "57.37K");  // 317 + 57060
}

// The save differs from the one above only in its time, one hour ahead instead of 15 behind. The
// window stays away, but the 317 coins of the estimate's kill are still paid.
TEST_F(BarsScenario, SavedAheadOfTheServerClockNoWindow) {
    const int64_t now = ServerNow();
    PrepareSave([now](SavedData& d) {
        d.MaxLayer = 12;
        d.StartCount = 1;
        d.LastSavedTimer = now + 3600;
    });
    ASSERT_TRUE(StartGame());
    EXPECT_FALSE(Shown(kOffline));
    EXPECT_EQ(TextAt(kTop + "GoldenCoinText"), "317");
}

TEST_F(BarsScenario, ADivineSkillStartsFromTheRightBarAndAlertsWhileItRuns) {
    PrepareSave([](SavedData& d) { d.BuildingDatas[2020001].l = 1; });
    ASSERT_TRUE(StartGame());
    // Play returns an empty string when every step of the script succeeds; otherwise the text it
    // returns shows up in the failure.
    EXPECT_EQ(Play("wait 1.1\nexpect " + kRight + "2020001/Text Lv.1\nclick " + kRight + "2020001\nwait 1.1\n"), "");
    EXPECT_TRUE(Shown(kRight + "2020001/S"));
    EXPECT_TRUE(Shown(kTop + "GridText/2020001"));
    EXPECT_EQ(TextAt(kTop + "GridText/2020001/Text"), "速生果 出现速度增加1.5倍");
    // A second click while the skill runs brings up the alert "in progress".
    EXPECT_EQ(Play("click " + kRight + "2020001\nexpect TipsCanvas/TipsControl/Alart(Clone)/Text 进行中\n"), "");
}

TEST_F(BarsScenario, ASkillRunningAtQuitShowsOnlyItsCoolDownAfterARestart) {
    const int64_t now = ServerNow();
    PrepareSave([now](SavedData& d) {
        d.BuildingDatas[2020002].l = 1;
        // Both times still lie ahead when the game starts, by 20 s and 600 s on the server's
        // clock.
        d.BuildingDatas[2020002].t2 = now + 20;
        d.BuildingDatas[2020002].t = now + 600;
    });
    ASSERT_TRUE(StartGame());
    RunSeconds(1.1);
    ASSERT_TRUE(Shown(kRight + "2020002/S"));
    // Only the opening red colour tag is compared, since the remaining time after it keeps
    // changing.
    EXPECT_EQ(TextAt(kRight + "2020002/S/Timer").rfind("<color=#FF0000>", 0), 0u) << TextAt(kRight + "2020002/S/Timer");
    // A skill started in the running game has an entry in the top bar, as the test above shows.
    // After a restart it gets none, even with its button still marked.
    EXPECT_FALSE(Shown(kTop + "GridText/2020002"));
}

TEST_F(BarsScenario, TheTrialButtonBeforeLayer150Alerts) {
    const int64_t now = ServerNow();
    PrepareSave([now](SavedData& d) {
        // 149 is the last layer before the gate at 150, so the button must answer with the alert.
        d.HMaxLayer = 149;
        d.MaxLayer = 149;
        d.LastSavedTimer = now + 60;  // no offline window over the bar
    });
    ASSERT_TRUE(StartGame());
    EXPECT_EQ(Play("click Canvas/BaseControl/LiftBarView/ButtonNewTask\n"
                   "expect TipsCanvas/TipsControl/Alart(Clone)/Text 层数到达150层，进入新世界开启试炼。\n"),
              "");
}

}  // namespace
