// The item table (order, columns, telling texts), drop weights and their re-sorting, and the
// effect text filled from a level row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Configs/ItemConfig.h"
#include "Common/ToolsManager.h"
#include "Configs/ItemLevelConfig.h"

namespace {

// One expected row of the item table. a and b are float, the precision in which the drop weights
// are worked out.
struct ItemRow {
    int id;
    const char* name;
    float a;
    float b;
    int lvUpTimer;
    int star;
};

// The whole table, in its order.
const ItemRow kItems[] = {
    {7010000, "正能量勋章", 0, 0, 0, 1},
    {7010066, "经验钻石", 0, 0, 0, 1},
    {7010004, "初木之刃", 0.05, 1.5, 14400, 1},
    {7010005, "银辉斩击", 6.5, 5.5, 36000, 3},
    {7010006, "黄金裁决", 10, 15, 79200, 5},
    {7010001, "木卫护甲", 1, 2, 21600, 1},
    {7010002, "韧革战甲", 7.5, 5.5, 43200, 3},
    {7010003, "铁壁重装", 11, 15, 86400, 5},
    {7010016, "坚韧皮盔", 3, 5, 18000, 2},
    {7010017, "迅捷匕首", 3, 5, 25200, 2},
    {7010018, "噬生头盔", 3, 5, 46800, 2},
    {7010019, "无尽怒火", 3, 5, 54000, 2},
    {7010045, "轮回铸币首", 0.9, 2, 28800, 1},
    {7010038, "招财腿", 2, 1.9, 32400, 1},
    {7010039, "宝箱饵料", 4, 3, 39600, 2},
    {7010071, "流金秘袋", 6, 10, 0, 3},
    {7010040, "囤粮", 5, 6, 50400, 3},
    {7010028, "金运瓶", 2, 9, 28800, 2},
    {7010029, "摸金剂", 5, 11, 0, 3},
    {7010030, "貔貅时契药", 5, 9, 0, 3},
    {7010022, "激战瓶", 2, 6, 0, 1},
    {7010023, "续兵剂", 7, 17, 0, 3},
    {7010024, "腐血时契药", 7, 14, 0, 3},
    {7010025, "疾战瓶", 2, 6, 0, 1},
    {7010026, "风行剂", 7, 17, 0, 3},
    {7010027, "风行时契药", 7, 14, 0, 3},
    {7010031, "坠渊露", 3, 8, 0, 2},
    {7010032, "沉界水精", 4, 3, 0, 2},
    {7010033, "矿工快乐水", 4, 9, 0, 2},
    {7010034, "加班特供酒", 3, 2, 0, 2},
    {7010069, "征召之翼", 4, 11, 0, 2},
    {7010009, "急行军靴", 3, 10, 0, 2},
    {7010010, "突击铁靴", 1, 11, 0, 1},
    {7010085, "浪涌行靴", 10, 13, 0, 4},
    {7010011, "腐朽壁垒", 10, 67, 0, 5},
    {7010012, "狂法", 10, 67, 0, 5},
    {7010013, "不朽黑铁", 12, 70, 0, 5},
    {7010014, "灭界", 12, 70, 0, 5},
    {7010015, "强者光辉", 1, 9, 0, 1},
    {7010020, "血契权杖", 12, 12, 0, 4},
    {7010035, "蚀命菇", 7, 45, 0, 5},
    {7010036, "慑怪镐", 5, 28, 0, 3},
    {7010037, "咒愈禁木", 5, 3, 0, 2},
    {7010041, "柠檬砍刀", 5, 30, 0, 3},
    {7010042, "价崩青柠", 6, 32, 0, 3},
    {7010043, "箱灵召唤", 4, 11, 0, 2},
    {7010044, "寻宝信标", 30, 90, 0, 5},
    {7010046, "重生补给包", 7, 10, 0, 3},
    {7010048, "募兵令铲", 10, 50, 0, 5},
    {7010049, "信用战斧", 20, 20, 0, 5},
    {7010067, "时穗", 7, 15, 0, 3},
    {7010051, "镀金切达", 7, 25, 0, 4},
    {7010052, "军粮砖派", 7, 25, 0, 4},
    {7010053, "黄金蜜罐", 7, 25, 0, 4},
    {7010075, "赋能之刃", 9, 30, 0, 4},
    {7010076, "充能护符", 9, 30, 0, 4},
    {7010077, "丰产之核", 9, 30, 0, 4},
    {7010068, "血契长弓", 3, 4, 0, 2},
    {7010070, "噬魂箭匣", 4, 6, 0, 2},
    {7010072, "轮回玄晶", 8, 12, 0, 3},
    {7010078, "魂火余烬", 10, 14, 0, 3},
    {7010079, "界石", 1.5, 2.5, 0, 1},
    {7010081, "绿魂之印", 1.6, 2.6, 0, 1},
    {7010057, "双生战令", 50, 500, 0, 5},
    {7010058, "血咒流矢", 30, 200, 0, 5},
    {7010063, "先兆时序杖", 6, 30, 0, 3},
    {7010065, "勇者之赐", 999, 999, 0, 1},
    {7010073, "秘境藤", 16, 18, 0, 4},
    {7010074, "破界金镐", 13, 14, 0, 4},
    {7010080, "破晓之章", 8, 20, 0, 4},
    {7010082, "存在证明", 15, 30, 0, 4},
    {7010083, "愿者上钩", 9, 12, 0, 3},
    {7010084, "血族盟约", 12, 15, 0, 4},
};

// Expected texts for a sample of the items. {0} and {1} mark the places where GetDesc2 later puts
// the values of a level row.
struct TextRow {
    int id;
    const char* desc2;
    const char* produceDesc;
};

const TextRow kTexts[] = {
    {7010000, "正能量勋章，勇者与士兵的攻击力 x (1+{0}%)", "1级获得条件：第四次进入新世界。"},
    {7010066, "每次开启新世界增加奖金经验 +{0}点。\n开启新世界可提高该物品等级。", "1级获得条件：开启新世界或观看广告。"},
    {7010004, "勇者与士兵的攻击力 +{0}%", "1级获得条件：无限制。"},
    {7010006, "勇者与士兵的攻击力 +{0}%", "1级获得条件：600层及以上楼层有几率出现。"},
    {7010016, "咸鱼之王拥有勇者生命值的 3+{0}倍", "1级获得条件：无限制。"},
    {7010045, "进入新地牢后自动获得 {0}金币", "1级获得条件：进入一次新世界。"},
    {7010040, "离线金币收益+{0}%\n离线收益上限为10小时", "1级获得条件：无限制。"},
    {7010011, "使1000级以上士兵的生命值增加 +{0}%\n可与其他生命值加成叠加", "1级获得条件：只在350层及以上，50的倍数楼层有几率出现。"},
    {7010035, "怪物生命值 -{0}%", "1级获得条件：只在200层及以上，100层的倍数楼层有几率出现。"},
    {7010049, "进入新地牢后自动购买 {0}级塔卡", "1级获得条件：需募兵令铲等级≧3后，50的倍数楼层有几率出现。"},
    {7010057, "有 {0}%的几率同时召唤两名士兵", "1级获得条件：只在500层及以上，100的倍数楼层有几率出现。"},
    {7010065, "提升勇士和士兵的攻击力\n基础攻击力 +{0}，攻击加成 +{1}%", "1级获得条件：只可在商店购买。"},
    {7010085, "咸鱼之王的移动速度 +{0}%", "1级获得条件：需愿者上钩等级≧2后，300层及以上，50的倍数楼层有几率出现。"},
};

// gtest makes a new fixture object for each test, so every test starts from a freshly built table
// and an empty pool of drop weights. Init adds no weights itself; they appear when CalcPoints or
// SetItemPoints runs.
class ItemConfigTest : public ::testing::Test {
protected:
    void SetUp() override { t.Init(); }
    ItemConfig t;
};

}  // namespace

TEST_F(ItemConfigTest, RowsInTableOrderWithTheirColumns) {
    const auto& infos = t.GetItemInfos();
    // The sizes are asserted first because the loop takes kItems[i++] for each row of the table
    // and would read past the array if the table were longer.
    ASSERT_EQ(infos.size(), std::size(kItems));
    size_t i = 0;
    int timed = 0;
    for (const auto& [id, info] : infos) {
        const ItemRow& r = kItems[i++];
        SCOPED_TRACE(r.id);
        EXPECT_EQ(id, r.id);
        EXPECT_EQ(info.id, r.id);
        EXPECT_EQ(info.GetName(), r.name);
        EXPECT_EQ(info.a, r.a);
        EXPECT_EQ(info.b, r.b);
        EXPECT_EQ(info.lvUpTimer, r.lvUpTimer);
        EXPECT_EQ(info.star, r.star);
        EXPECT_EQ(info.points, 0.0f);
        EXPECT_TRUE(info.desc.empty());
        if (info.lvUpTimer > 0) ++timed;
        // Every item text keeps the designer's two forms.
        EXPECT_EQ(info.GetProduceDesc().rfind("1级获得条件：", 0), 0u);
        EXPECT_NE(ToolsManager::GetTextLanguage(info.desc2).find("{0}"), std::string::npos);
        // Just 7010065 may have a second placeholder: its text names two effects, a base value and
        // a percentage.
        EXPECT_EQ(ToolsManager::GetTextLanguage(info.desc2).find("{1}") != std::string::npos, id == 7010065);
    }
    EXPECT_EQ(timed, 15);
    EXPECT_TRUE(t.GetItemPoints().empty());
}

TEST_F(ItemConfigTest, TellingTexts) {
    for (const TextRow& r : kTexts) {
        SCOPED_TRACE(r.id);
        const ItemInfo* info = t.GetItemInfos(r.id);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(ToolsManager::GetTextLanguage(info->desc2), r.desc2);
        EXPECT_EQ(info->GetProduceDesc(), r.produceDesc);
    }
}

TEST_F(ItemConfigTest, UnknownIdsGiveNull) {
    // The ids have gaps, so a number between 7010000 and 7010085 need not be an item. Callers must
    // check for null.
    for (int id : {7010007, 7010008, 7010021, 7010047, 7010050, 7010054, 7010064, 0, -1, 5010001})
        EXPECT_EQ(t.GetItemInfos(id), nullptr) << id;
    const ItemConfig& c = t;
    EXPECT_EQ(c.GetItemInfos(7010062), nullptr);
}

// The weight is a x 1.5 + (a + 1) x (b x 0.25 x level). For 7010004 at level 10, with a = 0.05 and
// b = 1.5, that is 0.075 + 1.05 x 3.75 = 4.0125. CalcPoints stores the result in points and, under
// the item's id, in the table's pool; the two must agree.
TEST_F(ItemConfigTest, DropWeightInSinglePrecision) {
    ItemInfo* blade = t.GetItemInfos(7010004);
    ASSERT_NE(blade, nullptr);
    blade->CalcPoints(10);
    EXPECT_FLOAT_EQ(blade->points, 4.0125f);
    EXPECT_EQ(t.GetItemPoints().at(7010004), blade->points);
    // The exact single-precision steps, not the double result rounded once.
    const float a = 0.05f, b = 1.5f;
    // The compare is exact, so the grouping counts: the same formula grouped in another way, or
    // worked out in double, can round to a different float.
    EXPECT_EQ(blade->points, a * 1.5f + (a + 1.0f) * ((b * 0.25f) * 10.0f));

    blade->CalcPoints(0);  // level 0 still enters the pool
    // At level 0 the second term vanishes and 0.05 x 1.5 is left. The pool still has one entry,
    // since this call replaces the weight from the call before.
    EXPECT_EQ(blade->points, 0.05f * 1.5f);
    EXPECT_EQ(t.GetItemPoints().at(7010004), 0.05f * 1.5f);
    EXPECT_EQ(t.GetItemPoints().size(), 1u);
}

// For these two ids CalcPoints changes neither points nor the pool. It does not remove an entry
// either: the 2.5 put in by hand is still there afterwards, so taking it out needs a delete call.
TEST_F(ItemConfigTest, ItemsOutsideThePoolAddNothingAndKeepOldEntries) {
    for (int id : {7010000, 7010066}) {
        t.GetItemInfos(id)->CalcPoints(3);
        EXPECT_EQ(t.GetItemPoints().count(id), 0u);
        EXPECT_EQ(t.GetItemInfos(id)->points, 0.0f);
    }
    t.SetItemPoints(7010000, 2.5f);
    t.GetItemInfos(7010000)->CalcPoints(1);
    EXPECT_EQ(t.GetItemPoints().at(7010000), 2.5f);
}

TEST_F(ItemConfigTest, SetAndDeleteWeights) {
    t.SetItemPoints(7010001, 5);
    t.SetItemPoints(7010002, 1);
    // 0.5 is now below the 1 of item 7010002, yet the order stays. SetItemPoints does not sort, so
    // a walk by rising weight needs ItemPointsOrderBy first.
    t.SetItemPoints(7010001, 0.5f);  // an existing entry keeps its place
    std::vector<int> order;
    for (const auto& [id, p] : t.GetItemPoints()) order.push_back(id);
    EXPECT_EQ(order, (std::vector<int>{7010001, 7010002}));
    EXPECT_EQ(t.GetItemPoints().at(7010001), 0.5f);

    t.GetItemInfos(7010001)->DelPoints();
    t.DelItemPoints(7010099);  // absent: nothing happens
    EXPECT_EQ(t.GetItemPoints().size(), 1u);
    EXPECT_EQ(t.GetItemPoints().count(7010001), 0u);
}

// Rising weights give 6 (0.5), then 2 and 5 (1), then 4 (2), then 1 and 3 (3). Within a tie the
// order of insertion holds, so 2 stays before 5 and 1 before 3.
TEST_F(ItemConfigTest, ReSortIsAscendingAndStable) {
    const std::pair<int, float> in[] = {{1, 3}, {2, 1}, {3, 3}, {4, 2}, {5, 1}, {6, 0.5f}};
    for (const auto& [id, p] : in) t.SetItemPoints(id, p);
    t.ItemPointsOrderBy();
    std::vector<int> order;
    for (const auto& [id, p] : t.GetItemPoints()) order.push_back(id);
    EXPECT_EQ(order, (std::vector<int>{6, 2, 5, 4, 1, 3}));

    // Items with the same coefficients weigh the same at one level and keep the walk's order.
    ItemConfig c;
    // Rows of c must write to c's own pool: t still holds ids 1 to 6 at this point, and none of
    // them may turn up in the order below.
    c.Init();
    // All four have a = 3 and b = 5, so by the formula checked above each weighs 4.5 + 4 x 5 =
    // 24.5 at level 4, against 0.46875 for 7010004 at level 1. They go in out of id order, so a
    // sort that broke ties by id would fail.
    for (int id : {7010019, 7010017, 7010018, 7010016}) c.GetItemInfos(id)->CalcPoints(4);
    c.GetItemInfos(7010004)->CalcPoints(1);
    c.ItemPointsOrderBy();
    order.clear();
    for (const auto& [id, p] : c.GetItemPoints()) order.push_back(id);
    EXPECT_EQ(order, (std::vector<int>{7010004, 7010019, 7010017, 7010018, 7010016}));
}

// val fills {0} and val2 fills {1}, the latter when effectType2 is set. Here 40 and 5 print
// without decimals, while 12.5 prints as 12.50. The level row can be passed by reference or by
// pointer, with the same text.
TEST_F(ItemConfigTest, EffectTextFromALevelRow) {
    ItemLevelInfo one;
    one.effectType = EffectType::EP2;
    one.val = 12.5;
    one.val2 = 7;  // ignored: no second effect
    EXPECT_EQ(t.GetItemInfos(7010004)->GetDesc2(one), "勇者与士兵的攻击力 +12.50%");
    EXPECT_EQ(t.GetItemInfos(7010004)->GetDesc2(&one), "勇者与士兵的攻击力 +12.50%");

    ItemLevelInfo two;
    two.effectType = EffectType::EV17;
    two.val = 40;
    two.effectType2 = EffectType::EP2;
    two.val2 = 5;
    EXPECT_EQ(t.GetItemInfos(7010065)->GetDesc2(two), "提升勇士和士兵的攻击力\n基础攻击力 +40，攻击加成 +5%");

    // nullptr picks the pointer overload. Without a level row the result is an empty text, not the
    // template with its {0} still in it.
    EXPECT_EQ(t.GetItemInfos(7010004)->GetDesc2(nullptr), "");
}
