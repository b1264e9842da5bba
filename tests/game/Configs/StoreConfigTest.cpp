// Store entries in their order, and the live descriptions: coins, the fairy's attack, and the
// gift previews with their empty-text fallbacks.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Configs/GameConfig.h"
#include "Configs/StoreConfig.h"
#include "Controls/UserControl.h"

namespace {

// Checks the store table twice: first as raw rows read from a StoreConfig of its own, then as
// finished texts that GetDesc2 computes from live state. For the second part a fixture sets
// GameConfig::Instance and UserControl::Instance, and the tests steer the gift previews through
// the level l of item 7010065. kGift is the raw template that the first part expects, and Gift
// builds the same text with its four values filled in, so the two must change together.
const char* kGift = "提升勇士和士兵的攻击力。\n基础攻击力：{0} -> <color=#45FF00>{1}</color>\n"
                    "攻击加成：{2}% -> <color=#45FF00>{3}%</color>";

// Puts v0 to v3 where kGift has {0} to {3}: Gift("0", "40", "0", "5") reads 0 -> 40 and 0% -> 5%.
std::string Gift(const char* v0, const char* v1, const char* v2, const char* v3) {
    return std::string("提升勇士和士兵的攻击力。\n基础攻击力：") + v0 + " -> <color=#45FF00>" + v1 +
           "</color>\n攻击加成：" + v2 + "% -> <color=#45FF00>" + v3 + "%</color>";
}

}  // namespace

TEST(StoreConfigTest, EntriesInOrder) {
    struct Row {
        int id;
        const char* name;
        const char* desc;
        const char* desc2;
        int price;
    };
    // The first row has the highest id, so the order checked is that of the table and not a sort
    // by id.
    const Row rows[] = {
        {5010008, "小金库", "每日限制5次", "获得金砖：{0}", 10},
        {5010001, "点金术", "", "获得金币：{0}", 10},
        {5010002, "白铃召唤", "", "生命值：{0}，攻击力：{1}", 10},
        {5010003, "重置之钥", "", "恢复全部技能。", 20},
        {5010004, "勇者之赐", "广告每日限制5次", kGift, 10},
        {5010005, "勇者之赐x5", "广告每日限制5次", kGift, 50},
        {5010006, "勇者之赐x12", "广告每日限制5次", kGift, 110},
        {5010007, "勇者之赐x35", "广告每日限制5次", kGift, 300},
    };
    StoreConfig t;
    t.Init();
    // Stops the test on a size mismatch, which could let rows[i++] run past the array.
    ASSERT_EQ(t.GetStoreInfo().size(), std::size(rows));
    size_t i = 0;
    for (const auto& [id, info] : t.GetStoreInfo()) {
        const Row& r = rows[i++];
        SCOPED_TRACE(r.id);
        EXPECT_EQ(id, r.id);
        EXPECT_EQ(info.id, r.id);
        EXPECT_EQ(info.GetName(), r.name);
        EXPECT_EQ(info.GetDesc(), r.desc);
        EXPECT_EQ(info.desc2.front(), r.desc2);
        EXPECT_EQ(info.goldenIngotNum, r.price);
    }
    EXPECT_EQ(t.GetStoreInfo(5010000), nullptr);
    EXPECT_EQ(t.GetStoreInfo(7010065), nullptr);
}

class StoreDescTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameConfig::Instance = &g;
        g.m_ItemConfig.Init();
        g.m_ItemLevelConfig.Init();
        g.m_StoreConfig.Init();
        uc.m_SData = std::make_unique<SavedData>();
        UserControl::Instance = &uc;
    }
    // g and uc die with the fixture, so the static pointers to them are cleared first.
    void TearDown() override {
        UserControl::Instance = nullptr;
        GameConfig::Instance = nullptr;
    }
    // No null check: pass ids that are in the table. It reads g directly and so can still be
    // called after GameConfig::Instance is cleared.
    std::string Desc(int id) { return g.m_StoreConfig.GetStoreInfo(id)->GetDesc2(); }

    GameConfig g;
    UserControl uc;
};

TEST_F(StoreDescTest, FixedAndComputedEntries) {
    EXPECT_EQ(Desc(5010003), "恢复全部技能。");
    EXPECT_EQ(Desc(5010008), "获得金砖：10");
    EXPECT_EQ(Desc(5010001), "获得金币：10");  // before layer 2 the coin reward is a flat 10
    EXPECT_EQ(Desc(5010002), "生命值：1，攻击力：0");  // no attributes computed yet
}

TEST_F(StoreDescTest, GiftPreviews) {
    // Not owned: 0 now, the values of the step's level next.
    uc.m_SData->ItemDatas[7010065].l = 0;
    EXPECT_EQ(Desc(5010004), Gift("0", "40", "0", "5"));
    EXPECT_EQ(Desc(5010005), Gift("0", "220", "0", "25"));  // level 5: 25 + 195
    // Level 10 (490, 50) to level 15 (810, 75).
    uc.m_SData->ItemDatas[7010065].l = 10;
    EXPECT_EQ(Desc(5010005), Gift("490", "810", "50", "75"));
    // 20 levels below the top: 35 more do not exist, 12 more do.
    uc.m_SData->ItemDatas[7010065].l = 9979;
    EXPECT_EQ(Desc(5010007), "");
    EXPECT_NE(Desc(5010006), "");
    uc.m_SData->ItemDatas[7010065].l = 9999;
    // Even one more level would be 10000, past the top.
    for (int id : {5010004, 5010005, 5010006, 5010007}) EXPECT_EQ(Desc(id), "") << id;
    uc.m_SData->ItemDatas.erase(7010065);
    // A missing item record gives no preview, while a record at level 0 does.
    EXPECT_EQ(Desc(5010004), "");
}

TEST_F(StoreDescTest, NoPlayerStateGivesEmptyPreview) {
    UserControl::Instance = nullptr;
    EXPECT_EQ(Desc(5010004), "");
    GameConfig::Instance = nullptr;
    EXPECT_EQ(Desc(5010001), "");
}
