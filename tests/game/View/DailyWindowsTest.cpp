// The bonus, event and abyss windows on the real layouts, opened through the pop-up manager:
// what each pays, its daily limits and what its labels say.
#include "game/View/BarsFixture.h"

#include "Datas/AppInfo.h"
#include "View/AbyssView.h"
#include "View/BonusView.h"
#include "View/PositiveEnergyView.h"
#include "platform/ui/Slider.h"

namespace {

const std::string kBonus = "PopupCanvas/UIControl/BonusView(Clone)/";
const std::string kEvent = "PopupCanvas/UIControl/PositiveEnergyView(Clone)/";
const std::string kAbyss = "PopupCanvas/UIControl/AbyssView(Clone)/";

// A missing object, or one without a Selectable, reads as not interactable, so an EXPECT_FALSE on
// this also passes for a mistyped path. Checking a label on the same button guards against that.
bool Interactable(const std::string& path) {
    platform::GameObject* o = platform::Engine::Get().Find(path);
    auto* s = o ? o->GetComponent<platform::Selectable>() : nullptr;
    return s && s->interactable;
}

}  // namespace

class DailyWindowsTest : public BarsFixture {
protected:
    // Builds the frame before UIControl::Instance is used, so a test calls it once and reopens a
    // window with ShowView alone. Data set before this call is what the window is first filled
    // from.
    void Open(ViewType type) {
        MakeFrame();
        UIControl::Instance->ShowView(type);
        Frames(2);
    }
    // Null when the window is not there or lacks the component, so assert the result before using
    // it.
    template <class T>
    T* View(ViewType type) {
        platform::GameObject* o = UIControl::Instance->GetView(type);
        return o ? o->GetComponent<T>() : nullptr;
    }
};

TEST_F(DailyWindowsTest, BonusPaysItsLevelFreeOrDoubledForAVideo) {
    // At depth 0 a video doubles the ingots but the coins stay at 10; at depth 2 it doubles both,
    // 15 to 30 and 1 to 2.
    struct Case {
        int maxLayer;
        ADType ad;
        double coins;
        int ingots;
    } cases[] = {
        {0, ADType::Empty, 10, 1},  // below depth 2 every reward is 10 coins
        {0, ADType::Bonus, 10, 2},
        {2, ADType::Empty, 15, 1},
        {2, ADType::Bonus, 30, 2},
    };
    Open(ViewType::BonusView);
    BonusView* v = View<BonusView>(ViewType::BonusView);
    ASSERT_TRUE(v);
    for (const Case& c : cases) {
        Data().GoldenCoin = 0;
        Data().GoldenIngot = 0;
        Data().MaxLayer = c.maxLayer;
        // Every case starts with today's free claims unused. Otherwise the count left by the case
        // before would spoil the check on BonusCount.
        Data().BonusCount = 0;
        Data().BonusDay = user_->GetDay();
        v->ADCallBackBonus(CallbackType::Confirm, c.ad);
        EXPECT_EQ(Data().GoldenCoin, c.coins) << c.maxLayer << ToString(c.ad);
        EXPECT_EQ(Data().GoldenIngot, c.ingots) << c.maxLayer << ToString(c.ad);
        EXPECT_EQ(Data().BonusCount, c.ad == ADType::Empty ? 1 : 0) << "a video leaves the free count";
    }
    Data().GoldenCoin = 0;
    v->ADCallBackBonus(CallbackType::Cancel, ADType::Bonus);
    EXPECT_EQ(Data().GoldenCoin, 0);
}

TEST_F(DailyWindowsTest, BonusBarShowsTheLevelAndIsFullAtTheLast) {
    // The bar counts from the start of the current level, not from zero: 60000 in total reads as
    // 10K.
    Data().ADExp = 60000;
    Open(ViewType::BonusView);
    EXPECT_EQ(TextAt(kBonus + "Bar/Num"), "10K/9.99B");
    EXPECT_EQ(TextAt(kBonus + "Bar/Lv"), "奖金等级 10");
    // Five past the last threshold leaves 5 over a span of 0. The slider must still read 1, which
    // cannot come from dividing the two.
    Data().ADExp = 9999999999.0 + 5;
    UIControl::Instance->ShowView(ViewType::BonusView);
    Frames(1);
    EXPECT_EQ(TextAt(kBonus + "Bar/Num"), "5/0");
    EXPECT_FLOAT_EQ(Find(kBonus + "Bar")->GetComponent<platform::Slider>()->value(), 1.0f);
}

TEST_F(DailyWindowsTest, FiveFreeClaimsADayEach120SecondsApart) {
    Data().ADExp = 10;  // level 2: 20 coin units, 2 ingots, 1 ruby
    Data().MaxLayer = 2;
    Open(ViewType::BonusView);
    // 20 units at 3 coins each for depth 2 make 60.
    EXPECT_EQ(TextAt(kBonus + "Grid/Item1/Num/Text"), "60");
    EXPECT_EQ(TextAt(kBonus + "Grid/Item2/Num/Text"), "2");
    EXPECT_EQ(TextAt(kBonus + "Grid/Item3/Num/Text"), "1");
    int64_t t = 0;
    // Each round takes 121 seconds: claim at t = 0, read 119s at t = 1, then claim again at t =
    // 121, just after the 120-second wait has ended.
    for (int claim = 1; claim <= 5; ++claim) {
        Second(t);
        ASSERT_EQ(TextAt(kBonus + "Buttons/Button/Text"), "领取奖金" + std::to_string(claim - 1) + "/5");
        Click(kBonus + "Buttons/Button");
        Second(++t);
        EXPECT_FALSE(Interactable(kBonus + "Buttons/Button"));
        if (claim < 5) {
            EXPECT_EQ(TextAt(kBonus + "Buttons/Button/Text"), "119s");
        }
        t += 120;
    }
    // Five claims of 2 ingots and 1 ruby. The exact totals need both balances to start at 0.
    EXPECT_EQ(Data().GoldenIngot, 10);
    EXPECT_EQ(Data().Ruby, 5);
    // 500 seconds is well past the wait, so only the daily limit can still hold the button.
    Second(t + 500);
    EXPECT_EQ(TextAt(kBonus + "Buttons/Button/Text"), "领取奖金5/5");
    EXPECT_FALSE(Interactable(kBonus + "Buttons/Button"));
    Second(86400 + t);  // the next day starts over
    EXPECT_EQ(TextAt(kBonus + "Buttons/Button/Text"), "领取奖金0/5");
    EXPECT_TRUE(Interactable(kBonus + "Buttons/Button"));
}

TEST_F(DailyWindowsTest, EventPaysTwoIngotsADayAndOpensItsLinks) {
    std::vector<std::string> opened;
    // The replacement writes to the local list by reference, so the old handler has to be put back
    // before the test returns.
    auto keep = platform::Application::openURL;
    platform::Application::openURL = [&](const std::string& url) { opened.push_back(url); };
    AppInfo::QQ_URL_3 = "https://example.org/group3";
    Data().GoldenIngot = 0;
    Open(ViewType::PositiveEnergyView);
    EXPECT_EQ(TextAt(kEvent + "Desc"), "可在开启第四次新世界获得。");
    EXPECT_EQ(TextAt(kEvent + "Item/Lv/Text"), "Lv.0");
    EXPECT_TRUE(Shown(kEvent + "Buttons2/Button/RedDot"));
    Click(kEvent + "Buttons2/Button");
    EXPECT_EQ(Data().GoldenIngot, 2);
    EXPECT_FALSE(Shown(kEvent + "Buttons2/Button/RedDot"));
    Click(kEvent + "Buttons2/Button");
    EXPECT_EQ(Data().GoldenIngot, 2);
    EXPECT_EQ(AlertTexts().back(), "今日已经领取");
    Click(kEvent + "Buttons/Button3");
    // Set after the window has opened, so the click has to read the address at that moment.
    login_->m_CheckAntiInfo->SignInUrl = "https://example.org/sign";
    Click(kEvent + "Buttons3/Button");
    Click(kEvent + "Buttons3/Button");  // again, without a reward
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/group3", "https://example.org/sign",
                                                "https://example.org/sign"}));
    EXPECT_EQ(Data().SignDay, user_->GetDay());
    EXPECT_EQ(Data().GoldenIngot, 2);
    // The description depends on whether item 7010000 has a level, and showing the window again
    // refills it.
    Data().ItemDatas[7010000].l = 1;
    UIControl::Instance->ShowView(ViewType::PositiveEnergyView);
    EXPECT_EQ(TextAt(kEvent + "Desc"), "加入Q群参加官方活动可升级。");
    platform::Application::openURL = keep;
}

TEST_F(DailyWindowsTest, AbyssMissionsGoInTurnOnceADay) {
    // Depth 250 is enough for the first two missions, which pay 3 pearls together, but not for the
    // third, which needs 300.
    Data().MaxLayer = 250;
    Data().Pearl = 0;
    Open(ViewType::AbyssView);
    EXPECT_EQ(TextAt(kAbyss + "Scroll View/Viewport/Content/Item1/Name"), "踏入百层");
    Click(kAbyss + "Scroll View/Viewport/Content/Item1/Button");
    Frames(45 * 4);  // the pearl toast goes
    Click(kAbyss + "Scroll View/Viewport/Content/Item1/Button");
    EXPECT_EQ(Data().Pearl, 3);
    EXPECT_EQ(TextAt(kAbyss + "Pearl/Text"), "3");
    EXPECT_EQ(TextAt(kAbyss + "Scroll View/Viewport/Content/Item1/Bar/Num"), "250/300");
    EXPECT_EQ(TextAt(kAbyss + "Scroll View/Viewport/Content/Item1/Button/Reward/Text"), "+3");
    EXPECT_FALSE(Interactable(kAbyss + "Scroll View/Viewport/Content/Item1/Button"));
    // Calling the handler directly gets past the greyed button, so this checks that OnClaim itself
    // refuses.
    View<AbyssView>(ViewType::AbyssView)->OnClaim(1);
    EXPECT_EQ(AlertTexts().back(), "无法领取");
    EXPECT_EQ(Data().Pearl, 3);
    // A day later the first mission is offered again.
    Second(86400);
    EXPECT_EQ(TextAt(kAbyss + "Scroll View/Viewport/Content/Item1/Name"), "踏入百层");
}

TEST_F(DailyWindowsTest, AbyssEveryMissionClaimedHidesTheRow) {
    // A mission counts as claimed when its entry holds today's number. This is set before opening
    // so that the first fill already sees it.
    for (auto it = Data().AbyssDay.begin(); it != Data().AbyssDay.end(); ++it) it.value() = user_->GetDay();
    Open(ViewType::AbyssView);
    EXPECT_FALSE(Shown(kAbyss + "Scroll View/Viewport/Content/Item1"));
}

TEST_F(DailyWindowsTest, PearlExchangePaysItsTableAndRefusesAShortBalance) {
    // 103 pearls less 85 for item 3 leave 18, too few for item 6 at 85. Item 5 at 9 then leaves 9,
    // one short of item 7 and well short of item 9 at 20.
    Data().Pearl = 103;
    Data().Ruby = 0;
    Data().GoldenIngot = 0;
    Open(ViewType::AbyssView);
    Click(kAbyss + "Grid/Item3/Button");
    EXPECT_EQ(Data().Pearl, 18);
    EXPECT_EQ(Data().Ruby, 100);
    Click(kAbyss + "Grid/Item6/Button");
    EXPECT_EQ(Data().Pearl, 18);
    EXPECT_EQ(Data().GoldenIngot, 0);
    EXPECT_EQ(AlertTexts().back(), "珍珠不足");
    Click(kAbyss + "Grid/Item5/Button");
    EXPECT_EQ(Data().Pearl, 9);
    EXPECT_EQ(Data().GoldenIngot, 10);
    const size_t chests = Data().Chests.size();
    Click(kAbyss + "Grid/Item9/Button");
    Click(kAbyss + "Grid/Item7/Button");  // short
    EXPECT_EQ(Data().Pearl, 9);
    EXPECT_EQ(Data().Chests.size(), chests);
    // The index is the item number in the grid. 0 and 10 lie just outside items 1 to 9 and give a
    // price of 0.
    const int prices[] = {0, 1, 9, 85, 1, 9, 85, 10, 20, 30, 0};
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(AbyssView::Price(i), prices[i]) << i;
}
