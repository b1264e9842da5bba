// The hero tab on the real layouts and tower: auto-summon timers and their bars, the deep summon
// of divine skill 2020004, the early-summon bonus, batch level-ups, the red dot and the switches.
#include <cmath>

#include "Configs/GameConfig.h"
#include "Items/HeroItem.h"
#include "game/View/HeroViewFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"

namespace {

constexpr int kWarrior = 1010000;

class HeroViewTest : public HeroViewFixture {
protected:
    HeroData& Hero(int id) { return D().HeroDatas[id]; }
    void Recalc() { user_->m_CalcManager->Calc(CalcType::Init); }
    float Bar(int id) { return heroes->m_Heros[id]->Bar->value(); }
    // The game seconds (from 1) at which heroes stood up at the home, over seconds.
    std::vector<int> SummonSeconds(int seconds) {
        std::vector<int> at;
        for (int s = 1; s <= seconds; ++s) {
            int before = HeroesAt(Home());
            Second();
            if (HeroesAt(Home()) > before) at.push_back(s);
        }
        return at;
    }
};

TEST_F(HeroViewTest, TimersCountWholeSecondsAndSummonOnTheSecondAfterTheInterval) {
    struct Case {
        const char* what;
        int id, level;
        std::vector<int> seconds;
    } cases[] = {
        {"warrior, interval 5", kWarrior, 5, {6, 12, 18}},
        {"soldier, interval 5.8", 1010001, 1, {7, 14}},
        {"warrior below level 5", kWarrior, 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clean();
        SetUp();
        Hero(c.id).l = c.level;
        Hero(c.id).t = 0;
        Recalc();
        BuildMain();
        EXPECT_EQ(SummonSeconds(c.id == kWarrior && c.level == 4 ? 18 : c.seconds.back()), c.seconds);
    }
}

TEST_F(HeroViewTest, TheBarFillsInFifthsOverTheWarriorsCycle) {
    Hero(kWarrior).l = 5;
    Recalc();
    BuildMain();
    std::vector<float> bars;
    for (int s = 0; s < 7; ++s) {
        Second();
        bars.push_back(Bar(kWarrior));
    }
    const std::vector<float> want = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 0};
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(bars[i], want[i], 1e-6) << "second " << i + 1;
    EXPECT_FALSE(heroes->m_Heros[kWarrior]->Bar->interactable);
}

TEST_F(HeroViewTest, DeepSummonEndsThePassAndFallsBackToTheHome) {
    struct Case {
        const char* what;
        int layers;  // 0: the tower as built; -1: no layers; -2: a slot with no layer yet;
                     // -3: the "MAX" marker built past the dungeon's last layer
    } cases[] = {{"deepest layer", 0}, {"only the home", -1}, {"reserved slot", -2}, {"MAX marker", -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clean();
        SetUp();
        D().BuildingDatas[2020004].l = 1;  // value 40
        D().BuildingDatas[2020004].t2 = 1000;
        Hero(kWarrior).l = 5;
        Hero(kWarrior).t = 5;
        Hero(1010001).l = 1;
        Hero(1010001).t = 6;
        Hero(1010002).l = 1;
        Hero(1010002).t = 2;
        Recalc();
        BuildMain();
        ASSERT_EQ(user_->m_CalcManager->GetDivineSkillValue(2020004), 40);
        if (c.layers == -1) tower->m_Layers.clear();
        if (c.layers == -2)
            tower->m_Layers[tower->m_Layers.empty() ? 1 : tower->m_Layers.rbegin()->first + 1];
        ASSERT_FALSE(tower->m_Layers.empty() && c.layers != -1);
        platform::GameObject* deepest =
            c.layers == 0 || c.layers == -3 ? tower->m_Layers.rbegin()->second->gameObject() : Home();
        if (c.layers == -3) {
            const int past = GameConfig::Instance->m_DungeonConfig.GetDungeonMaxLevel() + 1;
            tower->InitLayer(past);
            ASSERT_TRUE(tower->m_Layers.count(past) && tower->m_Layers[past]);
        }
        const int before = HeroesAt(deepest);
        random_->floats.assign({40.0f});  // the 2020004 draw wins at its value
        Second();
        EXPECT_EQ(HeroesAt(deepest), before + 1);
        EXPECT_EQ(Hero(kWarrior).t, 0);
        // The pass ended: the heroes after the warrior wait with their timers as they were.
        EXPECT_EQ(Hero(1010001).t, 6);
        EXPECT_EQ(Hero(1010002).t, 2);

        // Next second the draw loses; the soldier goes home by the usual rule.
        random_->floats.assign({40.5f, 50.0f, 0.5f, 50.0f});
        const int home = HeroesAt(Home());
        Second();
        EXPECT_EQ(HeroesAt(Home()), home + 1);
        EXPECT_EQ(Hero(1010001).t, 0);
        EXPECT_EQ(Hero(1010002).t, 3);
    }
}

TEST_F(HeroViewTest, EarlySummonRestartsASoldiersTimerAtThirtyPercentOfItsInterval) {
    D().ItemDatas[7010063].l = 1;  // EP33 0.02
    Hero(kWarrior).l = 5;
    Hero(kWarrior).t = 5;
    Hero(1010001).l = 1;
    Hero(1010001).t = 6;
    Recalc();
    BuildMain();
    ASSERT_DOUBLE_EQ(user_->m_CalcManager->GetItemValue(EffectType::EP33), 0.02);
    // Draws in order, for the warrior and then the soldier: r, the hero's depth in the
    // dungeon, the bonus.
    random_->floats.assign({50.0f, -2.0f, 0.01f, 50.0f, -2.0f, 0.02f});
    Second();
    EXPECT_EQ(Hero(kWarrior).t, 0);  // the warrior is no soldier
    EXPECT_EQ(Hero(1010001).t, 1);   // trunc(0.3 x 5.8)
    // So the next summon comes after six seconds instead of seven.
    random_->floats.assign(200, 0.5f);
    std::vector<int> at;
    for (int s = 1; s <= 7; ++s) {
        Second();
        if (Hero(1010001).t == 0) at.push_back(s);
    }
    EXPECT_EQ(at, std::vector<int>{6});
    // A lost draw leaves the timer at 0.
    Hero(1010001).t = 6;
    random_->floats.assign({50.0f, -2.0f, 0.03f});
    Second();
    EXPECT_EQ(Hero(1010001).t, 0);
}

TEST_F(HeroViewTest, BatchLevelUpsStopAtTheMultipleTheCoinsOrTheTop) {
    const int top = GameConfig::Instance->m_HeroLevelConfig.GetMaxLevel(kWarrior);
    struct Case {
        const char* what;
        int hot, from;
        double coins;
        int to;
        std::vector<std::string> alerts;
    } cases[] = {
        {"x10 to the next ten", 10, 13, 1884, 20, {}},
        {"x10, coins for three", 10, 13, 648, 16, {}},
        {"x10, coins for none", 10, 13, 188, 13, {"金币不足"}},
        {"x1", 1, 13, 1884, 14, {}},
        {"MAX two below the top", 99999, top - 2, 1e300, top, {"已经升级到最大等级"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clean();
        SetUp();
        Hero(kWarrior).l = c.from;
        D().GoldenCoin = c.coins;
        D().SHHM = c.hot;
        Recalc();
        BuildMain();
        BaseControl::Instance->Show(ViewType::HeroView);
        Press(kHeroView + "Hero/Button");
        Tick();
        EXPECT_EQ(Hero(kWarrior).l, c.to);
        EXPECT_EQ(AlertTexts(), c.alerts);
        EXPECT_EQ(Label(kHeroView + "Hero/IconLv"), "Lv." + std::to_string(c.to));
        if (c.to == top) {
            EXPECT_FALSE(Shown(kHeroView + "Hero/Button"));
            EXPECT_EQ(Label(kHeroView + "Hero/AttrsHP2"), "0");
            EXPECT_EQ(Label(kHeroView + "Hero/AttrsATK2"), "0");
        }
    }
}

TEST_F(HeroViewTest, TheFirstLevelSwitchesAutoOnAndListsTheNextSoldier) {
    D().GoldenCoin = 100;
    Hero(1010001).a = 0;
    Recalc();
    BuildMain();
    BaseControl::Instance->Show(ViewType::HeroView);
    EXPECT_TRUE(Shown(kHeroRows + "1010001"));
    EXPECT_FALSE(Shown(kHeroRows + "1010002"));
    // Not owned: the switch reads off and cannot be pressed.
    EXPECT_TRUE(Shown(kHeroRows + "1010001/ToggleOff"));
    EXPECT_FALSE(Interactable(kHeroRows + "1010001/ToggleOff"));
    // The warrior below level 5 is summoned by taps only.
    EXPECT_EQ(Label(kHeroView + "Hero/ASPEED"), "出现速度点击");
    EXPECT_FALSE(Interactable(kHeroView + "Hero/ToggleOff"));

    Press(kHeroRows + "1010001/Button");
    EXPECT_EQ(Hero(1010001).l, 1);
    EXPECT_EQ(Hero(1010001).a, 1);
    EXPECT_TRUE(Shown(kHeroRows + "1010001/ToggleOn"));
    EXPECT_TRUE(Shown(kHeroRows + "1010002"));
    EXPECT_EQ(Label(kHeroRows + "1010002/IconIdx"), "3");

    // The switch flips the saved flag and the shown half.
    Press(kHeroRows + "1010001/ToggleOn");
    EXPECT_EQ(Hero(1010001).a, 0);
    EXPECT_TRUE(Shown(kHeroRows + "1010001/ToggleOff"));
    EXPECT_FALSE(Shown(kHeroRows + "1010001/ToggleOn"));
}

TEST_F(HeroViewTest, ANewSoldierScrollsTheListToItsBottomALittleLater) {
    for (int id = 1010001; id <= 1010004; ++id) Hero(id).l = 1;
    D().GoldenCoin = 1e6;
    Recalc();
    BuildMain();
    BaseControl::Instance->Show(ViewType::HeroView);
    auto* scroll = Find(kHeroView + "Scroll View")->GetComponent<platform::ScrollRect>();
    auto layout = [] { platform::Canvas::ForceUpdateCanvases(); };
    layout();
    scroll->SetVerticalNormalizedPosition(1);
    Press(kHeroRows + "1010005/Button");
    layout();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
    Seconds(0.2f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
    // A level that is not the first leaves the list where it is.
    scroll->SetVerticalNormalizedPosition(1);
    Press(kHeroRows + "1010005/Button");
    layout();
    Seconds(0.2f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
}

TEST_F(HeroViewTest, TheDotLightsForAnAffordableUnownedHeroOnly) {
    BuildMain();
    for (double coins : {14.0, 15.0, 14.0}) {
        D().GoldenCoin = coins;
        Second();
        EXPECT_EQ(Dot("ButtonHero"), coins >= 15) << coins;
        EXPECT_EQ(Interactable(kHeroRows + "1010001/Button"), coins >= 15) << coins;
    }
    // Owned heroes never light it, however rich the player.
    for (auto it = D().HeroDatas.begin(); it != D().HeroDatas.end(); ++it)
        it.value().l = std::max(it->second.l, 1);
    D().GoldenCoin = 1e30;
    Second();
    EXPECT_FALSE(Dot("ButtonHero"));
}

TEST_F(HeroViewTest, RestSwitchesEveryHeroOffPastAMissingEntry) {
    Hero(1010001).l = 1;
    Hero(1010002).l = 1;
    Recalc();
    BuildMain();
    BaseControl::Instance->Show(ViewType::HeroView);
    D().HeroDatas.erase(1010001);
    Press(kHeroView + "ButtonRest");
    for (const auto& [id, h] : D().HeroDatas) EXPECT_EQ(h.a, 0) << id;
    // And the rows were filled again.
    EXPECT_TRUE(Shown(kHeroRows + "1010002/ToggleOff"));
    EXPECT_FALSE(Shown(kHeroRows + "1010002/ToggleOn"));
}

TEST_F(HeroViewTest, TheMultiplierGoesRoundWithItsLabel) {
    BuildMain();
    BaseControl::Instance->Show(ViewType::HeroView);
    EXPECT_EQ(Label(kHeroView + "Button/Text"), "x1");
    std::vector<std::string> labels;
    for (int i = 0; i < 5; ++i) {
        Press(kHeroView + "Button");
        labels.push_back(Label(kHeroView + "Button/Text"));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"x10", "x100", "x1000", "MAX", "x1"}));
    EXPECT_EQ(D().SHHM, 1);
}

TEST_F(HeroViewTest, RowsAreNamedByIdWithTheirSkillIcons) {
    Hero(1010001).l = 1;
    Hero(1010001).s[4010001] = 3;
    Recalc();
    BuildMain();
    BaseControl::Instance->Show(ViewType::HeroView);
    const std::string row = kHeroRows + "1010001/";
    EXPECT_EQ(Label(row + "IconName"), "塔卡");
    EXPECT_EQ(Label(row + "SkillGrid/4010001/Lv/Text"), "Lv.3");
    EXPECT_EQ(Label(row + "SkillGrid/4010033/Lv/Text"), "Lv.0");
    EXPECT_FALSE(Shown(row + "SkillGrid/Item"));
    EXPECT_EQ(heroes->m_HeroSkills[1010001].size(), 4u);
    // 33 rows: the warrior and the 32 soldiers; the special heroes have none.
    EXPECT_EQ(heroes->m_Heros.size(), 33u);
    EXPECT_FALSE(Shown(kHeroRows + "Item"));
}

}  // namespace
