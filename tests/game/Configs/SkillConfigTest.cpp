// The skill table: rows by group, owners' names and bonds from the hero table, the item skills,
// names and flavour texts, the effect text and unknown ids.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Configs/GameConfig.h"
#include "Configs/SkillConfig.h"

namespace {

// Checks the skill table that SkillConfig builds with the help of the hero table: its ids, the
// kind, effect text, item and bonds of each group, and the names and descriptions. The fixture
// fills the hero table and then the skill table inside one GameConfig, and the tests read through
// small accessors that report a missing id and carry on. The last test needs no fixture, since it
// adds its own rows to an empty table to show how the row builder splits texts and bond lists.
std::vector<int> Range(int first, int last) {
    std::vector<int> v;
    for (int id = first; id <= last; ++id) v.push_back(id);
    return v;
}

class SkillConfigTest : public ::testing::Test {
protected:
    // The order matters: the skill texts contain hero names, so the hero table has to be filled
    // before the skill table. Instance is set first so that the configs can be reached through it
    // while they are being built.
    void SetUp() override {
        GameConfig::Instance = &g;
        g.m_HeroConfig.Init();
        g.m_SkillConfig.Init();
    }
    void TearDown() override { GameConfig::Instance = nullptr; }
    const SkillInfo& Skill(int id) {
        const SkillInfo* s = t.GetSkillInfos(id);
        // ASSERT cannot be used in a function that returns a value, so a missing id is recorded as
        // a failure and an empty skill is returned. It is static because the caller receives a
        // reference that must outlive this call.
        EXPECT_NE(s, nullptr) << id;
        static const SkillInfo none;
        return s ? *s : none;
    }
    std::string Effect(int id) {
        const SkillInfo& s = Skill(id);
        // The empty skill returned for a missing id has no effect texts, and indexing it would be
        // undefined behaviour.
        return s.effectDesc.empty() ? std::string() : s.effectDesc[0];
    }
    GameConfig g;
    // An alias into g, so the tests see the same table that SetUp fills.
    SkillConfig& t = g.m_SkillConfig;
};

}  // namespace

TEST_F(SkillConfigTest, RowsInIdOrderWithout4010097) {
    ASSERT_EQ(t.GetSkillInfos().size(), 122u);
    std::vector<int> ids;
    for (const auto& [id, info] : t.GetSkillInfos()) {
        ids.push_back(id);
        // The id is stored twice, as the key and inside the row, and the two must agree.
        EXPECT_EQ(info.id, id);
        EXPECT_EQ(info.maxLv, 30);
        EXPECT_FALSE(info.GetDesc().empty()) << id;
    }
    // 96 ids before the gap and 26 after it make the 122 asserted above.
    std::vector<int> expected = Range(4010001, 4010096);
    for (int id : Range(4010098, 4010123)) expected.push_back(id);
    EXPECT_EQ(ids, expected);
}

TEST_F(SkillConfigTest, GroupsByRule) {
    struct Row {
        int id;
        SkillType type;
        const char* effectDesc;
        int itemid;
        std::vector<int> fetters;
    };
    const SkillType S = SkillType::StateEnhancement, P = SkillType::SupportSkill,
                    I = SkillType::ItemEnhancement;
    // The first 96 skills form three blocks of 32, for health, attack and speed, with one skill
    // per soldier in each. Soldier 3 therefore owns 4010003, 4010035 and 4010067. The health and
    // attack texts end in a space and the speed texts do not, and the comparison is exact. Bonds
    // come in runs of seven ids chosen by block and sex, and among the item skills just 4010102,
    // 4010104, 4010105 and 4010107 have any.
    const std::vector<Row> rows = {
        {4010001, S, "塔卡的生命值+{0}% ", 0, Range(9010022, 9010028)},     // male
        {4010003, S, "塞勒丝的生命值+{0}% ", 0, Range(9010008, 9010014)},   // female
        {4010032, S, "红冕战神的生命值+{0}% ", 0, Range(9010022, 9010028)},
        {4010033, S, "塔卡的攻击力+{0}% ", 0, Range(9010015, 9010021)},
        {4010035, S, "塞勒丝的攻击力+{0}% ", 0, Range(9010001, 9010007)},
        {4010064, S, "红冕战神的攻击力+{0}% ", 0, Range(9010015, 9010021)},
        {4010065, S, "塔卡的移动速度+{0}%", 0, Range(9010041, 9010047)},
        {4010067, S, "塞勒丝的移动速度+{0}%", 0, Range(9010033, 9010039)},
        {4010096, S, "红冕战神的移动速度+{0}%", 0, Range(9010041, 9010047)},
        {4010098, P, "增加全体士兵的攻击力+{0}%", 0, {}},
        {4010099, P, "增加全体士兵的生命值+{0}%", 0, {}},
        {4010100, P, "增加全体士兵的移动速度+{0}%", 0, {}},
        {4010101, P, "增加全体士兵的出现速度+{0}%", 0, {}},
        {4010102, I, "初木之刃的效果+{0}%", 7010004, Range(9010049, 9010055)},
        {4010103, I, "咒愈禁木的效果+{0}%", 7010037, {}},
        {4010104, I, "木卫护甲的效果+{0}%", 7010001, Range(9010057, 9010063)},
        {4010105, I, "银辉斩击的效果+{0}%", 7010005, Range(9010065, 9010071)},
        {4010106, I, "宝箱饵料的效果+{0}%", 7010039, {}},
        {4010107, I, "韧革战甲的效果+{0}%", 7010002, Range(9010073, 9010079)},
        {4010108, I, "铁壁重装的效果+{0}%", 7010003, {}},
        {4010109, I, "黄金裁决的效果+{0}%", 7010006, {}},
        {4010110, I, "急行军靴的效果+{0}%", 7010009, {}},
        {4010111, I, "狂法的效果+{0}%", 7010012, {}},
        {4010112, I, "先兆时序杖的效果+{0}%", 7010063, {}},
        {4010113, S, "锻魂者出现速度+{0}%", 0, {}},
        {4010114, S, "萤杖露比出现速度+{0}%", 0, {}},
        {4010121, S, "绯红露娜出现速度+{0}%", 0, {}},
        {4010122, I, "囤粮的效果+{0}%", 7010040, {}},
        {4010123, I, "双生战令的效果+{0}%", 7010057, {}},
    };
    for (const Row& r : rows) {
        const SkillInfo& s = Skill(r.id);
        EXPECT_EQ(s.skillType, r.type) << r.id;
        // Checked with ASSERT because the next line reads element 0.
        ASSERT_EQ(s.effectDesc.size(), 1u) << r.id;
        EXPECT_EQ(s.effectDesc[0], r.effectDesc) << r.id;
        EXPECT_EQ(s.itemid, r.itemid) << r.id;
        EXPECT_EQ(s.fetters, r.fetters) << r.id;
    }
}

// Every soldier's own skills carry its name and the bonds of its sex; every skill a soldier lists
// exists, and every skill is listed by some soldier.
TEST_F(SkillConfigTest, OwnersFromTheHeroTable) {
    // A set, so a skill listed by several soldiers counts once.
    std::set<int> listed;
    for (int n = 1; n <= 32; ++n) {
        const auto* hero = g.m_HeroConfig.GetHeroInfos(1010000 + n);
        ASSERT_NE(hero, nullptr) << n;
        const bool male = hero->sex == 1;
        const std::string name = hero->GetName();
        for (int id : hero->skills) {
            EXPECT_NE(t.GetSkillInfos(id), nullptr) << id;
            listed.insert(id);
        }
        // Builds the expected text from the hero's own name, so renaming a hero changes both sides
        // together. The fixed strings in GroupsByRule are what would notice the rename.
        EXPECT_EQ(Effect(4010000 + n), name + "的生命值+{0}% ");
        EXPECT_EQ(Effect(4010032 + n), name + "的攻击力+{0}% ");
        EXPECT_EQ(Effect(4010064 + n), name + "的移动速度+{0}%");
        EXPECT_EQ(Skill(4010000 + n).fetters, male ? Range(9010022, 9010028) : Range(9010008, 9010014));
        EXPECT_EQ(Skill(4010032 + n).fetters, male ? Range(9010015, 9010021) : Range(9010001, 9010007));
        EXPECT_EQ(Skill(4010064 + n).fetters, male ? Range(9010041, 9010047) : Range(9010033, 9010039));
        for (int id : hero->skills) {
            // Soldiers without a skill in this range pass without a check here; the total below is
            // what proves that none of the nine is left unlisted.
            if (id >= 4010113 && id <= 4010121) {
                EXPECT_EQ(Effect(id), name + "出现速度+{0}%");
            }
        }
    }
    // Every listed id was found in the table, and the table has 122 rows, so 122 distinct ids mean
    // that no skill is without an owner.
    EXPECT_EQ(listed.size(), 122u);
}

TEST_F(SkillConfigTest, Names) {
    struct Row {
        int id;
        const char* name;
    };
    // Names are not unique: 4010040 and 4010043 share one, and so do 4010113 to 4010121. A name
    // therefore cannot serve as a key.
    const Row rows[] = {
        {4010001, "生命源泉"}, {4010002, "活力灌注"}, {4010003, "圣光庇护"}, {4010004, "嗜血渴望"},
        {4010005, "战斗续行"}, {4010006, "回春术"}, {4010007, "神圣契约"}, {4010008, "深渊汲取"},
        {4010009, "信仰守护"}, {4010010, "暗影共生"}, {4010011, "血魔转换"}, {4010012, "血怒复苏"},
        {4010013, "血族盛宴"}, {4010014, "天使赐福"}, {4010015, "腐化再生"}, {4010016, "森林之愈"},
        {4010017, "神恩复苏"}, {4010018, "光之抚慰"}, {4010019, "坚韧意志"}, {4010020, "生命之种"},
        {4010021, "森林低语"}, {4010022, "休息恢复"}, {4010023, "绝境突破"}, {4010024, "大地脉动"},
        {4010025, "自然馈赠"}, {4010026, "晨露治愈"}, {4010027, "时间回溯"}, {4010028, "生命虹吸"},
        {4010029, "天使之吻"}, {4010030, "生命绽放"}, {4010031, "愈合祷言"}, {4010032, "死灵契约"},
        {4010033, "斧王狂斩"}, {4010034, "致命突刺"}, {4010035, "圣光裁决"}, {4010036, "处决架势"},
        {4010037, "雷霆贯穿"}, {4010038, "魔法契约"}, {4010039, "精准瞄准"}, {4010040, "弱点洞穿"},
        {4010041, "灵魂榨取"}, {4010042, "背刺专精"}, {4010043, "弱点洞穿"}, {4010044, "狂怒打击"},
        {4010045, "蓄力猛击"}, {4010046, "法杖重击"}, {4010047, "力量爆发"}, {4010048, "残血收割"},
        {4010049, "碾压姿态"}, {4010050, "致命专注"}, {4010051, "绝对力量"}, {4010052, "剑术极致"},
        {4010053, "暴走模式"}, {4010054, "暴怒斩击"}, {4010055, "完美节奏"}, {4010056, "末日宣告"},
        {4010057, "复仇印记"}, {4010058, "武器过载"}, {4010059, "武器精通"}, {4010060, "破甲重击"},
        {4010061, "弱点标记"}, {4010062, "烈焰灌注"}, {4010063, "先制打击"}, {4010064, "重剑无锋"},
        {4010065, "迅捷加持"}, {4010066, "灵动身法"}, {4010067, "闪电步伐"}, {4010068, "疾风步"},
        {4010069, "音速爆发"}, {4010070, "幻影突进"}, {4010071, "残影疾驰"}, {4010072, "沙地疾行"},
        {4010073, "轻装疾行"}, {4010074, "战术翻滚"}, {4010075, "紧急回避"}, {4010076, "死角突破"},
        {4010077, " 齿轮加速"}, {4010078, " 拓扑捷径"}, {4010079, "战场穿梭"}, {4010080, " 发条冲刺"},
        {4010081, "追风冲刺"}, {4010082, " 混沌滑步"}, {4010083, "脱战疾走"}, {4010084, " 冲锋准备"},
        {4010085, "林间穿梭"}, {4010086, "刺客鬼影"}, {4010087, "踏雪无痕"}, {4010088, " 片刻预支"},
        {4010089, "田野漫步"}, {4010090, "密林穿行"}, {4010091, "风灵加护"}, {4010092, "信使疾报"},
        {4010093, "醉酒步法"}, {4010094, "相位穿梭"}, {4010095, "战意奔腾"}, {4010096, "狂怒冲锋"},
        {4010098, "士气鼓舞"}, {4010099, "圣光普照"}, {4010100, "快速机动"}, {4010101, "快速部署"},
        {4010102, "狂暴药剂"}, {4010103, "治愈干扰"}, {4010104, "神圣祝福"}, {4010105, "肾上腺素"},
        {4010106, "钱袋膨胀"}, {4010107, "活力旗帜"}, {4010108, "守护纹章"}, {4010109, "战神祝福"},
        {4010110, "军团速成"}, {4010111, "精英增幅"}, {4010112, "幸运速召"}, {4010113, "先制突袭"},
        {4010114, "先制突袭"}, {4010115, "先制突袭"}, {4010116, "先制突袭"}, {4010117, "先制突袭"},
        {4010118, "先制突袭"}, {4010119, "先制突袭"}, {4010120, "先制突袭"}, {4010121, "先制突袭"},
        {4010122, "储蓄法则"}, {4010123, "双生召唤"},
    };
    // Together with the row count of the table, this stops a new skill from being added without
    // its name being listed here.
    ASSERT_EQ(std::size(rows), 122u);
    for (const Row& r : rows) EXPECT_EQ(Skill(r.id).GetName(), r.name) << r.id;
    // These six names begin with a space that belongs to the data. Trimming the names on load
    // would break this test.
    for (int id : {4010077, 4010078, 4010080, 4010082, 4010084, 4010088})
        EXPECT_EQ(Skill(id).GetName().front(), ' ') << id;
}

TEST_F(SkillConfigTest, GivenFlavourTexts) {
    EXPECT_EQ(Skill(4010001).GetDesc(), "大地母亲赐予的治愈之力，形成持续恢复的生命光环。");
    EXPECT_EQ(Skill(4010098).GetDesc(), "提升全体队友战斗力。");
    EXPECT_EQ(Skill(4010102).GetDesc(), "饮用后进入狂暴状态。");
    for (int id = 4010113; id <= 4010121; ++id) EXPECT_EQ(Skill(id).GetDesc(), "战斗开始时的先手优势。");
}

TEST_F(SkillConfigTest, EffectDescFillsTheFormattedValue) {
    // Whole values are printed without decimals and others with two, so 6 gives 6, 0.3 gives 0.30
    // and 1.2345 gives 1.23. The space at the end comes from the template and is kept.
    EXPECT_EQ(Skill(4010035).GetEffectDesc(6), "塞勒丝的攻击力+6% ");
    EXPECT_EQ(Skill(4010098).GetEffectDesc(0.3), "增加全体士兵的攻击力+0.30%");
    EXPECT_EQ(Skill(4010102).GetEffectDesc(1.2345), "初木之刃的效果+1.23%");
}

TEST_F(SkillConfigTest, UnknownIdsAndRepeatedRows) {
    for (int id : {4010097, 4010000, 4010124, 0, -1}) EXPECT_EQ(t.GetSkillInfos(id), nullptr) << id;
    // Every field differs from the existing row, so any overwriting would show in the checks that
    // follow. The first row for an id wins.
    t.InitSkills(4010001, SkillType::SupportSkill, "x", "y", 1, "z", 5, "9010001");
    EXPECT_EQ(t.GetSkillInfos().size(), 122u);
    EXPECT_EQ(Skill(4010001).GetName(), "生命源泉");
    EXPECT_EQ(Skill(4010001).skillType, SkillType::StateEnhancement);
}

TEST(SkillConfigRow, BuilderSplitsTextsAndParsesBonds) {
    SkillConfig t;
    // A backtick separates variants of a text. Both parts are stored, and the getters return the
    // first, so the name reads a and the effect uses e{0}.
    t.InitSkills(1, SkillType::ItemEnhancement, "a`b", "d", 30, "e{0}`f", 7010001, "");
    // Repeats the placeholder to show that each occurrence is filled: 5 gives 55, not 5{0}.
    t.InitSkills(2, SkillType::SupportSkill, "n", "", 30, "{0}{0}", 0, "9010001,9010002");
    const SkillInfo* a = t.GetSkillInfos(1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetName(), "a");
    EXPECT_EQ(a->name.size(), 2u);
    // An empty bond string must give an empty list, not a list holding one bogus id.
    EXPECT_TRUE(a->fetters.empty());
    EXPECT_EQ(a->GetEffectDesc(12.5), "e12.50");
    const SkillInfo* b = t.GetSkillInfos(2);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->fetters, (std::vector<int>{9010001, 9010002}));
    EXPECT_EQ(b->GetEffectDesc(5), "55");
    EXPECT_EQ(b->GetDesc(), "");
}
