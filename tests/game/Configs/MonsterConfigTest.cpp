// The monster looks: all 41 in id order, their heights and scales, unknown ids.
#include <gtest/gtest.h>

#include "Configs/MonsterConfig.h"

// Checks the monster look table as Init fills it: which ids exist and in what order, a sample of
// heights and scales, and what lookups give for ids it does not hold. Each test builds its own
// table, so a row added in one cannot reach another.
TEST(MonsterConfig, FortyOneLooksInIdOrder) {
    MonsterConfig t;
    t.Init();
    // Two id blocks with a gap between them, 4 + 37 = 41 looks.
    std::vector<int> expected = {3000001, 3000002, 3000003, 3000004};
    for (int id = 3010001; id <= 3010037; ++id) expected.push_back(id);
    std::vector<int> ids;
    for (const auto& [id, look] : t.m_Monsters) ids.push_back(id);
    EXPECT_EQ(ids, expected);
}

TEST(MonsterConfig, HeightsAndScales) {
    MonsterConfig t;
    t.Init();
    struct Row {
        int id;
        float y;
        float scale;
    };
    const Row rows[] = {
        {3000001, 0, 1},      {3010001, 1, 1},      {3010003, 1, 1},    {3010004, 0.7f, 1},
        {3010005, 0.7f, 1},   {3010012, 0, 1},      {3010016, 0, 1.5f}, {3010021, 0, 1.5f},
        {3010022, 0, 1.5f},   {3010023, 0.68f, 1},  {3010024, 0.68f, 1}, {3010037, 0, 1},
    };
    for (const Row& r : rows) {
        const MonsterInfo* m = t.GetMonster(r.id);
        // Asserted because the next checks read through the pointer.
        ASSERT_NE(m, nullptr) << r.id;
        EXPECT_EQ(m->y, r.y) << r.id;
        EXPECT_EQ(m->scale, platform::Vector3(r.scale, r.scale, r.scale)) << r.id;
    }
}

TEST(MonsterConfig, UnknownIdsAreNullAndTheFirstLookWins) {
    MonsterConfig t;
    t.Init();
    EXPECT_EQ(t.GetMonster(3010038), nullptr);
    EXPECT_EQ(t.GetMonster(3000000), nullptr);
    EXPECT_EQ(t.GetMonster(0), nullptr);
    // A repeated id must leave the first row in place: the count stays 41 and the height stays
    // 0.7, not 5.
    t.InitMonster(3010004, 5, "Other", 3);
    EXPECT_EQ(t.m_Monsters.size(), 41u);
    EXPECT_EQ(t.GetMonster(3010004)->y, 0.7f);
    // Without Init the table is empty, so even a valid id gives null.
    EXPECT_EQ(MonsterConfig().GetMonster(3010001), nullptr);
}
