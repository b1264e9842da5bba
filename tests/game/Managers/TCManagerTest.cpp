// The training camps: which trigger rolls which camp, the unlock roll, the opening price and
// payment, ending a camp, and a camp the table does not know.
#include <cmath>
#include <limits>

#include "Controls/DungeonLinks.h"
#include "game/TCView/CampFixture.h"

namespace {

using TCManagerTest = CampFixture;

// The camp of each last digit of a layer; 0 and 5 have none.
constexpr int kCampOfDigit[10] = {0, 10007, 10002, 10004, 10006, 0, 10005, 10001, 10008, 10003};

// The expected count comes from the last digit alone: layer 17 has digit 7, which maps to 10001,
// so a draw is due only while 10001 is open. Camps 10009 and 10010 stand for no digit, so no layer
// may roll them. Digits 0 and 5 map to 0, the value of "no camp open", hence the extra `open !=
// 0`. The unqueued draw is 100, which unlocks nothing, so the record stays the same through the
// loops.
TEST_F(TCManagerTest, ALayerRollsOnlyTheOpenCampOfItsLastDigit) {
    for (int open : {0, 10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008, 10009, 10010}) {
        Data().TCID = open;
        for (int layer = 0; layer <= 21; ++layer) {
            SCOPED_TRACE("camp " + std::to_string(open) + " layer " + std::to_string(layer));
            random_->floatDraws = 0;
            Camps().EnterLayer(layer);
            EXPECT_EQ(random_->floatDraws, open != 0 && kCampOfDigit[layer % 10] == open ? 1 : 0);
        }
    }
    // The cases a player meets first.
    struct Case {
        int open, layer, draws;
    };
    for (Case c : {Case{10001, 17, 1}, Case{10007, 21, 1}, Case{10002, 2, 1}, Case{10003, 9, 1},
                   Case{10001, 15, 0}, Case{10001, 20, 0}}) {
        Data().TCID = c.open;
        random_->floatDraws = 0;
        Camps().EnterLayer(c.layer);
        EXPECT_EQ(random_->floatDraws, c.draws) << c.open << " " << c.layer;
    }
    // Every hero passing rolls on its own.
    Data().TCID = 10001;
    random_->floatDraws = 0;
    // Layer 7 belongs to the open camp 10001, so ten calls must give ten draws; a roll remembered
    // per layer would stop at one.
    for (int hero = 0; hero < 10; ++hero) Camps().EnterLayer(7);
    EXPECT_EQ(random_->floatDraws, 10);
}

TEST_F(TCManagerTest, KillsRollTheirCampThroughTheDungeon) {
    struct Case {
        int open, camp, draws;
    };
    // The two kill camps are told apart by the id passed in: with 10009 open, a call for 10010
    // draws nothing.
    for (Case c : {Case{10009, 10009, 1}, Case{10010, 10010, 1}, Case{10009, 10010, 0}, Case{0, 10009, 0},
                   Case{0, 10010, 0}}) {
        Data().TCID = c.open;
        random_->floatDraws = 0;
        DungeonLinks::CheckBuff(c.camp);
        EXPECT_EQ(random_->floatDraws, c.draws) << c.open << " " << c.camp;
    }
    Data().TCID = 0;
    random_->floatDraws = 0;
    // Layer 17 would roll camp 10001, but with TCID 0 the static entry point must not draw at all.
    DungeonLinks::TCEnterLayer(17);
    EXPECT_EQ(random_->floatDraws, 0);
    Data().TCID = 10001;
    DungeonLinks::TCEnterLayer(17);
    EXPECT_EQ(random_->floatDraws, 1);
}

TEST_F(TCManagerTest, ADrawOfOneOrLessUnlocksARandomLockedBond) {
    Data().TCID = 10001;
    Data().FetterDatas[9010001] = InfoState::U;
    Data().FetterDatas[9010003] = InfoState::U;
    // Just above the limit of 1, so the roll fails before a bond is picked: no integer draw and no
    // alert.
    random_->floats = {1.01f};
    EXPECT_FALSE(Camps().m_TC10001.CheckBuff());
    EXPECT_EQ(random_->intDraws, 0);
    EXPECT_TRUE(AlertTexts().empty());

    // Locked: 9010002, 9010004, 9010005, 9010006, 9010007; the third is drawn.
    random_->floats = {1.0f};
    // The pick is a zero-based index into the locked bonds, so 2 gives 9010005; counting all seven
    // bonds instead would give 9010003, which is already held.
    random_->ints = {2};
    const int runs = user_->m_CalcRuns;
    EXPECT_TRUE(Camps().m_TC10001.CheckBuff());
    EXPECT_EQ(Data().FetterDatas[9010005], InfoState::U);
    EXPECT_EQ(Data().FetterDatas[9010002], InfoState::N);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"训练营解锁双生樱桃"});
    // An unlock only schedules the recalculation. The run counter must stand still here and rise
    // by one once about 0.15 s of frames have passed.
    EXPECT_NE(user_->m_PendingCalc, 0);
    EXPECT_EQ(user_->m_CalcRuns, runs);
    Tick(0.15f);
    EXPECT_EQ(user_->m_CalcRuns, runs + 1);

    // All seven held: the draw is spent, nothing is picked.
    for (int id : Camps().m_TC10001.Info.fetters) Data().FetterDatas[id] = InfoState::B;
    // One bond is unlocked and the other six are bought, so both states have to count as held.
    Data().FetterDatas[9010002] = InfoState::U;
    random_->floatDraws = random_->intDraws = 0;
    // 0.5 would win the roll, so the false result can only come from having nothing left to
    // unlock.
    random_->floats = {0.5f};
    EXPECT_FALSE(Camps().m_TC10001.CheckBuff());
    EXPECT_EQ(random_->floatDraws, 1);
    EXPECT_EQ(random_->intDraws, 0);
}

TEST_F(TCManagerTest, TheCampsAreMadeInOrderWithTheirBonds) {
    TCCamp* camps[] = {&Camps().m_TC10001, &Camps().m_TC10002, &Camps().m_TC10003, &Camps().m_TC10004,
                       &Camps().m_TC10005, &Camps().m_TC10006, &Camps().m_TC10007, &Camps().m_TC10008,
                       &Camps().m_TC10009, &Camps().m_TC10010};
    // Pointers are compared, so GetCamp must hand out the manager's own member and not a copy of
    // it.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(camps[i]->tcid, 10001 + i);
        EXPECT_EQ(camps[i]->TagetID, 0);
        EXPECT_EQ(camps[i]->m_Upgrade.size(), 7u);
        EXPECT_EQ(Camps().GetCamp(10001 + i), camps[i]);
    }
    // Seven consecutive ids per camp from 9010001 would put 9010029 here. The first entry is
    // 9010033, so bond ids cannot be worked out from the camp number.
    EXPECT_EQ(Camps().m_TC10005.m_Upgrade.begin()->first, 9010033);
    EXPECT_EQ(Camps().GetCamp(10011), nullptr);
}

TEST_F(TCManagerTest, AnUnknownCampKeepsAnEmptyRow) {
    // The lookup gives null for it; the camp keeps its empty row and has no bonds to roll.
    TCCamp unknown(10011, 0);
    EXPECT_TRUE(unknown.Info.fetters.empty());
    EXPECT_TRUE(unknown.m_Upgrade.empty());
    Data().TCID = 10011;
    // TCID names this camp and 0 is a winning draw, so neither a closed camp nor a lost roll
    // explains the refusal.
    random_->floats = {0.0f};
    EXPECT_FALSE(unknown.CheckBuff());
    EXPECT_EQ(random_->intDraws, 0);
    TC none(0, 0);
    EXPECT_TRUE(none.Info.fetters.empty());
}

TEST_F(TCManagerTest, TheOpeningPriceFollowsTheDeepestLayer) {
    struct Case {
        int maxLayer;
        double price;
    };
    // Layers 0 and 1 cost the same. The same camp object is asked each time, so the price has to
    // follow MaxLayer at the moment of the call.
    for (Case c : {Case{0, 11}, Case{1, 11}, Case{2, 31}, Case{11, 3541}}) {
        Data().MaxLayer = c.maxLayer;
        EXPECT_EQ(Camps().m_TC10001.GetOpenCoin(), c.price) << c.maxLayer;
    }
}

TEST_F(TCManagerTest, OpeningPaysTheExactPriceAndEndingGivesNothingBack) {
    TCCamp& a = Camps().m_TC10001;
    Data().MaxLayer = 11;
    // One coin short of the 3541 asked at layer 11. The refusal is silent and leaves both the
    // balance and TCID alone.
    Data().GoldenCoin = 3540;
    EXPECT_FALSE(a.BuySeason(a.tcid, a.GetOpenCoin()));
    EXPECT_EQ(Data().TCID, 0);
    EXPECT_EQ(Data().GoldenCoin, 3540);
    EXPECT_TRUE(AlertTexts().empty());

    // A damaged balance opens nothing.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        // NaN makes every ordered comparison false, so a test for "too little" alone would let it
        // through. Infinity covers any price and stays infinite after paying.
        Data().GoldenCoin = bad;
        EXPECT_FALSE(a.BuySeason(a.tcid, a.GetOpenCoin()));
        EXPECT_EQ(Data().TCID, 0);
    }

    // Exactly two openings: the first leaves 3541, the second 0. Opening camp 10002 replaces 10001
    // without a refund.
    Data().GoldenCoin = 3541 * 2;
    EXPECT_TRUE(a.BuySeason(a.tcid, a.GetOpenCoin()));
    EXPECT_EQ(Data().TCID, 10001);
    EXPECT_TRUE(a.IsOpen());
    EXPECT_EQ(Data().GoldenCoin, 3541);
    TCCamp& b = Camps().m_TC10002;
    EXPECT_TRUE(b.BuySeason(b.tcid, b.GetOpenCoin()));
    EXPECT_EQ(Data().TCID, 10002);
    EXPECT_FALSE(a.IsOpen());
    EXPECT_EQ(Data().GoldenCoin, 0);

    Data().FetterDatas[9010008] = InfoState::U;
    a.Closed();  // whichever camp is open ends
    EXPECT_EQ(Data().TCID, 0);
    EXPECT_EQ(Data().GoldenCoin, 0);
    // Ending a camp clears TCID but takes no unlocked bond away.
    EXPECT_EQ(Data().FetterDatas[9010008], InfoState::U);
}

}  // namespace
