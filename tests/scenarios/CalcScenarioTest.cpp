// The bonus sums and hero attributes in the running game: a prepared record read at start-up,
// the first save, a repaired item level, and delayed recalculations across a reload and a reset.
#include "GameFixture.h"

#include "Controls/UserControl.h"
#include "Managers/CalcManager.h"
#include "platform/engine/Engine.h"

namespace {

using A = AttributeType;

class CalcScenario : public GameFixture {
protected:
    double Atk(int hero) { return Calc().GetHeroAttributes(hero)->GetVal(A::ATK); }
    double Hp(int hero) { return Calc().GetHeroAttributes(hero)->GetVal(A::HP); }
};

TEST_F(CalcScenario, APreparedRecordGivesItsAttributesAtStart) {
    PrepareSave([](SavedData& d) {
        d.HeroDatas[1010002].l = 15;
        d.BuildingDatas[2010007].l = 10;
        d.FetterDatas[9010000] = InfoState::B;
        d.ItemDatas[7010009].l = 25;  // beyond the item's top level
    });
    ASSERT_TRUE(StartGame());
    EXPECT_EQ(Atk(1010002), 533);
    EXPECT_EQ(Atk(1010000), 59);  // 1.1 + 0.11 x 533
    EXPECT_EQ(Hp(1000001), 12);
    EXPECT_EQ(Atk(1000001), 295);
    EXPECT_EQ(Hp(1000002), 128);
    EXPECT_EQ(Atk(1000002), 885);
    EXPECT_EQ(Record().ItemDatas[7010009].l, 20);
    RunSeconds(2);  // the first game second saves
    auto saved = ReadSave();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->ItemDatas[7010009].l, 20);
}

TEST_F(CalcScenario, TheFirstSaveHoldsTheSpecialHeroesAtLevelOne) {
    ASSERT_TRUE(StartGame());
    EXPECT_EQ(Play("scene Main\nwait 2\n"), "");
    EXPECT_NE(Play("scene Login\n").find("scene is 'Main'"), std::string::npos);
    auto saved = ReadSave();
    ASSERT_TRUE(saved);
    for (int id : {1000001, 1000002, 1000003, 1000004}) EXPECT_EQ(saved->HeroDatas[id].l, 1) << id;
    EXPECT_EQ(Atk(1010000), 1);
}

TEST_F(CalcScenario, DelayedRecalculationsOutliveAReloadAndAReset) {
    ASSERT_TRUE(StartGame());
    // Asked for just before a new world reloads "Main": it runs on the new calculator.
    Record().HeroDatas[1010002].l = 15;
    User().CalcStartCoroutine(CalcType::HeroUpgrade, 0.1f);
    User().SetGameState(GameState::ReStartGame);
    ASSERT_TRUE(RunUntil([&] { return User().m_PendingCalc == 0; }, 5));
    RunSeconds(1);
    EXPECT_EQ(platform::Engine::Get().currentScene(), "Main");
    EXPECT_EQ(Atk(1010002), 485);

    // Asked for just before a full reset drops the record: nothing to sum, nothing breaks.
    User().CalcStartCoroutine(CalcType::Init, 0.1f);
    User().SetGameState(GameState::DelReStartGame);
    EXPECT_TRUE(Quitting());
    platform::Application::quitRequested = false;  // keep the frames coming for the routine
    RunSeconds(0.5);
    EXPECT_EQ(User().m_PendingCalc, 0);
    EXPECT_EQ(User().GetSData(), nullptr);
}

}  // namespace
