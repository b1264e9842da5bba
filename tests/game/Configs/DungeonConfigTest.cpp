// The tower table: its extent and row counts, the first fifty layers and the named rows further
// down, the monster pools, lookups of absent layers and rows, and the depth-scaled coin reward.
#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "Configs/GameConfig.h"
#include "Controls/UserControl.h"

namespace {

// Fills the table on first use and hands the same one to each caller, so the many rows are built
// once. It is returned as const because tests share it; those that add rows build their own
// DungeonConfig. The object is not deleted and lives until the process ends.
const DungeonConfig& Table() {
    static const DungeonConfig* t = [] {
        auto* d = new DungeonConfig;
        d->Init();
        return d;
    }();
    return *t;
}

// Reads a number text into the nearest double regardless of the locale, so it can be compared
// exactly with what the table parsed. A text that is not a number gives 0.
double Num(const std::string& text) {
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// What is expected of one early layer. The ids cover all its rows, but the three numbers belong to
// the last and weakest row, from which the stronger ones are derived.
struct FirstLayer {
    int layer;
    std::vector<int> ids;  // strongest first
    double hp, atk, coin;  // the base row
};

const FirstLayer kFirstFifty[] = {
    {1, {3010028}, 10, 2, 3},
    {2, {3010029}, 40, 8, 15},
    {3, {3010030}, 120, 25, 25},
    {4, {3010031}, 200, 40, 32},
    {5, {3010029, 3010028}, 500, 86, 40},
    {6, {3010032}, 600, 110, 65},
    {7, {3010028}, 700, 130, 86},
    {8, {3010033}, 900, 158, 118},
    {9, {3010030, 3010029}, 1200, 196, 160},
    {10, {3010030, 3010029, 3010028}, 2600, 429, 286},
    {11, {3010031}, 3010, 442, 317},
    {12, {3010032}, 3486, 524, 352},
    {13, {3010033}, 4037, 612, 391},
    {14, {3010028}, 4676, 719, 434},
    {15, {3010033, 3010032, 3010028}, 6827, 1191, 646},
    {16, {3010001}, 7906, 1298, 737},
    {17, {3010031}, 9156, 1473, 818},
    {18, {3010002}, 10603, 1638, 908},
    {19, {3010033, 3010029}, 12279, 1942, 1008},
    {20, {3010033, 3010032, 3010031}, 25967, 3746, 1919},
    {21, {3010001}, 30072, 3636, 2130},
    {22, {3010002}, 34825, 3623, 2365},
    {23, {3010003}, 40329, 3921, 2625},
    {24, {3010031}, 46703, 4536, 2914},
    {25, {3010003, 3010002, 3010032, 3010028}, 68193, 6309, 4410},
    {26, {3010004}, 78971, 5658, 4896},
    {27, {3010001}, 91453, 5878, 5435},
    {28, {3010005}, 105907, 6784, 6032},
    {29, {3010032, 3010030}, 122646, 7088, 6696},
    {30, {3010003, 3010002, 3010001}, 259359, 13042, 12696},
    {31, {3010004}, 300351, 12356, 14093},
    {32, {3010005}, 347822, 13149, 15643},
    {33, {3010033}, 402795, 13894, 17364},
    {34, {3010001}, 466457, 14568, 19274},
    {35, {3010005, 3010001, 3010031}, 681097, 22445, 29798},
    {36, {3010034}, 788745, 23451, 33075},
    {37, {3010004}, 913406, 25806, 36714},
    {38, {3010035}, 1057770, 29736, 40752},
    {39, {3010004, 3010029}, 1224951, 33243, 45235},
    {40, {3010005, 3010004, 3010003}, 2590404, 62921, 84007},
    {41, {3010034}, 2999817, 64525, 93247},
    {42, {3010035}, 3473938, 73340, 103505},
    {43, {3010036}, 4022994, 85647, 114890},
    {44, {3010037}, 4658828, 99411, 127528},
    {45, {3010035, 3010034, 3010004}, 6802589, 145854, 183180},
    {46, {3010036}, 7877738, 158848, 203330},
    {47, {3010036, 3010031}, 9122814, 182995, 225697},
    {48, {3010037, 3010001}, 10564675, 210819, 250523},
    {49, {3010035, 3010034, 3010002}, 12234422, 247416, 278081},
    {50, {3010037, 3010036, 3010005, 3010004}, 25872133, 577691, 553086},
};

}  // namespace

TEST(DungeonConfig, LayersAndRowCounts) {
    const DungeonConfig& t = Table();
    EXPECT_EQ(t.GetDungeonMaxLevel(), 1401);
    // Layers are expected to come out in ascending order from 1 without a gap.
    int expectLayer = 1, rows = 0;
    // Counts how many layers have a given number of rows.
    std::map<size_t, int> layersWith;
    for (const auto& [layer, list] : t.m_DungeonInfo) {
        EXPECT_EQ(layer, expectLayer++);
        layersWith[list.size()]++;
        rows += static_cast<int>(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i].idx, static_cast<int>(i));
            EXPECT_EQ(list[i].layerNum, layer);
            if (i > 0) {
                // Row 0 is the strongest and the last row is the base, so health must fall
                // strictly from row to row.
                EXPECT_GT(list[i - 1].hp, list[i].hp) << layer;
            }
        }
    }
    EXPECT_EQ(rows, 2832);
    // The counts agree with the totals: 493 + 466 + 387 + 29 + 26 is 1401 layers, and 493 + 932 +
    // 1161 + 116 + 130 is 2832 rows. The 26 layers with five rows are the multiples of 50 from 150
    // to 1400.
    EXPECT_EQ(layersWith, (std::map<size_t, int>{{1, 493}, {2, 466}, {3, 387}, {4, 29}, {5, 26}}));
    // Every multiple of 50 from 150 on has five rows, 25 past one four, a layer ending in 0 three.
    for (int layer = 150; layer <= 1400; layer += 50) {
        EXPECT_EQ(t.DungeonInfo(layer)->size(), 5u) << layer;
        // Covers 125, 175 and so on up to 1375, which makes 26 of the 29 layers with four rows.
        // The others are 25, 50 and 100.
        EXPECT_EQ(t.DungeonInfo(layer - 25)->size(), 4u) << layer - 25;
    }
    // At least three, not exactly three, because the multiples of 50 among these have four or five
    // rows.
    for (int layer = 10; layer <= 1400; layer += 10) EXPECT_GE(t.DungeonInfo(layer)->size(), 3u);
}

TEST(DungeonConfig, FirstFiftyLayers) {
    const DungeonConfig& t = Table();
    for (const FirstLayer& f : kFirstFifty) {
        const auto* rows = t.DungeonInfo(f.layer);
        ASSERT_NE(rows, nullptr);
        // Checked before the loop, which uses the expected ids to index the rows.
        ASSERT_EQ(rows->size(), f.ids.size()) << f.layer;
        for (size_t i = 0; i < f.ids.size(); ++i) EXPECT_EQ((*rows)[i].id, f.ids[i]) << f.layer;
        const DungeonInfo& base = rows->back();
        EXPECT_EQ(base.hp, f.hp) << f.layer;
        EXPECT_EQ(base.atk, f.atk) << f.layer;
        EXPECT_EQ(base.coin, f.coin) << f.layer;
    }
    // Rows above the base: written base times 1.02/1.06 (hp, atk) and 1.10/1.24 (coin), floored.
    const double layer10[3][3] = {{2756, 454, 354}, {2652, 437, 314}, {2600, 429, 286}};
    // The base of layer 10 has health 2600, attack 429 and coins 286. The row above has 2652, 437
    // from 437.58 and 314 from 314.6; the top row has 2756, 454 from 454.74 and 354 from 354.64.
    // Rounding to nearest would give 438, 455, 315 and 355 instead.
    for (int i = 0; i < 3; ++i) {
        const DungeonInfo* r = t.DungeonInfo(10, i);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->hp, layer10[i][0]);
        EXPECT_EQ(r->atk, layer10[i][1]);
        EXPECT_EQ(r->coin, layer10[i][2]);
    }
}

TEST(DungeonConfig, NamedRowsFurtherDown) {
    // An id of 0 or a null text means that the column is not stated for this row and is skipped
    // below.
    struct Row {
        int layer, idx, id;
        const char *hp, *atk, *coin;
    };
    // In layers with five rows the top one is the base times 1.38 for health and attack and 1.52
    // for coins. In layer 1000 that is 2.301 x 1.38 = 3.17538 and 3.317 x 1.52 = 5.04184, kept in
    // full. In layer 500 the product 2.448 x 1.38 = 3.37824 is held to four digits as 3.378.
    const Row rows[] = {
        {51, 0, 3010025, "29961224", "664344", "613925"},
        {88, 1, 0, "1.051E+11", nullptr, nullptr},
        {100, 0, 3010018, "2.828E+12", "44559302671", "22113978681"},
        {100, 1, 3010027, "2.725E+12", "42938964392", "19870531568"},
        {100, 2, 3010037, "2.622E+12", "41318626113", "17627084456"},
        {100, 3, 3010028, "2.571E+12", "40508456974", "16024622233"},
        {101, 0, 3010028, "2.978E+12", "46584725520", "17787330679"},
        {104, 0, 0, nullptr, "72266535314.52", nullptr},
        {150, 0, 3010037, "3.527E+17", "3.921E+15", "7.057E+14"},
        {150, 4, 3010004, "2.556E+17", "2.841E+15", "4.643E+14"},
        {181, 0, 0, "2.949E+20", nullptr, nullptr},
        {337, 0, 0, "8.803E+35", nullptr, nullptr},
        {500, 0, 3010019, "3.378E+52", "3.268E+49", "1.209E+46"},
        {500, 4, 3010032, "2.448E+52", "2.368E+49", "7.957E+45"},
        {831, 0, 0, "2.722E+85", nullptr, nullptr},
        {1000, 0, 3010016, "3.17538E+102", "9.3909E+97", "5.04184E+90"},
        {1000, 4, 3010004, "2.301E+102", "6.805E+97", "3.317E+90"},
        {1400, 0, 3010016, "3.02358E+142", "5.48964E+136", "2.50344E+126"},
        {1400, 1, 3010015, "2.4101E+142", "4.3758E+136", "2.27286E+126"},
        {1400, 2, 3010004, "2.32246E+142", "4.21668E+136", "2.04228E+126"},
        {1400, 3, 3010003, "2.23482E+142", "4.05756E+136", "1.8117E+126"},
        {1400, 4, 3010002, "2.191E+142", "3.978E+136", "1.647E+126"},
        {1401, 0, 3010028, "2.191E+299", "3.978E+299", "1.647E+1"},
    };
    for (const Row& r : rows) {
        const DungeonInfo* d = Table().DungeonInfo(r.layer, r.idx);
        // Stops at an absent row, since the checks below read through the pointer.
        ASSERT_NE(d, nullptr) << r.layer << "/" << r.idx;
        if (r.id) {
            EXPECT_EQ(d->id, r.id) << r.layer << "/" << r.idx;
        }
        if (r.hp) {
            EXPECT_EQ(d->hp, Num(r.hp)) << r.layer << "/" << r.idx;
        }
        if (r.atk) {
            EXPECT_EQ(d->atk, Num(r.atk)) << r.layer << "/" << r.idx;
        }
        if (r.coin) {
            EXPECT_EQ(d->coin, Num(r.coin)) << r.layer << "/" << r.idx;
        }
    }
    // 88 is the first base row written with an exponent; the one above stays whole.
    EXPECT_LT(Table().DungeonInfo(87, 0)->hp, 1e11);
    // The last layer breaks the pattern: it has a single row, and its reward is only 16.47
    // although health and attack are near 1E+299.
    EXPECT_EQ(Table().DungeonInfo(1401)->size(), 1u);
    EXPECT_EQ(Table().DungeonInfo(1401, 0)->coin, 16.47);
}

TEST(DungeonConfig, MonstersComeFromTheirPools) {
    // Ids that lead the multiples of 100. In the layers in between the pools admit just one of
    // them, 3010022, and that only past layer 1000.
    const std::set<int> tall = {3010016, 3010017, 3010018, 3010019, 3010020, 3010022};
    // Pool for layers whose last two digits are 01 to 50, from layer 101 on.
    const std::set<int> firstHalf = {3010001, 3010002, 3010003, 3010004, 3010005, 3010028, 3010029,
                                     3010030, 3010031, 3010032, 3010033, 3010034, 3010035, 3010036,
                                     3010037};
    // Pool for layers whose last two digits are 51 to 99, and with one addition for layers 51 to
    // 99 themselves.
    const std::set<int> secondHalf = {3010001, 3010002, 3010003, 3010004, 3010005, 3010006,
                                      3010007, 3010008, 3010013, 3010014, 3010015, 3010023,
                                      3010024, 3010025, 3010026, 3010027, 3010028, 3010030,
                                      3010033, 3010034, 3010035, 3010036};
    // The monster table is filled as well, to prove that each id used in the tower has a monster
    // row.
    MonsterConfig looks;
    looks.Init();
    std::set<int> used;
    for (const auto& [layer, rows] : Table().m_DungeonInfo) {
        std::set<int> inLayer;
        for (const DungeonInfo& r : rows) {
            used.insert(r.id);
            // The insert reports false when the id is already in the set, so a monster appearing
            // twice in one layer fails here.
            EXPECT_TRUE(inLayer.insert(r.id).second) << "repeated id in layer " << layer;
            EXPECT_NE(looks.GetMonster(r.id), nullptr) << r.id;
            // The pools do not govern these layers. The first fifty are checked id by id in their
            // own test, the multiples of 100 have the leaders below, and 1401 stands alone.
            if (layer <= 50 || layer > 1400 || layer % 100 == 0) continue;
            const int h = layer % 100;
            // Picks the pool by position within the hundred: layer 150 gives 50 and the first
            // pool, layer 151 gives 51 and the second. The set is a copy, so the changes below
            // hold for this row only.
            std::set<int> pool = layer < 100 ? secondHalf : h <= 50 ? firstHalf : secondHalf;
            if (layer < 100) pool.insert(3010037);
            // Past layer 1000 both pools gain 3010022 and lose 3010036. The second pool also
            // exchanges 3010035 for 3010037, which the first one already contains.
            if (layer > 1000) {
                pool.insert(3010022);
                pool.erase(3010036);
                if (h > 50) {
                    pool.erase(3010035);
                    pool.insert(3010037);
                }
            }
            EXPECT_TRUE(pool.count(r.id)) << r.id << " in layer " << layer;
        }
    }
    // The ids 3010001 to 3010037 are 37 numbers. Five of them, 3010021 and 3010009 to 3010012,
    // must not occur, which leaves 32.
    EXPECT_EQ(used.size(), 32u);
    EXPECT_FALSE(used.count(3010021));
    for (int id = 3010009; id <= 3010012; ++id) EXPECT_FALSE(used.count(id));

    // Leaders of the hundreds.
    const std::map<int, std::vector<int>> leaders = {
        {100, {3010018}}, {200, {3010017}}, {300, {3010022}}, {400, {3010016}},
        {500, {3010019}}, {600, {3010020}}, {700, {3010017, 3010022}}, {800, {3010019, 3010016}},
        {900, {3010020, 3010018}}, {1000, {3010016, 3010017}}, {1100, {3010018}},
        {1200, {3010017}}, {1300, {3010036}}, {1400, {3010016}}};
    for (const auto& [layer, ids] : leaders) {
        const auto& rows = *Table().DungeonInfo(layer);
        for (size_t i = 0; i < rows.size(); ++i) {
            // The first rows must be the listed leaders in order, and the rows after them must not
            // come from the tall set. Layer 700, for example, has two leaders, so the tall check
            // begins with its third row.
            if (i < ids.size()) {
                EXPECT_EQ(rows[i].id, ids[i]) << layer;
            } else {
                EXPECT_FALSE(tall.count(rows[i].id)) << layer;
            }
        }
    }
    // Hundreds from 201 to 1000 repeat the ids of 101..199.
    for (int layer = 201; layer <= 1000; ++layer) {
        // Multiples of 100 have their own leaders and do not follow the repeated pattern.
        if (layer % 100 == 0) continue;
        const auto& rows = *Table().DungeonInfo(layer);
        // Maps a layer to the one with the same last two digits in 101 to 199: 201 gives 101, and
        // 999 gives 101 + 898 % 100 = 199.
        const auto& model = *Table().DungeonInfo(101 + (layer - 101) % 100);
        for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].id, model[i].id) << layer;
    }
}

TEST(DungeonConfig, AbsentLayersAndRowsAreNull) {
    const DungeonConfig& t = Table();
    // Unlike the building level table, an absent layer gives null and does not fall back to
    // another row.
    EXPECT_EQ(t.DungeonInfo(0), nullptr);
    EXPECT_EQ(t.DungeonInfo(1402), nullptr);
    EXPECT_EQ(t.DungeonInfo(-5), nullptr);
    // Layer 10 has three rows, so index 2 is the last valid one and returns the base row; 3 and -1
    // lie just outside.
    const DungeonInfo* base = t.DungeonInfo(10, 2);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->id, 3010028);
    EXPECT_EQ(t.DungeonInfo(10, 3), nullptr);
    EXPECT_EQ(t.DungeonInfo(10, -1), nullptr);
    EXPECT_EQ(t.DungeonInfo(1402, 0), nullptr);
    // A table that was never filled answers in the same way, with null and a depth of 0.
    EXPECT_EQ(DungeonConfig().DungeonInfo(1), nullptr);
    EXPECT_EQ(DungeonConfig().GetDungeonMaxLevel(), 0);
}

TEST(DungeonConfig, RowsParseTheirTexts) {
    DungeonConfig t;
    // The three texts are health, attack and coins, in that order. Plain, fractional and exponent
    // forms are all accepted, and 1.647E+1 is read as 16.47.
    t.InitDungeonLevel(7, 3010001, "1.647E+1", "2.191E+299", "72266535314.52");
    t.InitDungeonLevel(7, 3010002, "3010", "0", "1");
    const auto* rows = t.DungeonInfo(7);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].hp, 16.47);
    EXPECT_EQ((*rows)[0].atk, 2.191e299);
    EXPECT_EQ((*rows)[0].coin, 72266535314.52);
    // A row's index is its place in the order of adding. Rows are not sorted by strength: the
    // second has health 3010 against 16.47 and still stays second, so callers must add the
    // strongest first.
    EXPECT_EQ((*rows)[1].idx, 1);
    EXPECT_EQ((*rows)[1].hp, 3010);
    // The result is 1 although the only layer is numbered 7, so the method counts layers and does
    // not return the highest number. The two agree only while layers run from 1 without gaps.
    EXPECT_EQ(t.GetDungeonMaxLevel(), 1);
}

// The reward reads row 0 of the layer above the deepest one reached.
TEST(DungeonConfig, RewardGoldenCoinScalesWithDepth) {
    GameConfig g;
    // The reward is computed from this config's tower table and the player's MaxLayer, so both
    // Instance pointers are set up before the cases run.
    GameConfig::Instance = &g;
    g.m_DungeonConfig.Init();
    auto user = std::make_unique<UserControl>();
    user->m_SData = std::make_unique<SavedData>();
    UserControl::Instance = user.get();
    struct Case {
        int maxLayer;
        double val, coins;
    };
    // A deepest layer of 11 reads row 0 of layer 10, whose coins are 354, so a value of 7 gives
    // 2478. A deepest layer of 2 reads layer 1 with 3 coins, and 120 gives 360. For 0 and 1 there
    // is no layer above, and the reward is a flat 10 whatever the value.
    const Case cases[] = {{0, 120, 10}, {1, 120, 10}, {2, 120, 360}, {11, 1, 354}, {11, 7, 2478},
                          {101, 2, 2 * 22113978681.0}};
    for (const Case& c : cases) {
        user->m_SData->MaxLayer = c.maxLayer;
        // Exact comparison works because these products are whole numbers that a double holds
        // without rounding.
        EXPECT_EQ(g.GetRewardGoldenCoin(c.val), c.coins) << c.maxLayer;
    }
    // Both objects are local to this test, so the pointers are cleared before they go out of
    // scope.
    UserControl::Instance = nullptr;
    GameConfig::Instance = nullptr;
}
