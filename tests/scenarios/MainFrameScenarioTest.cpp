// The main-screen frame in the running game: the tab bar as a player meets it, and a new world
// with a recalculation still pending.
#include "Controls/BaseControl.h"
#include "Controls/DungeonControl.h"
#include "Controls/TipsControl.h"
#include "Controls/UIControl.h"
#include "Controls/UserControl.h"
#include "GameFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

// Each name is an object under Canvas/BaseControl whose child "View" is switched on and off. The
// order differs from that of the buttons in the bar, so this list can't serve to check button
// positions.
const char* const kTabs[] = {"BuildingView", "HeroView",        "ItemView",        "StoreView",
                             "SettingView",  "AchievementView", "TrainingCampView"};

// The first test goes through the tab bar by taps, the second calls NewWorld directly to control
// exactly what is pending when the scene reloads.
class MainFrameScenario : public GameFixture {
protected:
    // The tab whose "View" is shown alone ("" = none).
    bool OnlyOpen(const std::string& tab) {
        // Every tab must match: the named one visible, the others hidden. With an empty name
        // nothing matches, so all must be hidden. A tab whose View is not found also gives false.
        for (const char* t : kTabs) {
            platform::GameObject* v = Find(std::string("Canvas/BaseControl/") + t + "/View");
            if (!v || v->activeInHierarchy() != (tab == t)) return false;
        }
        return true;
    }
};

TEST_F(MainFrameScenario, TabBarSwitchesTabsAndATabClosesItself) {
    ASSERT_TRUE(StartGame());
    const std::string bar = "Canvas/BaseControl/ButtonBarView/View/";
    EXPECT_EQ(Play("scene Main\nwait 0.1\n"
                   "expect " +
                   bar +
                   "ButtonBuilding/Text 强化\n"
                   "expect " +
                   bar +
                   "ButtonHero/Text 英雄\n"
                   "expect " +
                   bar +
                   "ButtonItem/Text 物品\n"
                   "expect " +
                   bar +
                   "ButtonStore/Text 商店\n"
                   "expect " +
                   bar +
                   "ButtonAchievement/Text 成就\n"
                   "expect " +
                   bar +
                   "ButtonSetting/Text 设置\n"
                   "expect " +
                   bar + "ButtonTrainingCamp/Text 训练营\n"),
              "");
    // The captions stand in button order, and every dot is hidden.
    platform::GameObject* view = Find(bar.substr(0, bar.size() - 1));
    ASSERT_NE(view, nullptr);
    const char* order[] = {"ButtonBuilding",    "ButtonHero",    "ButtonItem",        "ButtonStore",
                           "ButtonAchievement", "ButtonSetting", "ButtonTrainingCamp"};
    // The captions above were found by name, which says nothing about their order. Here each child
    // is taken by index, so a moved button or one inserted among them fails the test.
    for (int i = 0; i < 7; ++i) {
        ASSERT_EQ(view->GetChild(i)->name, order[i]);
        platform::GameObject* dot = view->GetChild(i)->Find("RedDot");
        ASSERT_NE(dot, nullptr) << order[i];
        EXPECT_FALSE(dot->activeInHierarchy()) << order[i];
    }
    EXPECT_TRUE(OnlyOpen(""));
    // Two taps without closing anything in between: opening the hero tab has to close the building
    // tab.
    EXPECT_EQ(Play("click " + bar + "ButtonBuilding\nclick " + bar + "ButtonHero\n"), "");
    EXPECT_TRUE(OnlyOpen("HeroView"));
    EXPECT_EQ(Play("click Canvas/BaseControl/HeroView/View/ButtonX\n"), "");
    EXPECT_TRUE(OnlyOpen(""));
    EXPECT_EQ(Play("click " + bar + "ButtonHero\n"), "");
    EXPECT_TRUE(OnlyOpen("HeroView"));
    // With a tab open the dungeon still takes a tap on the home.
    ASSERT_NE(DungeonControl::Instance, nullptr);
    // Read just before the tap, so the check is for exactly one more warrior whatever the number
    // was.
    int warriors = DungeonControl::Instance->m_WarriorNum;
    EXPECT_EQ(Play("tap 0\nwait 0.5\n"), "");
    EXPECT_EQ(DungeonControl::Instance->m_WarriorNum, warriors + 1);
}

TEST_F(MainFrameScenario, ANewWorldWithARecalculationPendingReachesOnlyTheNewFrame) {
    ASSERT_TRUE(StartGame());
    // The handles turn false once their object is destroyed, which is how the old frame's end is
    // checked below. Raw pointers could not show that.
    platform::Handle<BaseControl> oldBase(BaseControl::Instance);
    platform::Handle<TipsControl> oldTips(TipsControl::Instance);
    platform::Handle<UIControl> oldUi(UIControl::Instance);
    ASSERT_TRUE(oldBase && oldTips && oldUi);
    // The recalculation is due in 0.1 seconds, and no frame runs before NewWorld is called, so it
    // is still waiting when the new world begins.
    User().CalcStartCoroutine(CalcType::ReRuby, 0.1f);
    // Taken after the request is queued. A higher count later proves that a recalculation really
    // ran, and that the pending counter did not reach zero by simply dropping it.
    int runs = User().m_CalcRuns;
    User().NewWorld(ADType::Empty);
    ASSERT_TRUE(RunUntil([&] { return User().m_PendingCalc == 0; }, 5));
    // Half a second more, so that anything arriving late from the old frame would act before the
    // checks.
    RunSeconds(0.5);
    EXPECT_EQ(platform::Engine::Get().currentScene(), "Main");
    EXPECT_GT(User().m_CalcRuns, runs);
    EXPECT_FALSE(oldBase);
    EXPECT_FALSE(oldTips);
    EXPECT_FALSE(oldUi);
    ASSERT_NE(BaseControl::Instance, nullptr);
    // Each Instance must point at the object now found in the scene. Being non-null is not enough,
    // since a stale pointer would be non-null too.
    EXPECT_EQ(BaseControl::Instance->gameObject(), Find("Canvas/BaseControl"));
    EXPECT_EQ(TipsControl::Instance->gameObject(), Find("TipsCanvas/TipsControl"));
    EXPECT_EQ(UIControl::Instance->gameObject(), Find("PopupCanvas/UIControl"));
    EXPECT_EQ(BaseControl::Instance->m_ViewDic.size(), 7u);
    EXPECT_NE(User().GetFunType(FunType::ButtonHero), nullptr);
}

}  // namespace
