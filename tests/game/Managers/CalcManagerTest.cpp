// Bonus sums by kind, their rebuild per kind of change, the capped and building values, and the
// hero attributes, on the real tables and a fresh player record.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <tuple>
#include <memory>

#include "Configs/GameConfig.h"
#include "Controls/UserControl.h"
#include "Managers/CalcManager.h"
#include "game/TablesFixture.h"
#include "platform/engine/Engine.h"

namespace {

using A = AttributeType;
using E = EffectType;

// Joins the tables, a player record and a CalcManager without running the game. The helpers write
// straight into the saved record. Bonus sums and hero attributes pick such a write up at the next
// Calc of a fitting kind, while the counter-capped and building values are worked out from the
// record when they are read.
class CalcManagerTest : public TablesFixture {
protected:
    void SetUp() override {
        GameConfig::Instance = tables_;
        // Calc fills this pool inside the tables, so it is emptied first and a test sees just the
        // entries of its own recalculation.
        tables_->m_ItemConfig.m_ItemPoints.clear();
        platform::Time::realtimeSinceStartup = 0;  // the clock reads 0 without a server reply
        UserControl::Instance = &user_;
        user_.m_SData = std::make_unique<SavedData>();
        user_.m_SData->CheckData();
        calc_.Init();
    }
    // user_ dies with the fixture, so the static pointer must be dropped or it would dangle into
    // the next test.
    void TearDown() override { UserControl::Instance = nullptr; }

    SavedData& D() { return *user_.m_SData; }
    void Hero(int id, int l) { D().HeroDatas[id].l = l; }
    void Skill(int hero, int skill, int l) { D().HeroDatas[hero].s[skill] = l; }
    void Item(int id, int l) { D().ItemDatas[id].l = l; }
    // t2 is the end time of a timed building. The clock stands at 0, so the default of 0 means the
    // building has already run out.
    void Building(int id, int l, int64_t t2 = 0) {
        D().BuildingDatas[id].l = l;
        D().BuildingDatas[id].t2 = t2;
    }
    void Bond(int id, InfoState s) { D().FetterDatas[id] = s; }
    // GetHeroAttributes returns null for an unknown hero, so Cur and Next may be used only with
    // ids the manager knows.
    double Cur(int hero, A a) { return calc_.GetHeroAttributes(hero)->GetVal(a); }
    double Next(int hero, A a) { return calc_.GetHeroNextAttributes(hero)->GetVal(a); }

    UserControl user_;
    CalcManager calc_;
};

// A stored sum of 50 reads in one of three ways depending on the kind: as 1 + 50 / 100 = 1.5, as
// 50 / 100 = 0.5, or as the plain 50. The value without an entry also depends on the kind and can
// be 1, 0 or -1, so a caller can't assume one neutral number.
TEST_F(CalcManagerTest, SumsConvertByTheKindsNumber) {
    struct Case {
        E type;
        double none, at50;
    };
    const Case cases[] = {
        {E::Empty, 1, 50}, {E::A000, 1, 50}, {E::A001, 1, 50}, {E::A002, 1, 50},  {E::A003, 1, 50},
        {E::A004, 1, 50},  {E::S001, -1, 50}, {E::EP33, 0, 0.5}, {E::EP41, 0, 0.5}, {E::ES301, 1, 1.5},
        {E::EP49, 1, 1.5}, {E::EP23, 0, 50}, {E::EV20, 0, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        // The empty reading has to come before the writes below, which put an entry for this kind
        // straight into the three maps without a Calc.
        EXPECT_EQ(calc_.GetItemValue(c.type), c.none);
        EXPECT_EQ(calc_.GetSkillValue(c.type), c.none);
        EXPECT_EQ(calc_.GetFetterValue(c.type), c.none);
        calc_.m_ItemValue[c.type] = 50;
        calc_.m_SkillValue[c.type] = 50;
        calc_.m_FetterValue[c.type] = 50;
        EXPECT_EQ(calc_.GetItemValue(c.type), c.at50);
        EXPECT_EQ(calc_.GetSkillValue(c.type), c.at50);
        EXPECT_EQ(calc_.GetFetterValue(c.type), c.at50);
    }
    // Per hero: its own entry or 1; other kinds read as having none.
    calc_.m_Skill2HeroValue2[1010003] = 50;
    EXPECT_EQ(calc_.GetSkill2HeroValue(1010003, E::ES102), 1.5);
    EXPECT_EQ(calc_.GetSkill2HeroValue(1010004, E::ES102), 1);
    EXPECT_EQ(calc_.GetSkill2HeroValue(1010003, E::ES101), 1);
    EXPECT_EQ(calc_.GetSkill2HeroValue(1010003, E::S001), -1);
    EXPECT_EQ(calc_.GetSkill2HeroValue(1010003, E::EP33), 0);
    // An item without an enhancement entry gets the factor 1, which leaves its effects unchanged.
    EXPECT_EQ(calc_.GetSkill2ItemValue(7010037), 1);
}

TEST_F(CalcManagerTest, EachKindOfChangeRebuildsItsGroups) {
    calc_.Calc(CalcType::Init);
    Bond(9010000, InfoState::B);             // IN102 +10
    Skill(1010003, 4010098, 10);             // ES201 +0.1
    Item(7010009, 5);                        // EP3
    // Only the bond value is compared exactly. For skills and items it is enough to know whether
    // the sum was rebuilt, which shows as a value above 1.
    auto sums = [](const CalcManager& c) {
        return std::tuple(c.GetFetterValue(E::IN102), c.GetSkillValue(E::ES201) > 1, c.GetItemValue(E::EP3) > 1);
    };
    struct Case {
        CalcType type;
        bool bonds, skills, items;
    };
    // Items are rebuilt along with bonds and along with skills, but an item change rebuilds
    // neither of the other two. The first four kinds leave all three sums as they were.
    const Case cases[] = {
        {CalcType::HeroUpgrade, false, false, false}, {CalcType::ReGoldenIngot, false, false, false},
        {CalcType::ReRuby, false, false, false},      {CalcType::DivineSkill, false, false, false},
        {CalcType::ItemUpgrade, false, false, true},  {CalcType::FetterBuy, true, false, true},
        {CalcType::SkillUpgrade, false, true, true},  {CalcType::Init, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        // Each case gets its own manager, since sums built by an earlier case would otherwise
        // still be there and hide a group that was not rebuilt.
        CalcManager fresh;
        fresh.Init();
        fresh.Calc(CalcType::HeroUpgrade);  // sums still empty: no group rebuilt
        fresh.Calc(c.type);
        EXPECT_EQ(sums(fresh), std::tuple(c.bonds ? 1.1 : 1.0, c.skills, c.items));
    }
}

TEST_F(CalcManagerTest, BondsAndSkillsFeedTheSums) {
    // State U does not enter the bond sum, which stays at the neutral 1. State B does: its 10
    // reads as 1 + 10 / 100 = 1.1.
    Bond(9010000, InfoState::U);
    calc_.Calc(CalcType::Init);
    EXPECT_EQ(calc_.GetFetterValue(E::IN102), 1);
    Bond(9010000, InfoState::B);
    calc_.Calc(CalcType::FetterBuy);
    EXPECT_DOUBLE_EQ(calc_.GetFetterValue(E::IN102), 1.1);

    // Unlocked camp bonds strengthen their skills without entering the bond sums.
    Bond(9010000, InfoState::N);
    Bond(9010001, InfoState::U);
    Bond(9010002, InfoState::U);
    Skill(1010003, 4010035, 20);
    Hero(1010003, 1);
    calc_.Calc(CalcType::Init);
    // The skill's total here is 6, read as 1 + 6 / 100.
    EXPECT_DOUBLE_EQ(calc_.GetSkill2HeroValue(1010003, E::ES102), 1.06);
    EXPECT_EQ(Cur(1010003, A::ATK), 699);
    EXPECT_EQ(calc_.GetFetterValue(E::IN102), 1);

    // An item-enhancement skill multiplies its item's effects.
    Skill(1010002, 4010103, 30);
    Item(7010037, 2);
    calc_.Calc(CalcType::SkillUpgrade);
    // The enhancement scales the item's bonus and not the whole factor: a bonus of 10 times 1.006
    // is 10.06, which reads as 1.1006.
    EXPECT_DOUBLE_EQ(calc_.GetSkill2ItemValue(7010037), 1.006);
    EXPECT_DOUBLE_EQ(calc_.GetItemValue(E::EP17), 1.1006);

    // Skills of a hero not owned (level 0 after a new world) still count.
    Hero(1010003, 0);
    // SkillUpgrade rebuilds the skill sums, so the 1.06 below is freshly computed with the hero at
    // level 0 and is no leftover from the earlier Calc.
    calc_.Calc(CalcType::SkillUpgrade);
    EXPECT_DOUBLE_EQ(calc_.GetSkill2HeroValue(1010003, E::ES102), 1.06);
}

TEST_F(CalcManagerTest, ItemSumsFillTheDropPoolAndRepairLevels) {
    calc_.Calc(CalcType::Init);
    // Held by reference, so the checks after the second Calc see the pool as it is then.
    auto& pool = tables_->m_ItemConfig.m_ItemPoints;
    ASSERT_EQ(pool.size(), 71u);
    const int lead[] = {7010004, 7010045, 7010001, 7010010, 7010015};
    // The order of the entries is part of the result, so the leading ids are compared by position
    // and not just looked up.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ((pool.begin() + i)->first, lead[i]) << i;
    // The weight is a float, and 0.075 has no exact binary form, so comparing with a double
    // literal would fail.
    EXPECT_EQ(pool.begin()->second, 0.075f);
    EXPECT_TRUE(pool.count(7010009));

    // Level 25 is lowered to 20 in the saved record itself, not only for the calculation. At that
    // level the item leaves the drop pool, and its effect still counts.
    Item(7010009, 25);
    calc_.Calc(CalcType::ItemUpgrade);
    EXPECT_EQ(D().ItemDatas[7010009].l, 20);
    EXPECT_FALSE(pool.count(7010009));
    EXPECT_DOUBLE_EQ(calc_.GetItemValue(E::EP3), 1.3);
}

TEST_F(CalcManagerTest, CappedBonusesFollowTheCounters) {
    Item(7010051, 16);
    calc_.Calc(CalcType::Init);
    // The bonus grows by a thousandth per ingot until the item's cap: 30 gives 1.03, while 100
    // would give 1.1 but stops at 1.055. The -5 stands last so that the check after the loop sees
    // what reading it stored.
    const std::pair<int, double> ingots[] = {{30, 1.03}, {100, 1.055}, {0, 1}, {-5, 1}};
    for (auto [held, want] : ingots) {
        D().GoldenIngot = held;
        EXPECT_DOUBLE_EQ(calc_.GetGoldenIngotValue(E::EP25), want) << held;
    }
    EXPECT_EQ(D().GoldenIngot, 0);  // a negative balance reads and is stored as 0

    // The result is the smaller of the counter's bonus and the item's value, and never below 1.
    // With 500 ingots the counter gives 1.5, so an item value of 3 yields 1.5 and one of 0.8
    // yields 1. With 1000 ingots the counter gives 2 and the item's 1.2 wins. Just one of the two
    // counter pointers is set per row, as HkillNum is a double and the others are ints.
    struct Case {
        double (CalcManager::*get)(EffectType) const;
        int SavedData::*counterInt;
        double SavedData::*counterDouble;
        double counter, item, want;
    };
    const Case cases[] = {
        {&CalcManager::GetGoldenIngotValue, &SavedData::GoldenIngot, nullptr, 500, 3, 1.5},
        {&CalcManager::GetGoldenIngotValue, &SavedData::GoldenIngot, nullptr, 500, 0.8, 1},
        {&CalcManager::GetGoldenIngotValue, &SavedData::GoldenIngot, nullptr, 1000, 1.2, 1.2},
        {&CalcManager::GetRubyValue, &SavedData::Ruby, nullptr, 250, 3, 1.25},
        {&CalcManager::GetNewMapValueAtk, &SavedData::MagicArrayNum, nullptr, 50, 3, 1.1},
        {&CalcManager::GetNewMapValueHP, &SavedData::MagicArrayNum, nullptr, 50, 3, 1.1},
        {&CalcManager::GetKillMonsterValueAtk, nullptr, &SavedData::HkillNum, 50000, 3, 1.5},
        {&CalcManager::GetKillMonsterValueHP, nullptr, &SavedData::HkillNum, 50000, 3, 1.25},
    };
    for (const Case& c : cases) {
        if (c.counterInt) D().*c.counterInt = static_cast<int>(c.counter);
        if (c.counterDouble) D().*c.counterDouble = c.counter;
        // Turns the wanted item value back into a stored sum: 3 is stored as 200, which reads as 1
        // + 200 / 100.
        calc_.m_ItemValue[E::EP26] = (c.item - 1) * 100;  // EP26 reads 1 + s / 100
        EXPECT_DOUBLE_EQ((calc_.*c.get)(E::EP26), c.want) << c.counter << " " << c.item;
    }
}

TEST_F(CalcManagerTest, BuildingValuesAtTheirSavedLevel) {
    Building(2010001, 0);
    Building(2010007, 19);
    Building(2010003, 5);
    Building(2010004, 30);
    Item(7010015, 1);
    Item(7010020, 31);
    calc_.Calc(CalcType::Init);
    // Level 0 is a valid level with a value of its own, not the neutral 1.
    EXPECT_EQ(calc_.GetDivineSkillValue(2010001), 5);
    EXPECT_DOUBLE_EQ(calc_.GetDivineSkillValue(2010007), 0.2);
    EXPECT_DOUBLE_EQ(calc_.GetDivineSkillValue(2010003), 4.2);
    EXPECT_DOUBLE_EQ(calc_.GetDivineSkillValue(2010004), 0.8);
    // An id without a building reads as the neutral factor 1.
    EXPECT_EQ(calc_.GetDivineSkillValue(1234567), 1);

    Building(2020001, 1, 100);  // runs until t2, ahead of the clock
    EXPECT_DOUBLE_EQ(calc_.GetDivineSkillValue(2020001), 1.5);
    Building(2020001, 1, 0);  // t2 is now: over
    EXPECT_EQ(calc_.GetDivineSkillValue(2020001), 1);
    // With its saved entry gone the building falls back to 1, where level 19 gave 0.2 above.
    D().BuildingDatas.erase(2010007);
    EXPECT_EQ(calc_.GetDivineSkillValue(2010007), 1);
}

TEST_F(CalcManagerTest, HeroAttributesOfANewRecord) {
    EXPECT_EQ(Cur(1010000, A::HP), 0);  // nothing until the first recalculation
    calc_.Calc(CalcType::Init);
    EXPECT_EQ(Cur(1010000, A::HP), 4);
    EXPECT_EQ(Cur(1010000, A::ATK), 1);
    EXPECT_EQ(Cur(1010000, A::ASPEED), 5);
    EXPECT_EQ(Cur(1010000, A::LEVELUP), 3);
    EXPECT_EQ(Next(1010000, A::HP), 10);
    EXPECT_EQ(Next(1010000, A::ATK), 4);
    EXPECT_EQ(Next(1010000, A::LEVELUP), 14);
    // Unknown heroes give null and not an empty record, so callers must check the pointer.
    EXPECT_EQ(calc_.GetHeroAttributes(42), nullptr);
    EXPECT_EQ(calc_.GetHeroNextAttributes(42), nullptr);

    Item(7010042, 1);
    calc_.Calc(CalcType::ItemUpgrade);
    // The item's bonus divides the price: 60 / 1.02 is about 58.82, and the result is not floored
    // here. A level past the top row costs 0.
    EXPECT_DOUBLE_EQ(calc_.CalcHeroLeveUpCoin(1010002, 0), 60 / 1.02);
    EXPECT_EQ(calc_.CalcHeroLeveUpCoin(1010002, 13001), 0);
}

TEST_F(CalcManagerTest, WarriorAndTheSpecialHeroes) {
    Hero(1010000, 15);
    D().HeroDatas[1000004].l = 0;  // after a new world
    calc_.Calc(CalcType::Init);
    EXPECT_EQ(Cur(1010000, A::HP), 189);
    EXPECT_EQ(Cur(1010000, A::ATK), 79);
    EXPECT_EQ(Cur(1010000, A::ASPEED), 5);
    // The expected numbers are multiples of the warrior's 189 HP and 79 ATK: 567 is 3 times and
    // 6048 is 32 times the HP, while 395, 1185 and 474 are 5, 15 and 6 times the attack. The last
    // two heroes have a fixed HP of 1.
    const int specials[][3] = {{1000001, 567, 395}, {1000002, 6048, 1185}, {1000003, 1, 474}, {1000004, 1, 79}};
    for (auto [id, hp, atk] : specials) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Cur(id, A::HP), hp);
        EXPECT_EQ(Cur(id, A::ATK), atk);
        EXPECT_EQ(Cur(id, A::ASPEED), 5);
        EXPECT_EQ(Cur(id, A::MSPEED), Cur(1010000, A::MSPEED));
        EXPECT_EQ(Cur(id, A::LEVELUP), 1);
        for (A a : {A::HP, A::ATK, A::MSPEED, A::ASPEED, A::LEVELUP}) EXPECT_EQ(Next(id, a), 1);
        // Calc writes level 1 back into the record, which also repairs the level 0 set above for
        // 1000004.
        EXPECT_EQ(D().HeroDatas[id].l, 1);
    }

    // The warrior takes a share of the owned soldiers' attack.
    Hero(1010000, 1);
    Building(2010007, 10);
    Hero(1010002, 1);
    // DivineSkill rebuilds no bonus sums, but the hero attributes are still recomputed.
    calc_.Calc(CalcType::DivineSkill);
    EXPECT_EQ(Cur(1010000, A::ATK), 13);
}

TEST_F(CalcManagerTest, SoldierLevelsAtTheEdges) {
    // The tier bonus applies from level 1000: the next record of 999 has it, the current not.
    Item(7010011, 1);
    Hero(1010001, 999);
    calc_.Calc(CalcType::Init);
    double plainNext = 0;
    {
        // A second manager on the same saved record, with the item at level 0, supplies the values
        // without the tier bonus. The equal HP shows that level 999 itself gets nothing. The item
        // goes back to level 1 before the block ends, so calc_ carries on with the record it was
        // built from.
        CalcManager plain;
        plain.Init();
        Item(7010011, 0);
        plain.Calc(CalcType::Init);
        EXPECT_EQ(plain.GetHeroAttributes(1010001)->GetVal(A::HP), Cur(1010001, A::HP));
        plainNext = plain.GetHeroNextAttributes(1010001)->GetVal(A::HP);
        Item(7010011, 1);
    }
    // Without this check the next line would also pass if the bonus were a neutral 1.
    EXPECT_GT(calc_.GetItemValue(E::EP5), 1);
    EXPECT_EQ(Next(1010001, A::HP), std::floor(plainNext * calc_.GetItemValue(E::EP5)));

    // The top level has no next one; the current price is still the top row's.
    Hero(1010001, 13000);
    calc_.Calc(CalcType::HeroUpgrade);
    for (A a : {A::HP, A::ATK, A::MSPEED, A::ASPEED, A::LEVELUP}) EXPECT_EQ(Next(1010001, a), 0);
    EXPECT_EQ(Cur(1010001, A::LEVELUP), tables_->m_HeroLevelConfig.GetBaseLevel(1010001, 13000)->GetVal(A::LEVELUP));

    // A damaged level past the top leaves both records empty and must not wrap.
    Hero(1010001, INT_MAX);
    calc_.Calc(CalcType::HeroUpgrade);
    for (A a : {A::HP, A::ATK, A::LEVELUP}) {
        EXPECT_EQ(Cur(1010001, a), 0);
        EXPECT_EQ(Next(1010001, a), 0);
    }
}

TEST_F(CalcManagerTest, SummonIntervalsAndRubyCappedAttack) {
    Hero(1010001, 1);
    Building(2020001, 1, 100);
    Building(2010005, 3);
    calc_.Calc(CalcType::Init);
    // An exact comparison works because ASPEED is read rounded to two decimals. The warrior's
    // interval stays at 5 under the same buildings.
    EXPECT_EQ(Cur(1010001, A::ASPEED), 3.65);
    EXPECT_EQ(Cur(1010000, A::ASPEED), 5);

    // The ruby cap follows the balance, but the attributes only at the next recalculation.
    Hero(1010002, 15);
    Item(7010075, 16);
    calc_.Calc(CalcType::ItemUpgrade);
    EXPECT_EQ(Cur(1010002, A::ATK), 485);
    // Thirty rubies allow a factor of 1.03, and 485 * 1.03 = 499.55 is floored to 499. Until
    // ReRuby runs, the stored attack remains 485.
    D().Ruby = 30;
    EXPECT_EQ(Cur(1010002, A::ATK), 485);
    calc_.Calc(CalcType::ReRuby);
    EXPECT_EQ(Cur(1010002, A::ATK), 499);
}

TEST_F(CalcManagerTest, WithoutARecordNothingChanges) {
    Hero(1010000, 15);
    calc_.Calc(CalcType::Init);
    // The pointer is kept to show that later Calc calls neither replace nor clear the hero's
    // record, so a holder of it may go on using it.
    Attributes* w = calc_.GetHeroAttributes(1010000);
    user_.m_SData.reset();
    for (int t = 0; t <= 7; ++t) calc_.Calc(static_cast<CalcType>(t));
    // The manager has to cope with two separate gaps: a control without a record, as in the loop
    // above, and no control at all. In both the old attributes stay and the live values read as 1.
    UserControl::Instance = nullptr;
    calc_.Calc(CalcType::Init);
    EXPECT_EQ(w, calc_.GetHeroAttributes(1010000));  // records kept in place
    EXPECT_EQ(w->GetVal(A::HP), 189);
    EXPECT_EQ(calc_.GetDivineSkillValue(2010001), 1);
    EXPECT_EQ(calc_.GetGoldenIngotValue(E::EP25), 1);
}

}  // namespace
