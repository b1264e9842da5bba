// The dialogs of the alert layer on the real layout: offline rewards, skill level-up, delete-save,
// new-world and general confirmations.
#include <cstdint>
#include <limits>
#include <memory>

#include "game/View/BarsFixture.h"
#include "platform/services/Random.h"
#include "platform/ui/Button.h"

namespace {

// These strings are built in the order they stand in, so kTips must stay above the three made from
// it. Each ends in a slash, ready for a child's name.
const std::string kTips = "TipsCanvas/TipsControl/";
const std::string kOffline = kTips + "OfflineRewards/";
const std::string kSkill = kTips + "SkillLvUp/";
const std::string kDel = kTips + "PopupDel/";

}  // namespace

// Puts the dialogs on a built frame with a record that is past its first start. Tests open a
// window through Tips(), tap its buttons by layout path, and read the result from the texts and
// the record.
class TipsDialogsTest : public BarsFixture {
protected:
    void SetUp() override {
        BarsFixture::SetUp();
        MakeFrame();
        Data().StartCount = 2;
        Data().MaxLayer = 12;  // the estimate kills on layer 11: 317 coins
    }
    TipsControl& Tips() { return *TipsControl::Instance; }
    // Steps up to 200 frames until a reward video is ready. The ASSERT leaves only this helper, so
    // on failure the calling test still goes on.
    void UntilLoaded() {
        AdSdkManager& a = *user_->GetADManager()->m_AdSdkManager;
        for (int i = 0; i < 200 && !a.CheckRewardAd(); ++i) Frames(1);
        ASSERT_TRUE(a.CheckRewardAd());
    }
};

TEST_F(TipsDialogsTest, OfflineRewardPaysThirtyPercentOfAKillAMinuteForAtMostTenHours) {
    const int64_t kMin = std::numeric_limits<int64_t>::min();
    const int64_t kMax = std::numeric_limits<int64_t>::max();
    struct Case {
        int64_t last;
        double coins;      // what GetGoldenCoin answers
        const char* shown;  // the window's coin text; nullptr: no window
        // Null where the time text is left unchecked, as in the two far-past cases that do show a
        // window.
        const char* away;
    } cases[] = {
        {kT - 7200, 11412, "11.41K", "离线时间 02:00:00"},
        {kT - 54000, 57060, "57.06K", "离线时间 15:00:00"},  // the 10-hour amount, the whole time
        {kT - 36000, 57060, "57.06K", "离线时间 10:00:00"},
        {kT, 0, nullptr, nullptr},
        {kT + 3600, -5706, nullptr, nullptr},  // saved ahead of the server clock
        {kMax, 0, nullptr, nullptr},  // far ahead: hugely negative
        {0, 57060, "57.06K", nullptr},     // never saved: far past
        {kMin, 57060, "57.06K", nullptr},  // a gap past 64 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        Tips().Close();
        Data().LastSavedTimer = c.last;
        // Read anew in each case, because both the estimate and the showing pay a kill, so the
        // balance grows from case to case.
        const double coins = Data().GoldenCoin;
        const double kills = Data().HkillNum;
        if (c.last != kMax) {
            EXPECT_EQ(Tips().GetGoldenCoin(c.last, kT), c.coins);
        } else {
            EXPECT_LT(Tips().GetGoldenCoin(c.last, kT), 0);
        }
        // Each estimate pays and counts its one kill.
        EXPECT_EQ(Data().GoldenCoin, coins + 317);
        EXPECT_EQ(Data().HkillNum, kills + 1);
        // Makes an estimate of its own, on top of the direct call above, and opens the window only
        // for a positive amount.
        Tips().ShowOfflineRewards();
        EXPECT_EQ(Shown(kOffline), c.shown != nullptr);
        if (!c.shown) continue;
        EXPECT_EQ(TextAt(kOffline + "View/Grid/Coin/Text"), c.shown);
        if (c.away) {
            EXPECT_EQ(TextAt(kOffline + "View/Text"), c.away);
        }
        EXPECT_FALSE(Shown(kTips + "ButtonBG"));  // this window has no backdrop of its own
    }
}

TEST_F(TipsDialogsTest, NoOfflineWindowOnTheFirstStartOrWithoutALayerBelowTheFirst) {
    Data().LastSavedTimer = kT - 7200;
    Data().StartCount = 1;
    Tips().ShowOfflineRewards();
    EXPECT_FALSE(Shown(kOffline));
    Data().StartCount = 2;
    Data().MaxLayer = 1;
    const double coins = Data().GoldenCoin;
    // With the deepest layer at 1 there is no layer below it, so the estimate is 0 even for a
    // two-hour gap.
    EXPECT_EQ(Tips().GetGoldenCoin(kT - 7200, kT), 0);
    Tips().ShowOfflineRewards();
    EXPECT_FALSE(Shown(kOffline));
    EXPECT_EQ(Data().GoldenCoin, coins);  // no kill to estimate from
}

TEST_F(TipsDialogsTest, OfflineCoinsAreAddedOncePerShowing) {
    Data().LastSavedTimer = kT - 7200;
    Tips().ShowOfflineRewards();
    // Taken after the showing, whose estimate has already paid 317, so that only the offline
    // amount is measured from here.
    const double before = Data().GoldenCoin;
    platform::Button* button = Find(kOffline + "View/Buttons/Button")->GetComponent<platform::Button>();
    platform::Button* popup = Find(kOffline)->GetComponent<platform::Button>();
    ASSERT_TRUE(button && popup);
    // Both taps land in one frame.
    button->onClick.Invoke();
    // The first tap has paid and closed the window, so this second one must add nothing although
    // no frame has passed between them.
    popup->onClick.Invoke();
    EXPECT_EQ(Data().GoldenCoin, before + 11412);
    EXPECT_FALSE(Shown(kOffline));
    EXPECT_EQ(TextAt("Canvas/BaseControl/TopBarView/GoldenCoinText"), "11.72K");  // 317 + 11412, cut to two digits
    // A new showing pays again.
    Tips().ShowOfflineRewards();
    Click(kOffline + "View/Buttons/Button");
    // Two payouts of 11412, plus the 317 that the second showing's estimate paid.
    EXPECT_EQ(Data().GoldenCoin, before + 317 + 2 * 11412);
}

TEST_F(TipsDialogsTest, SkillWindowPaysRubiesOrHalfAfterAVideo) {
    HeroData& hero = Data().HeroDatas[1010001];
    hero.l = 1;
    hero.s[4010001] = 0;
    // 7 lies between the two prices: too few for the full 8, enough for the halved 4.
    Data().Ruby = 7;
    Tips().ShowSkillLvUp(1010001, 4010001);
    ASSERT_TRUE(Shown(kSkill));
    EXPECT_TRUE(Shown(kTips + "ButtonBG"));
    EXPECT_EQ(TextAt(kSkill + "Name"), "生命源泉");
    EXPECT_EQ(TextAt(kSkill + "Lv/Text"), "Lv.0");
    EXPECT_EQ(TextAt(kSkill + "Buttons/Button/Reward/Text"), "-8");
    Click(kSkill + "Buttons/Button");
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"红宝石不足"});
    EXPECT_EQ(Data().Ruby, 7);
    EXPECT_TRUE(Shown(kSkill));

    // The video halves the price: 4 of the 7 rubies.
    platform::AdSdk::Get().SetDefaultOutcome(platform::AdSdk::Outcome::Close);
    UntilLoaded();
    Click(kSkill + "Buttons/ButtonAD");
    // Ends as soon as the window closes; the frame count is only an upper bound, so a video that
    // never finishes fails the checks below and does not hang.
    for (int i = 0; i < 45 * 8 && Shown(kSkill); ++i) Frames(1);
    EXPECT_FALSE(Shown(kSkill));
    EXPECT_EQ(Data().Ruby, 3);
    EXPECT_EQ(hero.GetSkillLevel(4010001), 1);

    // 3 rubies: both buttons alert (the next level costs 8 too).
    Frames(100);
    Tips().ShowSkillLvUp(1010001, 4010001);
    EXPECT_EQ(TextAt(kSkill + "Lv/Text"), "Lv.1");
    // Half the price is 4, more than the 3 left, so this tap alerts at once: no frame runs before
    // the alerts are read.
    Click(kSkill + "Buttons/ButtonAD");
    Click(kSkill + "Buttons/Button");
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{"红宝石不足", "红宝石不足"}));
    EXPECT_EQ(Data().Ruby, 3);
}

TEST_F(TipsDialogsTest, AFailedVideoKeepsTheSkillWindowAndAMaxedSkillHasNoButtons) {
    HeroData& hero = Data().HeroDatas[1010001];
    hero.l = 1;
    hero.s[4010001] = 0;
    // Plenty of rubies, so that the failed video is the one thing that can hold the level-up back.
    Data().Ruby = 100;
    platform::AdSdk::Get().SetDefaultOutcome(platform::AdSdk::Outcome::Error);
    UntilLoaded();
    Tips().ShowSkillLvUp(1010001, 4010001);
    Click(kSkill + "Buttons/ButtonAD");
    // A fixed wait, as nothing is expected to change and there is no event to stop at.
    Frames(45 * 4);
    EXPECT_TRUE(Shown(kSkill));
    EXPECT_EQ(Data().Ruby, 100);
    EXPECT_EQ(hero.GetSkillLevel(4010001), 0);

    // At level 30 the window still opens to show the level, but there is nothing left to buy.
    hero.s[4010001] = 30;
    Tips().ShowSkillLvUp(1010001, 4010001);
    EXPECT_TRUE(Shown(kSkill));
    EXPECT_FALSE(Shown(kSkill + "Buttons/ButtonAD"));
    EXPECT_FALSE(Shown(kSkill + "Buttons/Button"));
    EXPECT_EQ(TextAt(kSkill + "Lv/Text"), "Lv.30");

    // Unknown hero or skill: nothing shows.
    Tips().Close();
    Tips().ShowSkillLvUp(1010001, 4019999);
    Tips().ShowSkillLvUp(999, 4010001);
    EXPECT_FALSE(Shown(kSkill));
}

TEST_F(TipsDialogsTest, DeleteSaveNeedsThreeConfirmsAndMovesTwice) {
    auto random = std::make_shared<platform::ScriptedRandom>();
    // One value for each of the first two confirms, which place the window at y -100 and then 300.
    random->floats = {-100, 300};
    platform::Random::SetSource(random);
    int reports = 0;
    // Counts only confirms; the comparison adds 1 or 0.
    Tips().ShowPopupDel([&](CallbackType t) { reports += t == CallbackType::Confirm; });
    EXPECT_EQ(TextAt(kDel + "View/Title"), "删除游戏存档");
    EXPECT_EQ(TextAt(kDel + "View/Buttons/ButtonConfirm/Text"), "确定删除");
    EXPECT_EQ(TextAt(kDel + "View/Buttons/ButtonCancel/Text"), "我再想想");
    const std::string text = "所有游戏进度，购买记录都将被删除\n确定请连续点击{0}次确定删除";
    // Builds the expected text for a count: all up to the {0} mark, then the number and the fixed
    // ending. For 3 it ends in 3次确定删除.
    auto reads = [&](int n) { return text.substr(0, text.find("{0}")) + std::to_string(n) + "次确定删除"; };
    EXPECT_EQ(TextAt(kDel + "View/Text"), reads(3));
    Click(kDel + "View/Buttons/ButtonConfirm");
    EXPECT_EQ(TextAt(kDel + "View/Text"), reads(2));
    EXPECT_EQ(Find(kDel + "View")->transform()->localPosition.y, -100);
    Click(kDel + "View/Buttons/ButtonConfirm");
    EXPECT_EQ(TextAt(kDel + "View/Text"), reads(1));
    EXPECT_EQ(Find(kDel + "View")->transform()->localPosition.y, 300);
    EXPECT_EQ(reports, 0);
    Click(kDel + "View/Buttons/ButtonConfirm");
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(Shown(kDel));  // the settings carry on from here

    Click(kDel + "View/Buttons/ButtonCancel");
    EXPECT_FALSE(Shown(kDel));
    // This callback counts an answer of either kind, so the unchanged total below shows that
    // cancel reports nothing. The countdown also starts again from 3.
    Tips().ShowPopupDel([&](CallbackType) { ++reports; });
    EXPECT_EQ(TextAt(kDel + "View/Text"), reads(3));
    Click(kDel + "View/Buttons/ButtonCancel");
    EXPECT_EQ(reports, 1);
    // The random source is global, so the script must be taken out before other tests draw from
    // it.
    platform::Random::SetSource(nullptr);
}

TEST_F(TipsDialogsTest, NewWorldConfirmationStartsFromTheCancelNamedButton) {
    const std::string map = kTips + "ConfirmMap/";
    Tips().ShowConfirmMap(ADType::Empty);
    // The names run against the effect here: ButtonConfirm only closes the window, and
    // ButtonCancel starts the new world.
    Click(map + "Buttons/ButtonConfirm");
    EXPECT_FALSE(Shown(map));
    EXPECT_EQ(Data().IsLayerNum, 0);  // only a new world sets it

    // A video start that fails starts nothing.
    platform::AdSdk::Get().SetDefaultOutcome(platform::AdSdk::Outcome::Error);
    UntilLoaded();
    Tips().ShowConfirmMap(ADType::NewWorld);
    Click(map + "Buttons/ButtonCancel");
    EXPECT_FALSE(Shown(map));
    Frames(45 * 4);
    EXPECT_EQ(Data().IsLayerNum, 0);

    Tips().ShowConfirmMap(ADType::Empty);
    // Changed while the window is open: the new world takes the deepest layer as it is at the tap,
    // hence 40 below and not the 12 from SetUp.
    Data().MaxLayer = 40;
    Click(map + "Buttons/ButtonCancel");  // the new world reloads "Main"
    EXPECT_EQ(Data().IsADType, ADType::Empty);
    EXPECT_EQ(Data().IsLayerNum, 40);
}

TEST_F(TipsDialogsTest, NewWorldThroughACompletedVideoTellsTheReport) {
    platform::AdSdk::Get().SetDefaultOutcome(platform::AdSdk::Outcome::Close);
    UntilLoaded();
    Tips().ShowConfirmMap(ADType::NewWorld);
    Click(kTips + "ConfirmMap/Buttons/ButtonCancel");
    // Set after the tap but before any frame runs, so the 40 read below shows that the layer is
    // taken when the video has finished, not when it was asked for.
    Data().MaxLayer = 40;
    for (int i = 0; i < 45 * 8 && Data().IsLayerNum == 0; ++i) Frames(1);
    EXPECT_EQ(Data().IsLayerNum, 40);
    EXPECT_EQ(Data().IsADType, ADType::NewWorld);
}

TEST_F(TipsDialogsTest, GeneralConfirmationTellsWhichButton) {
    std::vector<int> answers;
    for (const char* button : {"ButtonConfirm", "ButtonCancel"}) {
        // The sign folds the type into the number: a 2 sent with any type but Confirm would be
        // kept as -2. The expected 1 and 2 therefore check type and number together.
        Tips().ShowConfirm([&](CallbackType t, int v) { answers.push_back(t == CallbackType::Confirm ? v : -v); });
        Click(kTips + "Confirm/Buttons/" + button);
        EXPECT_FALSE(Shown(kTips + "Confirm"));
    }
    EXPECT_EQ(answers, (std::vector<int>{1, 2}));
}
