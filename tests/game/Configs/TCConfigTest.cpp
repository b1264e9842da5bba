// The camp and bond tables: every row as designed, the camp texts, the prerequisite tree and
// unknown-id answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "Configs/TCConfig.h"

namespace {

// Checks the camp and bond tables that TCConfig::Init builds, first row by row against BondRows
// and then as a graph. Camps list their bonds in fetters, and bonds point to the bonds they depend
// on through needID, so the later tests walk from one table to the other by id. Bond 9010000 is
// the root of that graph and is treated apart in the walks, because its needID holds 0, which is
// no bond id. The fixture is built anew for each test, so rows added in one test do not reach the
// next.
class TCConfigTest : public ::testing::Test {
protected:
    void SetUp() override { t.Init(); }
    TCConfig t;
};

// One expected bond. Camp bonds carry their strength in val and have pro 0 with effect Empty;
// global bonds have val 0 and carry theirs in pro with a real effect.
struct BondRow {
    int id;
    const char* name;
    int camp;  // 0: global bond
    double val;
    std::vector<int> needID;
    double buyCoin;
    EffectType effectType;
    double pro;
    // 1 for global bonds and 2 for camp bonds, in step with camp being 0 or not.
    int flag;
};

// The list is built on the first call and then shared. Its order matters: one test compares it
// with the table position by position, another picks each camp's bonds out of it in this order.
const std::vector<BondRow>& BondRows() {
    static const std::vector<BondRow> rows = {
        {9010000, "永恒羁绊", 0, 0, {0}, 10, EffectType::IN102, 10, 1},
        {9010001, "苹果果实", 10001, 100, {9010000}, 77, EffectType::Empty, 0, 2},
        {9010002, "裂空西瓜", 10001, 100, {9010001}, 137, EffectType::Empty, 0, 2},
        {9010003, "神谕布丁", 10001, 120, {9010002}, 177, EffectType::Empty, 0, 2},
        {9010004, "松饼蜜语", 10001, 140, {9010002}, 177, EffectType::Empty, 0, 2},
        {9010005, "双生樱桃", 10001, 160, {9010003,9010004}, 277, EffectType::Empty, 0, 2},
        {9010006, "莓花之果", 10001, 180, {9010003}, 317, EffectType::Empty, 0, 2},
        {9010007, "复苏蛋糕卷", 10001, 200, {9010004}, 377, EffectType::Empty, 0, 2},
        {9010008, "绿叶之宝", 10002, 100, {9010000}, 22, EffectType::Empty, 0, 2},
        {9010009, "金黄玉米", 10002, 100, {9010008}, 122, EffectType::Empty, 0, 2},
        {9010010, "面包诱惑", 10002, 120, {9010008}, 122, EffectType::Empty, 0, 2},
        {9010011, "甜蜜巧克力", 10002, 140, {9010009}, 222, EffectType::Empty, 0, 2},
        {9010012, "美味团子", 10002, 160, {9010010}, 222, EffectType::Empty, 0, 2},
        {9010013, "烧烤盛宴", 10002, 180, {9010009,9010011}, 322, EffectType::Empty, 0, 2},
        {9010014, "汉堡之王", 10002, 200, {9010010,9010012}, 322, EffectType::Empty, 0, 2},
        {9010015, "熔铁薄荷", 10003, 100, {9010000}, 99, EffectType::Empty, 0, 2},
        {9010016, "钢棘椰", 10003, 100, {9010015}, 129, EffectType::Empty, 0, 2},
        {9010017, "淬火果冻", 10003, 120, {9010016}, 199, EffectType::Empty, 0, 2},
        {9010018, "雷猕桃", 10003, 140, {9010016}, 199, EffectType::Empty, 0, 2},
        {9010019, "铁心瓜", 10003, 160, {9010017,9010018}, 259, EffectType::Empty, 0, 2},
        {9010020, "霜刃瓜", 10003, 180, {9010017}, 299, EffectType::Empty, 0, 2},
        {9010021, "烬豆", 10003, 200, {9010018}, 299, EffectType::Empty, 0, 2},
        {9010022, "圣米之誓", 10004, 100, {9010000}, 33, EffectType::Empty, 0, 2},
        {9010023, "青锋椒", 10004, 100, {9010022}, 133, EffectType::Empty, 0, 2},
        {9010024, "灵愈萝卜", 10004, 120, {9010022}, 133, EffectType::Empty, 0, 2},
        {9010025, "圣裁面包", 10004, 140, {9010023}, 233, EffectType::Empty, 0, 2},
        {9010026, "磐石饭团", 10004, 160, {9010024}, 233, EffectType::Empty, 0, 2},
        {9010027, "天罚鱼排", 10004, 180, {9010023,9010025}, 333, EffectType::Empty, 0, 2},
        {9010028, "神恩牛排", 10004, 200, {9010024,9010026}, 333, EffectType::Empty, 0, 2},
        {9010029, "甜蜜战意", 0, 0, {9010005,9010006,9010007}, 7, EffectType::IN102, 50, 1},
        {9010030, "幽蓝誓约", 0, 0, {9010013,9010014}, 12, EffectType::IN101, 50, 1},
        {9010031, "纯净裁决", 0, 0, {9010019,9010020,9010021}, 9, EffectType::IN102, 50, 1},
        {9010032, "热烈障壁\xE2\x80\x8C", 0, 0, {9010027,9010028}, 13, EffectType::IN101, 50, 1},
        {9010033, "橡果相伴", 10005, 50, {9010012,9010003}, 66, EffectType::Empty, 0, 2},
        {9010034, "烘烤土豆", 10005, 100, {9010033}, 106, EffectType::Empty, 0, 2},
        {9010035, "饼干勇士", 10005, 100, {9010033}, 166, EffectType::Empty, 0, 2},
        {9010036, "巧克力奇遇", 10005, 150, {9010034}, 266, EffectType::Empty, 0, 2},
        {9010037, "巧克力堡垒", 10005, 150, {9010035}, 286, EffectType::Empty, 0, 2},
        {9010038, "咖啡之灵", 10005, 200, {9010036}, 326, EffectType::Empty, 0, 2},
        {9010039, "香料迷踪", 10005, 250, {9010037}, 366, EffectType::Empty, 0, 2},
        {9010040, "醇酒豪情", 0, 0, {9010038,9010039}, 16, EffectType::IN103, 10, 1},
        {9010041, "鱼饼之华", 10006, 50, {9010011,9010017}, 44, EffectType::Empty, 0, 2},
        {9010042, "鲜美鱼影", 10006, 100, {9010041}, 144, EffectType::Empty, 0, 2},
        {9010043, "鱼排之绊", 10006, 100, {9010041}, 244, EffectType::Empty, 0, 2},
        {9010044, "绿茶之光", 10006, 150, {9010042}, 284, EffectType::Empty, 0, 2},
        {9010045, "冰淇淋幻梦", 10006, 150, {9010043}, 304, EffectType::Empty, 0, 2},
        {9010046, "奶油旋律", 10006, 200, {9010044}, 344, EffectType::Empty, 0, 2},
        {9010047, "糖霜之约", 10006, 250, {9010045}, 444, EffectType::Empty, 0, 2},
        {9010048, "极光烈酿", 0, 0, {9010046,9010047}, 14, EffectType::IN103, 10, 1},
        {9010049, "灵木核心", 10007, 100, {9010026}, 61, EffectType::Empty, 0, 2},
        {9010050, "建木碎片", 10007, 100, {9010049}, 161, EffectType::Empty, 0, 2},
        {9010051, "裂痕木板", 10007, 120, {9010049}, 261, EffectType::Empty, 0, 2},
        {9010052, "古木年轮", 10007, 140, {9010050}, 321, EffectType::Empty, 0, 2},
        {9010053, "疾风木条", 10007, 160, {9010051}, 361, EffectType::Empty, 0, 2},
        {9010054, "木纹强化", 10007, 180, {9010052}, 461, EffectType::Empty, 0, 2},
        {9010055, "淬木精华", 10007, 200, {9010053}, 561, EffectType::Empty, 0, 2},
        {9010056, "木灵共鸣", 0, 0, {9010054,9010055}, 20, EffectType::IN102, 50, 1},
        {9010057, "根脉之盾", 10008, 100, {9010025}, 88, EffectType::Empty, 0, 2},
        {9010058, "硬木坚盾", 10008, 100, {9010057}, 188, EffectType::Empty, 0, 2},
        {9010059, "疾风木盾", 10008, 120, {9010057}, 288, EffectType::Empty, 0, 2},
        {9010060, "裂痕守护者", 10008, 140, {9010058}, 388, EffectType::Empty, 0, 2},
        {9010061, "建木御守", 10008, 160, {9010059}, 488, EffectType::Empty, 0, 2},
        {9010062, "木灵防御", 10008, 180, {9010060}, 588, EffectType::Empty, 0, 2},
        {9010063, "根脉护甲", 10008, 200, {9010061}, 688, EffectType::Empty, 0, 2},
        {9010064, "根脉共鸣", 0, 0, {9010062,9010063}, 24, EffectType::IN101, 50, 1},
        {9010065, "星银之核", 10009, 100, {9010026,9010049}, 250, EffectType::Empty, 0, 2},
        {9010066, "镜辉之盾", 10009, 100, {9010065}, 355, EffectType::Empty, 0, 2},
        {9010067, "裂光之锋", 10009, 120, {9010065}, 455, EffectType::Empty, 0, 2},
        {9010068, "流银之韧", 10009, 140, {9010066}, 555, EffectType::Empty, 0, 2},
        {9010069, "永寂山心", 10009, 160, {9010067}, 655, EffectType::Empty, 0, 2},
        {9010070, "雷纹矿脉", 10009, 180, {9010068}, 755, EffectType::Empty, 0, 2},
        {9010071, "窃语辉石", 10009, 200, {9010069}, 855, EffectType::Empty, 0, 2},
        {9010072, "终末余烬", 0, 0, {9010070,9010071}, 55, EffectType::IN102, 50, 1},
        {9010073, "银盾的承诺", 10010, 100, {9010025,9010057}, 327, EffectType::Empty, 0, 2},
        {9010074, "坚壁的修行", 10010, 100, {9010073}, 377, EffectType::Empty, 0, 2},
        {9010075, "韧性的赞歌", 10010, 120, {9010073}, 477, EffectType::Empty, 0, 2},
        {9010076, "守望者试炼", 10010, 140, {9010074}, 577, EffectType::Empty, 0, 2},
        {9010077, "圣银的觉醒", 10010, 160, {9010075}, 677, EffectType::Empty, 0, 2},
        {9010078, "不破的法则", 10010, 180, {9010076}, 777, EffectType::Empty, 0, 2},
        {9010079, "传奇壁垒", 10010, 200, {9010077}, 977, EffectType::Empty, 0, 2},
        {9010080, "不朽守护", 0, 0, {9010078,9010079}, 77, EffectType::IN101, 50, 1},
    };
    return rows;
}

// Indexed by camp id minus 10001, so the order must follow the camp ids: index 4 is 幽月疾行, camp
// 10005.
const char* const kCampNames[] = {"女武神特训", "暗月誓约", "钢铁意志特训", "圣盾使徒", "幽月疾行",
                                  "流光掠影",   "木灵淬刃", "根脉守护",     "斩击熔炉", "坚韧淬炼"};

}  // namespace

TEST_F(TCConfigTest, CampsInOrderWithTheirSevenBonds) {
    ASSERT_EQ(t.GetTCs().size(), 10u);
    int i = 0;
    for (const auto& [id, info] : t.GetTCs()) {
        EXPECT_EQ(id, 10001 + i);
        // Camp 10001 + i must have the enum value i places after TC10001, so the enumerators have
        // to stay in unbroken camp order.
        EXPECT_EQ(info.textTypeName, static_cast<TextType>(static_cast<int>(TextType::TC10001) + i));
        EXPECT_EQ(info.viewType, static_cast<ViewType>(static_cast<int>(ViewType::TC10001View) + i));
        ++i;
    }
    // Ties the arithmetic above to a named enumerator: camp 10010 is nine places on, and that must
    // be TC10010View.
    EXPECT_EQ(t.GetTC(10010)->viewType, ViewType::TC10010View);
    // Each bond's camp column: the camp lists exactly its bonds, in table order.
    for (const auto& [id, info] : t.GetTCs()) {
        std::vector<int> expected;
        for (const BondRow& r : BondRows())
            if (r.camp == id) expected.push_back(r.id);
        // Guards the expected list itself; a wrong camp number in BondRows would show here as six
        // or eight bonds.
        EXPECT_EQ(expected.size(), 7u);
        EXPECT_EQ(info.fetters, expected) << id;
    }
    // The bonds of camp 10005 do not follow directly on 9010028, the last of camp 10004, since the
    // four global bonds 9010029 to 9010032 lie between.
    EXPECT_EQ(t.GetTC(10005)->fetters.front(), 9010033);
    EXPECT_EQ(t.GetTC(10010)->fetters.back(), 9010079);
}

TEST_F(TCConfigTest, EveryBondRowAsDesigned) {
    // Equal sizes keep BondRows()[pos++] in range below; 81 is ten camps of seven bonds plus
    // eleven global ones.
    ASSERT_EQ(t.GetFetters().size(), BondRows().size());
    ASSERT_EQ(t.GetFetters().size(), 81u);
    size_t pos = 0;
    for (const auto& [id, info] : t.GetFetters()) {
        const BondRow& r = BondRows()[pos++];
        EXPECT_EQ(id, r.id);
        EXPECT_EQ(info.id, r.id);
        EXPECT_EQ(info.GetName(), r.name) << r.id;
        EXPECT_EQ(info.val, r.val) << r.id;
        EXPECT_EQ(info.needID, r.needID) << r.id;
        EXPECT_EQ(info.buyCoin, r.buyCoin) << r.id;
        EXPECT_EQ(info.effectType, r.effectType) << r.id;
        EXPECT_EQ(info.pro, r.pro) << r.id;
        EXPECT_EQ(info.flag, r.flag) << r.id;
        EXPECT_EQ(info.name.size(), 1u);
    }
    EXPECT_EQ(t.GetFetters().begin()->first, 9010000);
    // end() - 1 needs a container with random access iterators, so a std::map in its place would
    // not compile here.
    EXPECT_EQ((t.GetFetters().end() - 1)->first, 9010080);
}

TEST_F(TCConfigTest, RootNeedsTheOneZero) {
    const FetterInfo* root = t.GetFetters(9010000);
    ASSERT_NE(root, nullptr);
    // The root's list is not empty but holds a single 0, so code that follows needID must stop at
    // the root before it looks 0 up.
    EXPECT_EQ(root->needID, std::vector<int>{0});
    for (const auto& [id, info] : t.GetFetters()) {
        if (id == 9010000) continue;
        for (int need : info.needID) EXPECT_NE(need, 0) << id;
    }
}

TEST_F(TCConfigTest, NameOf9010032EndsWithZeroWidthNonJoiner) {
    const FetterInfo* f = t.GetFetters(9010032);
    ASSERT_NE(f, nullptr);
    const std::string name = f->GetName();
    // The last character is invisible on screen, so its bytes are written as escapes. They close
    // the literal, because a hex escape also takes in hex digits that come after it.
    EXPECT_EQ(name, "热烈障壁\xE2\x80\x8C");
    EXPECT_EQ(name.size(), 4u * 3u + 3u);  // four ideographs and U+200C, three bytes each
    EXPECT_NE(name, "热烈障壁");
}

TEST_F(TCConfigTest, Descriptions) {
    struct Row {
        int id;
        const char* desc;
    };
    // One bond from each camp, then all eleven global bonds. The percentage is val for camp bonds,
    // 250 for 9010047 giving +250%, and pro for global ones, 10 for 9010040 giving +10%.
    const Row rows[] = {
        {9010001, "所属训练营：女武神特训。\n为所有女英雄增加攻击力的技能+100%。"},
        {9010014, "所属训练营：暗月誓约。\n为所有女英雄增加生命力的技能+200%。"},
        {9010017, "所属训练营：钢铁意志特训。\n为所有男英雄增加攻击力的技能+120%。"},
        {9010026, "所属训练营：圣盾使徒。\n为所有男英雄增加生命力的技能+160%。"},
        {9010033, "所属训练营：幽月疾行。\n为所有女英雄提升移动速度的技能+50%。"},
        {9010047, "所属训练营：流光掠影。\n为所有男英雄提升移动速度的技能+250%。"},
        {9010052, "所属训练营：木灵淬刃。\n为狂暴药剂（提升初木之刃效果）技能+140%。"},
        {9010063, "所属训练营：根脉守护。\n为神圣祝福（提升木卫护甲效果）技能+200%。"},
        {9010065, "所属训练营：斩击熔炉。\n为肾上腺素（提升银辉斩击效果）技能+100%。"},
        {9010078, "所属训练营：坚韧淬炼。\n为活力旗帜（提升韧革战甲效果）技能+180%。"},
        {9010000, "立刻开启永恒羁绊，勇者与士兵的攻击力+10%。"},
        {9010029, "勇者与士兵的攻击力+50%。所有女武神特训羁绊升级为永久后解锁。"},
        {9010030, "勇者与士兵的生命值+50%。所有暗月誓约羁绊升级为永久后解锁。"},
        {9010031, "勇者与士兵的攻击力+50%。所有钢铁意志特训羁绊升级为永久后解锁。"},
        {9010032, "勇者与士兵的生命值+50%。所有圣盾使徒羁绊升级为永久后解锁。"},
        {9010040, "勇者与士兵的移动速度+10%。所有幽月疾行羁绊升级为永久后解锁。"},
        {9010048, "勇者与士兵的移动速度+10%。所有流光掠影羁绊升级为永久后解锁。"},
        {9010056, "勇者与士兵的攻击力+50%。所有木灵淬刃羁绊升级为永久后解锁。"},
        {9010064, "勇者与士兵的生命值+50%。所有根脉守护升级为永久后解锁。"},
        {9010072, "勇者与士兵的攻击力+50%。所有斩击熔炉羁绊升级为永久后解锁。"},
        {9010080, "勇者与士兵的生命值+50%。所有坚韧淬炼羁绊升级为永久后解锁。"},
    };
    for (const Row& r : rows) {
        const FetterInfo* f = t.GetFetters(r.id);
        ASSERT_NE(f, nullptr) << r.id;
        EXPECT_EQ(f->GetDesc(), r.desc) << r.id;
        EXPECT_EQ(f->desc.size(), 1u) << r.id;
    }
}

TEST_F(TCConfigTest, PrerequisitesFormOneTreeOfKnownBonds) {
    std::set<int> inCamp;
    for (const auto& [id, camp] : t.GetTCs()) inCamp.insert(camp.fetters.begin(), camp.fetters.end());
    for (const auto& [id, info] : t.GetFetters()) {
        if (id == 9010000) continue;
        for (int need : info.needID) {
            EXPECT_NE(t.GetFetters(need), nullptr) << id << " needs " << need;
            EXPECT_NE(need, id);
        }
        // Global bonds belong to no camp; camp bonds to exactly one.
        EXPECT_EQ(inCamp.contains(id), info.flag == 2) << id;
    }
    // Depth-first walk: no cycle, and every bond leads back to the root.
    std::set<int> done, onPath;
    // onPath holds the bonds between the start and the current one, done the bonds whose needs
    // have been walked. Declared as std::function so that the lambda can call itself by name.
    std::function<bool(int)> reachesRoot = [&](int id) -> bool {
        if (id == 9010000) return true;
        // Ids leave onPath on the way back, so a shared prerequisite is not taken for a cycle:
        // 9010003 and 9010004 both need 9010002, which is off the path again by the second visit.
        if (onPath.contains(id)) return false;  // a cycle
        // A finished bond answers true even when its walk failed; the failure has already been
        // passed up to the EXPECT_TRUE that first reached it, so the test still fails.
        if (done.contains(id)) return true;
        const FetterInfo* f = t.GetFetters(id);
        if (f == nullptr || f->needID.empty()) return false;
        onPath.insert(id);
        bool ok = true;
        // The call stands before && ok, so the remaining needs are still walked after one has
        // failed.
        for (int need : f->needID) ok = reachesRoot(need) && ok;
        onPath.erase(id);
        done.insert(id);
        return ok;
    };
    for (const auto& [id, info] : t.GetFetters()) EXPECT_TRUE(reachesRoot(id)) << id;
}

TEST_F(TCConfigTest, CampChainsStartFromTheirStatedBonds) {
    // The first four camps open from the root, the later ones from bonds of earlier camps: 9010041
    // of camp 10006 needs 9010011 of camp 10002 and 9010017 of camp 10003.
    const std::map<int, std::vector<int>> firstNeeds = {
        {10001, {9010000}},          {10002, {9010000}},          {10003, {9010000}},
        {10004, {9010000}},          {10005, {9010012, 9010003}}, {10006, {9010011, 9010017}},
        {10007, {9010026}},          {10008, {9010025}},          {10009, {9010026, 9010049}},
        {10010, {9010025, 9010057}},
    };
    for (const auto& [cid, camp] : t.GetTCs()) {
        ASSERT_EQ(camp.fetters.size(), 7u);
        EXPECT_EQ(t.GetFetters(camp.fetters[0])->needID, firstNeeds.at(cid)) << cid;
        // Inside a camp each bond needs one or two earlier bonds of the same camp.
        for (size_t i = 1; i < camp.fetters.size(); ++i) {
            const auto& needs = t.GetFetters(camp.fetters[i])->needID;
            EXPECT_GE(needs.size(), 1u);
            EXPECT_LE(needs.size(), 2u);
            for (int need : needs) {
                // The search stops before position i, and a miss returns that end. A bond that
                // needed itself or a later one would fail; 9010006 at position 5 finds its need
                // 9010003 at position 2.
                auto at = std::find(camp.fetters.begin(), camp.fetters.begin() + i, need);
                EXPECT_NE(at, camp.fetters.begin() + i) << camp.fetters[i] << " needs " << need;
            }
        }
    }
}

TEST_F(TCConfigTest, GlobalBondsNeedTheLastBondsOfTheCampTheyName) {
    for (const auto& [id, info] : t.GetFetters()) {
        // The root has flag 1 too, but its need 0 lies in no camp.
        if (info.flag != 1 || id == 9010000) continue;
        // Finds the one camp that holds the needs: the first hit sets owner, a hit in the same
        // camp keeps it, and a hit in another camp puts it back to null. The loop binds by
        // reference, so &camp is the address of the element itself and not of a copy made for each
        // round.
        const TCInfo* owner = nullptr;
        for (const auto& [cid, camp] : t.GetTCs())
            for (int need : info.needID)
                if (std::find(camp.fetters.begin(), camp.fetters.end(), need) != camp.fetters.end())
                    owner = owner == nullptr || owner == &camp ? &camp : nullptr;
        ASSERT_NE(owner, nullptr) << id;
        // The view type's offset gives the name's index: 9010064 needs 9010062 and 9010063 of camp
        // 10008, so the index is 7 and the text must hold 根脉守护.
        const int campId = static_cast<int>(owner->viewType) - static_cast<int>(ViewType::TC10001View);
        EXPECT_NE(info.GetDesc().find(kCampNames[campId]), std::string::npos) << id;
        // No other bond of that camp needs the listed ones: they are the ends of its tree.
        for (int cb : owner->fetters)
            for (int need : t.GetFetters(cb)->needID)
                EXPECT_EQ(std::count(info.needID.begin(), info.needID.end(), need), 0) << id;
    }
}

TEST_F(TCConfigTest, UnknownIdsAndRepeatedRows) {
    // The ids just above and just below the camp range give null, as does 0, so a lookup does not
    // settle for the nearest camp.
    EXPECT_EQ(t.GetTC(10011), nullptr);
    EXPECT_EQ(t.GetTC(10000), nullptr);
    EXPECT_EQ(t.GetTC(0), nullptr);
    EXPECT_EQ(t.GetFetters(9010081), nullptr);
    EXPECT_EQ(t.GetFetters(-1), nullptr);
    // A repeated bond id keeps the first row.
    t.InitFetter(9010001, "x", "y", "1", "9010000", "1", EffectType::IN101, "5", 1);
    EXPECT_EQ(t.GetFetters().size(), 81u);
    EXPECT_EQ(t.GetFetters(9010001)->GetName(), "苹果果实");
    // The repeated row brought the price 1; 77 shows that the stored row was not overwritten.
    EXPECT_EQ(t.GetFetters(9010001)->buyCoin, 77);
    // A second Init changes nothing.
    t.Init();
    // SetUp had already run Init, so rows added twice would show here as 20 camps or 162 bonds.
    EXPECT_EQ(t.GetTCs().size(), 10u);
    EXPECT_EQ(t.GetFetters().size(), 81u);
}

// Uses a TCConfig of its own, because the fixture has already filled its table.
TEST(TCConfigEmpty, LookupsBeforeInit) {
    TCConfig t;
    EXPECT_TRUE(t.GetTCs().empty());
    EXPECT_EQ(t.GetTC(10001), nullptr);
    EXPECT_EQ(t.GetFetters(9010000), nullptr);
}
