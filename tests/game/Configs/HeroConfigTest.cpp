// The hero table: panel order, rows as parsed, the soldiers' skill lists, first row of an id wins.
#include <gtest/gtest.h>

#include "Configs/HeroConfig.h"

namespace {

// Every test here builds its own table, so a row that one test adds cannot reach another.
HeroConfig Built() {
    HeroConfig t;
    t.Init();
    return t;
}

}  // namespace

TEST(HeroConfig, ThirtySevenRowsInPanelOrder) {
    HeroConfig t = Built();
    std::vector<int> expected = {1000001, 1000002, 1000003, 1000004, 1010000};
    // Four special heroes, the warrior and soldiers 1010001 to 1010032 make the 37 ids. Comparing
    // vectors checks the order of the walk as well as which ids are there.
    for (int n = 1; n <= 32; ++n) expected.push_back(1010000 + n);
    std::vector<int> ids;
    for (const auto& [id, info] : t.GetHeroInfos()) {
        ids.push_back(id);
        EXPECT_EQ(info.id, id);
        UnitType kind = id < 1010000 ? UnitType::Hide
                        : id == 1010000 ? UnitType::Warrior
                                        : UnitType::Soldier;
        EXPECT_EQ(info.unitType, kind) << id;
    }
    EXPECT_EQ(ids, expected);
}

TEST(HeroConfig, RowsParsedFromTheirTexts) {
    HeroConfig t = Built();
    struct Row {
        int id;
        const char* name;
        double hpPro, atkPro, mspeed, aspeed, levelUpPro;
        float scale;
        int sex;
    };
    const Row rows[] = {
        {1000001, "咸鱼之王", 1, 1, 1.4, 0, 1, 1.2f, 1},
        {1000003, "篾娘白铃", 1, 1, 1.8, 0, 1, 0.3f, 2},
        {1010000, "勇者", 1, 1, 1.2, 5, 1, 1, 1},
        {1010002, "雷恩", 5.08, 5.17, 1.2, 6.6, 4.04, 1, 1},
        {1010006, "蔚蓝魔女", 32830, 30850, 0.9, 9.1, 80540, 1, 2},
        {1010015, "沉默之铠", 782100000000000000000.0, 529900000000000000000.0, 1.3, 28.6, 4.313E+21, 1, 1},
        {1010032, "红冕战神", 3.954E+80, 2.372E+80, 1, 66.1, 5.001E+81, 1, 1},
    };
    // The factors are compared exactly: a correct parse and the compiler's literal for the same
    // decimal number give the same double. scale is a float in Row because 1.2f and the double 1.2
    // are different numbers.
    for (const Row& r : rows) {
        const HeroInfo* h = t.GetHeroInfos(r.id);
        ASSERT_NE(h, nullptr) << r.id;
        EXPECT_EQ(h->GetName(), r.name);
        EXPECT_EQ(h->GetDesc(), "");
        EXPECT_EQ(h->hpPro, r.hpPro) << r.id;
        EXPECT_EQ(h->atkPro, r.atkPro) << r.id;
        EXPECT_EQ(h->mspeed, r.mspeed) << r.id;
        EXPECT_EQ(h->aspeed, r.aspeed) << r.id;
        EXPECT_EQ(h->levelUpPro, r.levelUpPro) << r.id;
        EXPECT_EQ(h->scale, platform::Vector3(r.scale, r.scale, r.scale)) << r.id;
        EXPECT_EQ(h->sex, r.sex) << r.id;
    }
}

// Soldier n owns 4010000 + n, 4010032 + n, 4010064 + n and one of 4010098..4010121; soldiers 10
// and 32 have a fifth skill. The warrior and the special heroes have none.
TEST(HeroConfig, SkillListsFollowTheSoldierRule) {
    HeroConfig t = Built();
    for (const auto& [id, info] : t.GetHeroInfos()) {
        if (info.unitType != UnitType::Soldier) {
            EXPECT_TRUE(info.skills.empty()) << id;
            continue;
        }
        const int n = id - 1010000;
        // ASSERT ends the test on a short list before the indexes below could run past its end.
        // For id 1010010, n is 10 and the list must be 4010010, 4010042, 4010074, one id from the
        // range, then 4010122.
        ASSERT_EQ(info.skills.size(), n == 10 || n == 32 ? 5u : 4u) << id;
        EXPECT_EQ(info.skills[0], 4010000 + n);
        EXPECT_EQ(info.skills[1], 4010032 + n);
        EXPECT_EQ(info.skills[2], 4010064 + n);
        EXPECT_GE(info.skills[3], 4010098) << id;
        EXPECT_LE(info.skills[3], 4010121) << id;
    }
    EXPECT_EQ(t.GetHeroInfos(1010010)->skills[4], 4010122);
    EXPECT_EQ(t.GetHeroInfos(1010032)->skills[4], 4010123);
    EXPECT_EQ(t.GetHeroInfos(1010001)->skills[3], 4010102);
}

TEST(HeroConfig, FirstRowOfAnIdWinsAndUnknownIdsAreNull) {
    HeroConfig t = Built();
    // This row repeats the warrior's id with another name, kind and speed. The table must drop it
    // whole, neither appending nor overwriting; the checks on name, unitType and aspeed would show
    // a partial overwrite.
    t.InitHero(1010000, "别人", UnitType::Soldier, "Other", 2.0f, "4010001", "9", "9", "9", "9", "9", 2);
    EXPECT_EQ(t.GetHeroInfos().size(), 37u);
    const HeroInfo* w = t.GetHeroInfos(1010000);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetName(), "勇者");
    EXPECT_EQ(w->unitType, UnitType::Warrior);
    EXPECT_EQ(w->aspeed, 5);
    EXPECT_EQ(t.GetHeroInfos(1010033), nullptr);
    EXPECT_EQ(t.GetHeroInfos(0), nullptr);
    // A table whose Init has not run holds no rows, so even the warrior's id gives null.
    EXPECT_EQ(HeroConfig().GetHeroInfos(1010000), nullptr);
}
