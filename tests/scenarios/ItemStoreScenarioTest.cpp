// The item tab, the codex, the store and the chest window in the running game, played by taps on
// a prepared save: the rows, a free level-up, five coin purchases and the limit, the chests, and
// the store's videos with each outcome of the ad stand-in.
#include <cstdint>
#include <string>
#include <vector>

#include "AD/ADManager.h"
#include "Configs/GameConfig.h"
#include "Controls/TipsControl.h"
#include "Controls/UIControl.h"
#include "Controls/UserControl.h"
#include "GameFixture.h"
#include "game/Controls/AlertLayer.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/AdSdk.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace {

// The year 2100 in seconds since 1970, a timer value far enough ahead that it can't run out while
// the scenario plays.
constexpr int64_t kYear2100 = 4102444800;
// Item and store rows sit below a "Scroll View", and the space in that name means the scripts must
// wrap these paths in quotes. The chest paths hold no space and go in bare. Each constant ends in
// a slash, so a row id or child name can be appended directly.
const std::string kItems = "Canvas/BaseControl/ItemView/View/Scroll View/Viewport/Content/";
const std::string kStore = "Canvas/BaseControl/StoreView/View/Scroll View/Viewport/Content/";
const std::string kCodex = "PopupCanvas/UIControl/ItemListView(Clone)/";
const std::string kChest = "PopupCanvas/UIControl/ChestView(Clone)/";

// Both tests start from the same prepared save, drive the screen with Play scripts and then
// compare what the labels show with what Record() holds. Play returns an empty string when its
// whole script went through, so a non-empty result carries the error into the test output.
class ItemStoreScenario : public GameFixture {
protected:
    // Must run before StartGame, because it edits the save that the game then loads. Each item is
    // given as level and timer, and -1 means that no timer is running. The four items cover a row
    // that can level up, one at its maximum, one that can't be upgraded and one whose timer is
    // long past.
    void Prepare() {
        PrepareSave([](SavedData& d) {
            d.ItemDatas[7010004] = {10, -1};
            d.ItemDatas[7010039] = {1999, kYear2100};
            d.ItemDatas[7010066] = {5, -1};
            d.ItemDatas[7010001] = {3, 1};
            // Enough for exactly six purchases at ten ingots each, one more than the store's limit
            // of five.
            d.GoldenIngot = 60;
            d.MagicArrayNum = 0;
            // Two chests with the same item, so opening both must raise one level twice instead of
            // adding two entries.
            d.Chests = {7010004, 7010004};
        });
    }
    // Returns a marker with the path in it when the object or its text is absent, so a failed
    // comparison names what could not be found.
    std::string Label(const std::string& path) const {
        platform::GameObject* o = Find(path);
        platform::Text* t = o ? o->GetComponent<platform::Text>() : nullptr;
        return t ? t->text : "<missing " + path + ">";
    }
    // Takes the parents into account: a button that is on inside a hidden window counts as not
    // shown.
    bool Shown(const std::string& path) const {
        platform::GameObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    // Position 0 is the bottom of the list. The frame run afterwards lets the new position take
    // effect before the next tap. A failed assertion here ends only this helper, not the test that
    // called it.
    void ScrollToEnd(const std::string& scrollView) {
        platform::GameObject* o = Find(scrollView);
        ASSERT_NE(o, nullptr);
        o->GetComponent<platform::ScrollRect>()->SetVerticalNormalizedPosition(0);
        RunFrames(1);
    }
};

TEST_F(ItemStoreScenario, ItemTabCodexStoreAndChests) {
    Prepare();
    ASSERT_TRUE(StartGame());
    const std::string e = "expect \"" + kItems;
    // The tap takes item 7010004 from level 10 to 11, and its bonus from 425% to 495%. The 4 in
    // 4/73 matches the four items in the prepared save. The closing wait gives the button time to
    // show its countdown, which is read next.
    EXPECT_EQ(Play("click Canvas/BaseControl/ButtonBarView/View/ButtonItem\nwait 1.1\n" + e +
                   "7010004/Lv/Text\" Lv.10\n" + e + "7010004/Desc\" 勇者与士兵的攻击力 +425%\n" + e +
                   "7010004/Buttons/Button/Text\" 升级\n" + e + "7010039/Buttons/Button/Text\" 满级\n" + e +
                   "7010066/Buttons/Button/Text\" 不可升级\n" + e + "7010001/Buttons/Button/Text\" 升级\n" +
                   "expect Canvas/BaseControl/ItemView/View/Button/Text 4/73 图鉴\n" + "click \"" + kItems +
                   "7010004/Buttons/Button\"\n" + e + "7010004/Lv/Text\" Lv.11\n" + e +
                   "7010004/Desc\" 勇者与士兵的攻击力 +495%\n" + "wait 1.1\n"),
              "");
    const std::string timer = Label(kItems + "7010004/Buttons/Button/Text");
    // The countdown starts at four hours, and one second may already have gone by when the label
    // is read, so two values are accepted.
    EXPECT_TRUE(timer == "04:00:00" || timer == "03:59:59") << timer;
    // This timer was prepared as 1, one second after the epoch, so it has run out and is cleared
    // to -1. The one set to 2100 must stay as it was.
    EXPECT_EQ(Record().ItemDatas[7010001].t, -1);
    EXPECT_EQ(Record().ItemDatas[7010039].t, kYear2100);

    // The codex.
    EXPECT_EQ(Play("click Canvas/BaseControl/ItemView/View/Button\nwait 0.2\n"
                   "expect \"" +
                   kCodex +
                   "Scroll View/Viewport/Content/7010006/Lv/Text\" Max Lv.9999\n"
                   "expect \"" +
                   kCodex +
                   "Scroll View/Viewport/Content/7010006/Desc\" 1级获得条件：600层及以上楼层有几率出现。\n"
                   "click " +
                   kCodex + "ButtonX\nwait 0.2\n"),
              "");
    // Slots come in pairs: for k = 1 Slot1 is off and Slot2 on, for k = 5 Slot9 is off and Slot10
    // on. The codex was closed just before, so activeSelf is used, which ignores the state of the
    // parents.
    for (int k = 1; k <= 5; ++k) {
        const std::string slot = kCodex + "Scroll View/Viewport/Content/7010006/Stars/Slot";
        EXPECT_FALSE(Find(slot + std::to_string(2 * k - 1))->activeSelf()) << k;
        EXPECT_TRUE(Find(slot + std::to_string(2 * k))->activeSelf()) << k;
    }

    // The store: before any new world only the vault has a video button.
    const std::string s = "\"" + kStore;
    EXPECT_EQ(Play("click Canvas/BaseControl/ButtonBarView/View/ButtonStore\nwait 0.2\n"
                   "expect " +
                   s +
                   "5010008/Desc2\" 获得金砖：10\n"
                   "expect " +
                   s +
                   "5010001/Buttons/ButtonBuy/Reward/Text\" 10\n"
                   "expect " +
                   s + "5010001/Desc2\" 获得金币：10\n"),
              "");
    EXPECT_TRUE(Shown(kStore + "5010008/Buttons/ButtonAD"));
    EXPECT_FALSE(Shown(kStore + "5010008/Buttons/ButtonBuy"));
    EXPECT_FALSE(Shown(kStore + "5010001/Buttons/ButtonAD"));
    const double coins = Record().GoldenCoin;
    std::string buys;
    // Five taps in one script with no wait between them, so purchases in quick succession must
    // each be counted.
    for (int i = 0; i < 5; ++i) buys += "click " + s + "5010001/Buttons/ButtonBuy\"\n";
    EXPECT_EQ(Play(buys), "");
    // Each purchase trades ten ingots for ten coins: five of them add 50 coins and take the ingots
    // from 60 to 10.
    EXPECT_EQ(Record().GoldenCoin, coins + 50);
    EXPECT_EQ(Record().GoldenIngot, 10);
    // Ten ingots remain, enough to pay for a sixth purchase, so the alert shows that the count
    // limit refuses it and not the price.
    EXPECT_EQ(Play("click " + s + "5010001/Buttons/ButtonBuy\"\n"), "");
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"一次开启新世界，使用不能超过5次"});
    // The row for 5010003 is further down the list and has to be scrolled into view before it can
    // be tapped.
    ScrollToEnd("Canvas/BaseControl/StoreView/View/Scroll View");
    EXPECT_EQ(Play("expect " + s +
                   "5010003/Buttons/ButtonBuy/Reward/Text\" 0\n"
                   "click " +
                   s + "5010003/Buttons/ButtonBuy\"\n"),
              "");
    EXPECT_EQ(AlertTexts().back(), "没有可恢复神技");

    // The chests, in the window the left bar opens.
    UIControl::Instance->ShowView(ViewType::ChestView);
    // Item 7010004 stands at 11 after the free level-up, and the two chests bring it to 13. The
    // third tap finds no chest left and must only raise the alert.
    EXPECT_EQ(Play("wait 0.2\nexpect " + kChest +
                   "Num/Text 宝箱数量2个\n"
                   "click " +
                   kChest +
                   "Buttons/Button\n"
                   "click " +
                   kChest +
                   "Buttons/Button\n"
                   "expect " +
                   kChest +
                   "Num/Text 宝箱数量0个\n"
                   "expect " +
                   kChest +
                   "Grid/7010004/Lv/Text Lv.13\n"
                   "click " +
                   kChest + "Buttons/Button\n"),
              "");
    EXPECT_EQ(AlertTexts().back(), "宝箱数量不足");
    EXPECT_EQ(Record().ItemDatas[7010004].l, 13);

    // The next save holds it all.
    ASSERT_TRUE(RunUntil(
        [&] {
            // Reads the file and not the live record, and allows for a read that gives nothing.
            // The time limit is one save interval plus a margin, so a regular save falls within
            // it.
            auto d = ReadSave();
            return d && d->Chests.empty() && d->Store1 == 5;
        },
        GameConfig::Instance->SavedInterval + 2));
    auto saved = ReadSave();
    EXPECT_EQ(saved->ItemDatas[7010001].t, -1);
    EXPECT_EQ(saved->ItemDatas[7010004].l, 13);
    EXPECT_EQ(saved->GoldenIngot, 10);
}

TEST_F(ItemStoreScenario, StoreVideosWithEachOutcome) {
    Prepare();
    ASSERT_TRUE(StartGame());
    ADManager& ads = *User().GetADManager();
    // A video has to be loaded first, or the tap would end in the loading alert instead of playing
    // one.
    ASSERT_TRUE(RunUntil([&] { return ads.m_AdSdkManager->CheckRewardAd(); }, 5));
    EXPECT_EQ(Play("click Canvas/BaseControl/ButtonBarView/View/ButtonStore\nwait 1.1\n"), "");
    const std::string button = "click \"" + kStore + "5010008/Buttons/ButtonAD\"\n";
    using Outcome = platform::AdSdk::Outcome;

    // Watched to the end: ten ingots, one video counted.
    platform::AdSdk::Get().ScriptOutcomes({Outcome::Close});
    EXPECT_EQ(Play(button), "");
    // 60 ingots from the save plus the ten for the video.
    ASSERT_TRUE(RunUntil([&] { return Record().GoldenIngot == 70; }, 8));
    EXPECT_EQ(Record().ADS[ADType::Store5].c, 1);

    // A video error: nothing granted, the counter stays.
    ASSERT_TRUE(RunUntil([&] { return ads.m_AdSdkManager->CheckRewardAd(); }, 3));
    EXPECT_EQ(Play("wait 61\n"), "");  // the cool-down between two videos of a kind
    // The outcomes are used in order: the error ends the video being played, and NoFill meets the
    // load that follows, which leaves no video ready for the last part of the test.
    platform::AdSdk::Get().ScriptOutcomes({Outcome::Error, Outcome::NoFill});
    EXPECT_EQ(Play(button), "");
    // An error changes nothing in the record, so the end of playback is the only thing to wait
    // for. The two seconds after it give a late grant time to show up before the ingots are
    // compared.
    ASSERT_TRUE(RunUntil([&] { return !ads.m_Playing; }, 8));
    RunSeconds(2);
    EXPECT_EQ(Record().GoldenIngot, 70);
    EXPECT_EQ(Record().ADS[ADType::Store5].c, 1);

    // No video loaded: the loading alert, no grant, and the button is there to try again.
    EXPECT_FALSE(ads.m_AdSdkManager->CheckRewardAd());
    EXPECT_EQ(Play(button), "");
    EXPECT_EQ(AlertTexts().back(), "广告加载中，请稍后尝试！");
    RunSeconds(6);
    EXPECT_EQ(Record().GoldenIngot, 70);
    // An empty result means the button could still be tapped after the failed attempt.
    EXPECT_EQ(Play(button), "");
}

}  // namespace
