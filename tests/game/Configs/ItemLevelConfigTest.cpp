// Item levels (sizes, segment rules, telling rows, unknown keys), the substitute draw by its
// chances, and the drop vetting rule by rule with scripted draws and over many seeded draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "Configs/ItemConfig.h"
#include "Configs/ItemLevelConfig.h"
#include "Controls/UserControl.h"
#include "platform/services/Random.h"

namespace {

// The tests check the item level table row by row, then the two draws built on it: GetItemDefs,
// which turns a roll into a substitute item, and CheckDorpItem, which keeps a drawn item, swaps
// it, replaces it by a substitute or answers with a fraction. The level and item tables are built
// on first use and shared read-only by the tests. The drop rules read the player through
// UserControl::Instance and their rolls through platform::Random, so a fixture installs both
// before a test body and clears them afterwards. Scripted rolls pin exact thresholds, and seeded
// rolls then cover many combinations.
const ItemLevelConfig& Levels() {
    static const ItemLevelConfig t = [] {
        ItemLevelConfig c;
        c.Init();
        return c;
    }();
    return t;
}

const ItemConfig& Items() {
    static ItemConfig t;
    // The comma expression drops whatever Init returns and yields true, so initialising this
    // static runs Init on the first call and skips it on later ones.
    static const bool built = (t.Init(), true);
    (void)built;
    return t;
}

// A player state with a save record, and a scripted random source; both undone afterwards.
class ItemDropTest : public ::testing::Test {
protected:
    // The save record must exist before a test body runs, since sd() dereferences it unchecked.
    // The fixture keeps its own pointer to the random source so that tests can queue rolls and see
    // how many are left.
    void SetUp() override {
        uc.m_SData = std::make_unique<SavedData>();
        UserControl::Instance = &uc;
        script = std::make_shared<platform::ScriptedRandom>();
        platform::Random::SetSource(script);
    }
    // Both globals outlive the fixture. Left set, Instance would point at a destroyed member and
    // the next test would draw from this test's script.
    void TearDown() override {
        platform::Random::SetSource(nullptr);
        UserControl::Instance = nullptr;
    }
    SavedData& sd() { return *uc.m_SData; }
    void SetLevel(int id, int l) { sd().ItemDatas[id].l = l; }

    UserControl uc;
    std::shared_ptr<platform::ScriptedRandom> script;
};

}  // namespace

TEST(ItemLevelConfigTest, SizesAndLevelsWithoutGaps) {
    const ItemLevelConfig& t = Levels();
    EXPECT_EQ(t.m_ItemLevel.size(), 73u);
    size_t total = 0;
    for (const auto& [id, levels] : t.m_ItemLevel) {
        SCOPED_TRACE(id);
        total += levels.size();
        EXPECT_NE(Items().GetItemInfos(id), nullptr);  // the same 73 items as the item table
        // Levels must run 1, 2, 3 and so on without a hole, and the post-increment moves the
        // expectation on with each row. The row checks are ASSERTs, so the first bad row ends the
        // test instead of flooding the log from a table of 227132 rows.
        int expectLv = 1;
        for (const auto& [lv, info] : levels) {
            ASSERT_EQ(lv, expectLv++);
            ASSERT_NE(info.effectType, EffectType::Empty);
            // Comparing two booleans checks both directions: 7010065 must have a second effect on
            // every level, and no other item may have one.
            ASSERT_EQ(info.effectType2 != EffectType::Empty, id == 7010065);
            if (info.effectType2 == EffectType::Empty) {
                ASSERT_EQ(info.val2, 0);
            }
        }
    }
    EXPECT_EQ(total, 227132u);
}

TEST(ItemLevelConfigTest, MaximumLevels) {
    // The last four rows expect 0: an item without levels must answer the same as an id of 0 or a
    // negative one, with no separate error value.
    const std::pair<int, int> rows[] = {
        {7010004, 49999}, {7010001, 39999}, {7010000, 4},    {7010038, 14999}, {7010065, 9999},
        {7010066, 1499},  {7010079, 901},   {7010081, 800},  {7010020, 31},    {7010057, 26},
        {7010063, 30},    {7010046, 76},    {7010045, 1999}, {7010073, 5},     {7010058, 201},
        {7010007, 0},     {7010064, 0},     {0, 0},          {-5, 0},
    };
    for (const auto& [id, max] : rows) EXPECT_EQ(Levels().GetMaxLevel(id), max) << id;
}

TEST(ItemLevelConfigTest, TellingRowsAndSegmentEdges) {
    struct Row {
        int id;
        int lv;
        EffectType type;
        double val;
    };
    // Pairs of neighbouring levels pin the segment edges. For 7010001, level 10 gives 2.5 * 100 +
    // 17.5 * 10 = 425, and the same formula still holds at level 96. At 97 it would give 25220, so
    // the expected 25171.5 shows that the next segment has taken over.
    const Row rows[] = {
        {7010001, 10, EffectType::EP1, 425},
        {7010001, 96, EffectType::EP1, 2.5 * 96 * 96 + 17.5 * 96},
        {7010001, 97, EffectType::EP1, 25171.5},
        {7010000, 1, EffectType::EP35, 10},
        {7010000, 3, EffectType::EP35, 90},
        {7010000, 4, EffectType::EP35, 120},
        {7010079, 201, EffectType::EP46, 60.5},
        {7010079, 901, EffectType::EP46, 601},
        {7010003, 15, EffectType::EP1, 27775},
        {7010006, 2467, EffectType::EP2, 0.875 * 2467 * 2467 + 431.125 * 2467 + 3620282.75},
        {7010041, 46, EffectType::EP21, 60.5},
        {7010042, 46, EffectType::EP22, 65.5},
        {7010041, 115, EffectType::EP21, 90},
        {7010045, 1, EffectType::EV12, 40},
        {7010045, 10, EffectType::EV12, 4480},
        {7010020, 2, EffectType::EP12, 0.21},
        {7010020, 31, EffectType::EP12, 0.5},
        {7010063, 6, EffectType::EP33, 10.4},
        {7010057, 26, EffectType::EP32, 3},
        {7010035, 21, EffectType::EP15, 41},
        {7010048, 12, EffectType::EV13, 12},
        {7010046, 76, EffectType::S001, 76},
        {7010039, 500, EffectType::EP19, 510},
        {7010084, 20, EffectType::EP51, 0.2},
        {7010066, 1000, EffectType::EV18, 300.6},
        {7010085, 11, EffectType::EP55, 1.2000000000000002},
        {7010080, 9, EffectType::EP47, 198},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.id << " L" << r.lv);
        const ItemLevelInfo* info = Levels().GetItemLevel(r.id, r.lv);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->effectType, r.type);
        // DOUBLE_EQ allows a few units in the last place, because the expected expressions may
        // round differently from the order of operations used by the table.
        EXPECT_DOUBLE_EQ(info->val, r.val);
        EXPECT_EQ(info->effectType2, EffectType::Empty);
    }
    // This item carries two effects per level. Level 1 gives 1 + 39 = 40 and 5; level 9999 follows
    // the same rule, L * L + 39 L for the first value and 5 L for the second, which makes 49995.
    const ItemLevelInfo* gift = Levels().GetItemLevel(7010065, 1);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->effectType, EffectType::EV17);
    EXPECT_EQ(gift->val, 40);
    EXPECT_EQ(gift->effectType2, EffectType::EP2);
    EXPECT_EQ(gift->val2, 5);
    const ItemLevelInfo* top = Levels().GetItemLevel(7010065, 9999);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->val, 9999.0 * 9999 + 39 * 9999);
    EXPECT_EQ(top->val2, 49995);
}

TEST(ItemLevelConfigTest, UnknownItemOrLevelGivesNull) {
    // The keys sit just outside the valid ranges: 7010004 ends at 49999 and 7010000 at 4, and
    // levels start at 1, so 0 and -1 miss as well.
    const std::pair<int, int> keys[] = {{7010007, 1}, {7010004, 0}, {7010004, 50000}, {7010000, 5},
                                        {7010000, -1}, {0, 1}};
    for (const auto& [id, lv] : keys) EXPECT_EQ(Levels().GetItemLevel(id, lv), nullptr) << id << " " << lv;
}

TEST(ItemLevelConfigTest, ValueRule) {
    using E = EffectType;
    // The level is the second argument, followed by the kind, the fixed value and the coefficients
    // a, b and c. An Empty kind wins over everything, so the fixed 12 is ignored here.
    EXPECT_EQ(ItemLevelConfig::GetVal(1, 5, E::Empty, "12", "1", "1", "1"), 0);
    // A non-zero fixed value beats the coefficients, which would have given 25 + 5 + 1 = 31.
    EXPECT_EQ(ItemLevelConfig::GetVal(1, 5, E::EP1, "12.5", "1", "1", "1"), 12.5);  // fixed value
    // An empty coefficient voids the whole value. If it merely counted as zero, the result would
    // be 25 + 1 = 26.
    EXPECT_EQ(ItemLevelConfig::GetVal(1, 5, E::EP1, "0", "1", "", "1"), 0);         // a missing coefficient
    // With L = 5 this is 2 * 25 + 3 * 5 - 4 = 61.
    EXPECT_EQ(ItemLevelConfig::GetVal(1, 5, E::EP1, "0", "2", "3", "-4"), 61);      // c + ((a L) L + b L)
    // The order of the products shows in the last digit: (0.1 * 3) * 3 is 0.9000000000000001,
    // while 0.1 * 9 is 0.9. The comparison is exact, so regrouping the formula would fail here.
    EXPECT_EQ(ItemLevelConfig::GetVal(1, 3, E::EP1, "0", "0.1", "0", "0"), (0.1 * 3) * 3);
}

TEST(ItemLevelConfigTest, SubstituteTableInOrder) {
    // The numbers are cumulative upper bounds, not single chances: 7010004 takes rolls 1 to 37 and
    // 7010001 takes 38 to 60, a chance of 23 in 100. The order therefore matters, and the last
    // bound has to be 100 for every roll to find a row.
    const std::pair<int, int> rows[] = {{7010004, 37}, {7010001, 60}, {7010016, 65}, {7010017, 70},
                                        {7010018, 73}, {7010019, 76}, {7010028, 81}, {7010038, 86},
                                        {7010040, 87}, {7010005, 92}, {7010002, 97}, {7010045, 98},
                                        {7010039, 99}, {7010079, 100}};
    // The size is asserted first because the loop below indexes rows by position and would run
    // past the array if the table were longer.
    ASSERT_EQ(Levels().m_ItemDefs.size(), std::size(rows));
    size_t i = 0;
    for (const auto& [id, percent] : Levels().m_ItemDefs) {
        EXPECT_EQ(id, rows[i].first);
        EXPECT_EQ(percent, rows[i].second);
        ++i;
    }
}

TEST_F(ItemDropTest, SubstituteDrawByRoll) {
    // The rolls sit on both sides of the bounds. 87 still belongs to 7010040, whose bound is 87,
    // and 88 falls to 7010005, so a roll equal to a bound stays with that row.
    const std::pair<int, int> rolls[] = {{1, 7010004},  {37, 7010004}, {38, 7010001}, {60, 7010001},
                                         {61, 7010016}, {87, 7010040}, {88, 7010005}, {99, 7010039},
                                         {100, 7010079}};
    for (const auto& [r, id] : rolls) {
        script->ints = {r};
        EXPECT_EQ(Levels().GetItemDefs(), id) << r;
        // An empty queue proves that the draw used up its roll.
        EXPECT_TRUE(script->ints.empty());
    }
}

TEST(ItemLevelConfigDraw, SubstituteFrequenciesFollowTheChances) {
    // The fixed seed makes the sample repeat, so a failure here can be reproduced.
    platform::Random::Seed(20240607);
    const int n = 200000;
    std::map<int, int> counts;
    for (int i = 0; i < n; ++i) ++counts[Levels().GetItemDefs()];
    int prev = 0;
    for (const auto& [id, percent] : Levels().m_ItemDefs) {
        // Subtracting the previous bound turns the cumulative table back into single chances, for
        // example (60 - 37) / 100 = 0.23 for 7010001.
        const double p = (percent - prev) / 100.0;
        prev = percent;
        // The tolerance is five binomial standard deviations. For a chance of 0.37 that is 74000
        // expected draws and a sigma near 216, so about 1080 either way; a 1 percent row expects
        // 2000 and may differ by about 222.
        const double sigma = std::sqrt(n * p * (1 - p));
        EXPECT_NEAR(counts[id], n * p, 5 * sigma) << id;
        // Counted rows are removed so that whatever remains afterwards must be an id the table
        // does not list.
        counts.erase(id);
    }
    EXPECT_TRUE(counts.empty());  // nothing outside the table
}

namespace {

constexpr int kSubRoll = 99;         // the substitute roll queued for every re-roll
// Has to match the table row that kSubRoll lands on: 99 is the bound of 7010039. Change one and
// the other must follow. Ids of this size are below 2^24, so a float holds them exactly.
constexpr float kSub = 7010039.0f;  // what that roll draws
constexpr int kNoEntry = -1;

// One row is a player state, a layer and a roll with the outcome they must give. The fields with
// defaults come last so that most rows can leave them out.
struct VetCase {
    int item;
    int h;  // saved level of the drawn item, kNoEntry for none
    int layer;
    int a;  // the vetting roll
    // Either an item id stored as a float or a fraction such as 0.5, 0.7 or 0.94, which the caller
    // can tell apart because ids are in the millions.
    float expected;
    int subs;  // substitute draws taken
    std::vector<std::pair<int, int>> levels = {};  // other saved levels the rule reads
    int worlds = 0;
    int claimed = 0;
};

float F(int id) { return static_cast<float>(id); }

}  // namespace

TEST_F(ItemDropTest, VettingRuleByRule) {
    // Most rows come in pairs that differ in one input, so that each threshold is hit from both
    // sides. For 7010035 at level 6, layer 600 with roll 90 keeps the item, while roll 83 or layer
    // 500 draws a substitute. For 7010004 at level 400, a level of 259 for 7010045 gives 0.6475
    // and swaps to that item, while 260 passes on to the next rule. When a threshold moves, both
    // rows of its pair need a new look.
    const VetCase cases[] = {
        // Gates of the monster-weakening and price items.
        {7010035, 6, 500, 90, kSub, 1},
        {7010035, 6, 600, 90, F(7010035), 0},
        {7010035, 6, 600, 83, kSub, 1},
        {7010035, 3, 330, 90, kSub, 1},
        {7010041, 12, 800, 95, F(7010041), 0},
        {7010041, 13, 800, 95, kSub, 1},
        {7010041, 3, 300, 95, kSub, 1},
        {7010041, 3, 400, 95, F(7010041), 0},
        // The gift item always sends the caller to half the pool; at its top level a substitute.
        {7010065, 0, 50, 0, 0.5f, 0},
        {7010065, 9998, 777, 50, 0.5f, 0},
        {7010065, 9999, 100, 50, kSub, 1},
        // At the top level a substitute replaces even a fraction.
        {7010049, 9999, 100, 50, kSub, 1},
        // Coin minting: only after a new world; mostly a pointer to the pool.
        {7010045, 0, 100, 90, kSub, 1},
        {7010045, 0, 100, 81, 0.94f, 0, {}, 1},
        {7010045, 0, 100, 80, F(7010045), 0, {}, 1},
        {7010045, 0, 550, 0, 0.94f, 0, {}, 1},
        {7010045, 0, 120, 0, 0.94f, 0, {}, 1},
        // Warrior gear: the quotient is single precision (260 / 400 equals 0.65f, not below).
        {7010004, 400, 60, 0, F(7010045), 0, {{7010045, 259}}},
        {7010004, 400, 550, 26, F(7010005), 0, {{7010045, 260}, {7010001, 400}}},
        {7010004, 400, 550, 25, 0.7f, 0, {{7010045, 260}, {7010001, 400}}},
        {7010004, 400, 500, 25, F(7010004), 0, {{7010045, 260}, {7010001, 400}}},
        {7010004, 10, 100, 45, F(7010001), 0, {{7010001, 4}}},
        {7010004, 10, 100, 46, F(7010004), 0, {{7010001, 4}}},
        {7010004, 10, 100, 0, F(7010004), 0, {{7010001, 5}}},
        {7010001, 0, 550, 26, F(7010002), 0},
        {7010001, 0, 550, 25, 0.7f, 0},
        {7010001, 0, 501, 25, F(7010001), 0},
        {7010001, 400, 60, 99, F(7010045), 0, {{7010045, 100}}},
        {7010003, 0, 599, 51, F(7010005), 0},
        {7010003, 0, 599, 50, F(7010002), 0},
        {7010006, 0, 600, 0, F(7010006), 0},
        // Boots and wings.
        {7010009, 9, 51, 0, F(7010009), 0},
        {7010009, 10, 550, 84, F(7010009), 0},
        {7010009, 10, 500, 84, kSub, 1},
        {7010069, 10, 550, 85, kSub, 1},
        {7010069, 10, 550, 86, F(7010069), 0},
        // Deep soldier gear.
        {7010011, 0, 350, 84, F(7010011), 0},
        {7010011, 0, 300, 84, kSub, 1},
        {7010013, 1, 450, 84, kSub, 1},
        {7010014, 1, 500, 84, F(7010014), 0},
        {7010012, 2, 50, 84, F(7010012), 0},
        {7010012, 2, 50, 83, kSub, 1},
        {7010020, 0, 249, 0, F(7010001), 0},
        {7010020, 0, 250, 0, F(7010020), 0},
        {7010023, 0, 209, 0, F(7010023), 0},
        {7010033, 0, 210, 70, kSub, 1},
        {7010031, 0, 210, 71, F(7010031), 0},
        {7010044, 20, 1000, 85, kSub, 1},
        {7010044, 20, 1000, 86, F(7010044), 0},
        {7010044, 0, 250, 84, F(7010044), 0},
        {7010044, 0, 200, 84, kSub, 1},
        {7010044, 6, 650, 84, kSub, 1},
        {7010044, 6, 700, 84, F(7010044), 0},
        {7010046, 0, 51, 0, F(7010046), 0},
        {7010046, 5, 169, 0, kSub, 1},
        {7010046, 5, 170, 0, F(7010046), 0},
        {7010046, 70, 709, 0, kSub, 1},
        {7010048, 7, 1200, 90, F(7010048), 0},
        {7010048, 7, 1150, 90, kSub, 1},
        {7010048, 0, 100, 90, kSub, 1},
        {7010048, 0, 150, 90, F(7010048), 0},
        {7010049, 0, 150, 50, F(7010049), 0, {{7010048, 3}}},
        {7010049, 0, 100, 96, 0.7f, 0, {{7010048, 3}}},
        {7010049, 0, 100, 97, F(7010049), 0, {{7010048, 3}}},
        {7010049, 0, 150, 99, 0.7f, 0, {{7010048, 2}}},
        {7010057, 10, 1500, 50, 0.94f, 0},
        {7010057, 10, 1500, 51, F(7010057), 0},
        {7010057, 10, 1400, 0, F(7010057), 0},
        {7010057, 9, 1400, 0, kSub, 1},
        {7010057, 9, 1450, 0, kSub, 1},
        {7010058, 16, 1200, 50, 0.94f, 0},
        {7010058, 15, 1100, 99, kSub, 1},
        {7010063, 0, 160, 0, F(7010063), 0},
        {7010063, 24, 1100, 30, kSub, 1},
        {7010063, 24, 1100, 31, F(7010063), 0},
        {7010063, 23, 1100, 0, F(7010063), 0},
        {7010063, 1, 234, 99, kSub, 1},
        {7010071, 15, 500, 30, kSub, 1},
        {7010071, 14, 500, 30, F(7010071), 0},
        {7010073, 4, 600, 50, 0.94f, 0},
        {7010073, 4, 600, 51, F(7010073), 0},
        {7010073, 4, 650, 99, 0.94f, 0},
        {7010073, 0, 200, 0, F(7010073), 0},
        {7010073, 0, 100, 99, 0.94f, 0},
        {7010074, 0, 249, 0, kSub, 1},
        {7010074, 0, 250, 0, F(7010074), 0},
        // Layer stones: the double comparisons, equality keeps.
        {7010079, 250, 375, 0, F(7010079), 0},
        {7010079, 250, 374, 0, kSub, 1},
        {7010079, 500, 700, 0, F(7010079), 0},
        {7010079, 500, 699, 0, kSub, 1},
        {7010079, 150, 249, 0, kSub, 1},
        {7010079, 150, 250, 0, F(7010079), 0},
        {7010079, 701, 901, 0, kSub, 1},
        {7010079, 701, 902, 0, F(7010079), 0},
        {7010081, 150, 299, 0, kSub, 1},
        {7010081, 150, 300, 0, F(7010081), 0},
        // Achievement books.
        {7010080, 0, 300, 0, F(7010080), 0, {}, 0, 5},
        {7010080, 0, 300, 0, kSub, 1, {}, 0, 4},
        {7010080, 0, 299, 0, kSub, 1, {}, 0, 99},
        {7010082, 1, 500, 0, F(7010082), 0, {}, 0, 10},
        {7010082, 1, 500, 0, kSub, 1, {}, 0, 9},
        {7010083, 1, 185, 0, kSub, 1},
        {7010083, 1, 186, 0, F(7010083), 0},
        {7010085, 0, 300, 0, kSub, 1, {{7010083, 1}}},
        {7010085, 0, 300, 0, F(7010085), 0, {{7010083, 2}}},
        {7010085, 0, 299, 0, kSub, 1, {{7010083, 2}}},
        {7010085, 1, 300, 0, kSub, 1, {{7010083, 2}}},
        {7010051, 0, 141, 0, F(7010051), 0},
        {7010051, 1, 281, 0, kSub, 1},
        {7010051, 1, 300, 0, F(7010051), 0},
        {7010084, 0, 250, 0, F(7010084), 0},
        {7010084, 0, 200, 0, kSub, 1},
        // No rule; no levels; no save entry (reads as level 0).
        {7010016, 0, 57, 0, F(7010016), 0},
        {7010007, 0, 100, 0, kSub, 1},
        {7010016, kNoEntry, 57, 0, F(7010016), 0},
    };
    for (const VetCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " h" << c.h << " L" << c.layer << " a" << c.a);
        *uc.m_SData = SavedData();
        // The record was just reset, so skipping the call leaves the item without any entry, which
        // is a different state from an entry with level 0.
        if (c.h != kNoEntry) SetLevel(c.item, c.h);
        for (const auto& [id, l] : c.levels) SetLevel(id, l);
        sd().MagicArrayNum = c.worlds;
        auto& achievements = sd().AchievementDatas[UnlockType::HMaxLayer];
        // Up to 99 claimed entries are used, ending at 8010098, so they never overwrite the
        // unclaimed 8019999 added below.
        for (int i = 0; i < c.claimed; ++i) achievements[8010000 + i].T = RewardType::E;
        achievements[8019999].T = RewardType::GC;  // unclaimed: not counted
        // The vetting roll goes first because CheckDorpItem takes it before any substitute roll.
        // Three spare rolls follow, so an extra draw shows up as a wrong count.
        script->ints = {c.a, kSubRoll, kSubRoll, kSubRoll};
        EXPECT_EQ(Levels().CheckDorpItem(c.item, c.layer), c.expected);
        // A kept item leaves 3 rolls and one substitute leaves 2. This also holds for items at
        // their top level or without levels, so the vetting roll is consumed even when its value
        // cannot matter.
        EXPECT_EQ(static_cast<int>(script->ints.size()), 3 - c.subs);  // one roll, then the substitutes
    }
}

TEST_F(ItemDropTest, VettingGivesOnlyWhatTheTablesAllow) {
    // SetUp installed the scripted source; it has to go before seeding, or the draws below would
    // come from its queue.
    platform::Random::SetSource(nullptr);
    platform::Random::Seed(99);
    const ItemLevelConfig& t = Levels();
    std::set<int> substitutes;
    for (const auto& [id, p] : t.m_ItemDefs) substitutes.insert(id);
    // Each listed item may answer with its own fraction and no other. The values are float
    // literals because the comparison below is exact.
    const std::map<int, float> fractionOf = {{7010001, 0.7f},  {7010004, 0.7f},  {7010049, 0.7f},
                                             {7010045, 0.94f}, {7010057, 0.94f}, {7010058, 0.94f},
                                             {7010073, 0.94f}, {7010065, 0.5f}};
    // Items that a rule may hand out directly in place of the drawn one, as when 7010020 at layer
    // 249 turns into 7010001.
    const std::set<int> swaps = {7010001, 7010002, 7010005, 7010045};
    std::vector<int> ids;
    for (const auto& [id, info] : Items().GetItemInfos()) ids.push_back(id);
    for (int i = 0; i < 40000; ++i) {
        const int item = ids[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(ids.size())))];
        const int max = t.GetMaxLevel(item);
        // One draw in three uses the top level, which random picks would seldom reach in tables of
        // up to 49999 levels. The rest stay within 0 to 60, or within the item's maximum if that
        // is lower.
        const int h = platform::Random::Range(0, 3) == 0 ? max : platform::Random::Range(0, std::min(max, 60) + 1);
        // One draw in four is a multiple of 50, from 50 to 1400, because many rules change exactly
        // there. The others fall anywhere from 50 to 1401.
        const int layer = platform::Random::Range(0, 4) == 0 ? 50 * platform::Random::Range(1, 29)
                                                             : platform::Random::Range(50, 1402);
        *uc.m_SData = SavedData();
        SetLevel(item, h);
        // These levels are read by the rules of other items. The drawn item is skipped so that its
        // level h is not overwritten.
        for (int other : {7010045, 7010001, 7010048, 7010083})
            if (other != item) SetLevel(other, platform::Random::Range(0, 500));
        sd().MagicArrayNum = platform::Random::Range(0, 3);
        const float r = t.CheckDorpItem(item, layer);
        SCOPED_TRACE(testing::Message() << item << " h" << h << " L" << layer << " -> " << r);
        // Ids are far above 1, so this test separates fractions from items.
        if (r <= 1) {
            auto f = fractionOf.find(item);
            ASSERT_TRUE(f != fractionOf.end() && f->second == r);
            // A fraction is allowed only below the top level; at the top a substitute must replace
            // it. Items without levels have h = max = 0 and so count as being at the top.
            ASSERT_LT(h, max);
        } else {
            const int id = static_cast<int>(r);
            // The round trip through int proves that the float holds a whole id.
            ASSERT_EQ(static_cast<float>(id), r);
            if (h >= max) {
                ASSERT_TRUE(substitutes.count(id));
            } else {
                ASSERT_TRUE(id == item || substitutes.count(id) || swaps.count(id));
            }
            ASSERT_NE(Items().GetItemInfos(id), nullptr);
        }
    }
}
