// The task tables: tutorial steps and abyss goals in order, the trial reward options of every
// list and bucket, and the weighted draw by layer and trial level with scripted and seeded draws.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Common/ToolsManager.h"
#include "Configs/TaskConfig.h"
#include "Controls/UserControl.h"
#include "Managers/CalcManager.h"
#include "platform/services/Random.h"

namespace {

// Checks the tutorial, abyss and trial tables of TaskConfig and the draw of trial rewards. Most
// tests read one shared, filled table; the TrialDraw tests also install a UserControl and a
// scripted random source, because the draw takes the trial level from the item bonus EV20 and its
// number from Random. The level chooses the list, the layer chooses the bucket inside it, and the
// number chooses the option. Several tests compare option addresses, so they depend on the shared
// table staying alive and unchanged.
const TaskConfig& Table() {
    static TaskConfig* t = [] {
        auto* c = new TaskConfig();
        c->Init();
        return c;
    }();
    return *t;
}

// One expected trial option. It equals a table entry just when all four fields agree and the entry
// is not marked with isReward.
struct Opt {
    RewardType rewardType;
    int num;
    int lv;
    // Running total, not the option's own chance: {GI, 1, 0, 55} after {R, 2, 0, 35} covers the
    // draws 35 to 54, which is 20 %.
    int pro;
    bool operator==(const NewTaskInfo& o) const {
        return o.rewardType == rewardType && o.num == num && o.lv == lv && o.pro == pro && !o.isReward;
    }
};
constexpr RewardType R = RewardType::R, GI = RewardType::GI, C = RewardType::C;

// Player state whose item bonus EV20 (the trial level) a test sets, and scripted draws.
class TrialDraw : public ::testing::Test {
protected:
    void SetUp() override {
        user.m_SData = std::make_unique<SavedData>();
        user.m_CalcManager = std::make_unique<CalcManager>();
        UserControl::Instance = &user;
        platform::Random::SetSource(script);
    }
    // Takes the script out of Random, whose source is static, so later tests do not draw from it.
    void TearDown() override {
        platform::Random::SetSource(nullptr);
        UserControl::Instance = nullptr;
    }
    // Writes the bonus directly into the calculated values. Without this call a test runs at trial
    // level 0.
    void SetTrialLevel(double ev20) { user.m_CalcManager->m_ItemValue[EffectType::EV20] = ev20; }
    // Queues r as the single next number and calls the getter chosen by which; values other than 4
    // and 5 mean the plain one. The queue is emptied afterwards, so a number that a getter did not
    // use cannot reach a later draw.
    const NewTaskInfo* DrawWith(int r, int layerNum, int which = 0) {
        script->ints.assign({r});
        const NewTaskInfo* got = which == 4   ? Table().GetNewTaskInfos4(layerNum)
                                 : which == 5 ? Table().GetNewTaskInfos5(layerNum)
                                              : Table().GetNewTaskInfos(layerNum);
        script->ints.clear();
        return got;
    }

    UserControl user;
    std::shared_ptr<platform::ScriptedRandom> script = std::make_shared<platform::ScriptedRandom>();
};

}  // namespace

TEST(TaskConfig, TutorialStepsInOrder) {
    const TaskConfig& t = Table();
    ASSERT_EQ(t.GetTaskInfos().size(), 14u);
    int n = 1;
    for (const auto& [type, step] : t.GetTaskInfos()) {
        // The enum values of the steps run from 1 to 14 without a gap, in table order.
        EXPECT_EQ(static_cast<int>(type), n++);
        EXPECT_EQ(step.taskType, type);
        EXPECT_EQ(step.Star, 1);
        EXPECT_EQ(step.sprite, nullptr);  // no art is shipped for the steps
    }
    struct Row {
        TaskType type;
        int targetid;
        double value;
        const char* name;
        const char* desc;
    };
    const Row rows[] = {
        {TaskType::S1, 0, 1, "初遇勇者之光", "点击地牢任意位置，召唤勇者"},
        {TaskType::S2, 1010000, 1, "勇者的第一次成长", "“英雄”页签：升级1级“勇者”"},
        {TaskType::S4, 1010000, 4, "自动作战协议激活", "将“勇者”升级到5级，勇者可以自动为您战斗"},
        {TaskType::S6, 2010001, 1, "强化", "“强化”页签：购买“勇者召唤”"},
        {TaskType::S7, 8010024, 1, "成就", "“成就”页签：领取“史莱姆新手礼包”"},
        {TaskType::S8, 0, 20, "地牢初探证书", "进入地牢第20层"},
        {TaskType::S9, 0, 1, "点石成金秘术", "赠送您10金砖，购买\u201D商店 - 点金术\u201C"},
        {TaskType::S11, 1010001, 100, "士兵100级的突破", "将“塔卡”升级到100级"},
        {TaskType::S14, 0, 2, "无限轮回模式", "再次开启新世界"},
    };
    for (const Row& r : rows) {
        const TaskInfo* step = t.GetTaskInfos(r.type);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->targetid, r.targetid);
        EXPECT_EQ(step->value, r.value);
        EXPECT_EQ(step->GetName(), r.name);
        EXPECT_EQ(step->GetDesc(), r.desc);
    }
    EXPECT_EQ(t.GetTaskInfos(TaskType::End), nullptr);
    EXPECT_EQ(t.GetTaskInfos(TaskType::Empty), nullptr);
}

TEST(TaskConfig, AbyssGoalsByFloor) {
    const TaskConfig& t = Table();
    ASSERT_EQ(t.GetAbyssInfos().size(), 13u);
    int floor = 100;
    for (const auto& [lv, goal] : t.GetAbyssInfos()) {
        EXPECT_EQ(lv, floor);
        EXPECT_EQ(goal.id, 0);
        EXPECT_EQ(goal.rewardType, RewardType::P);
        EXPECT_EQ(goal.num, floor / 100);
        EXPECT_EQ(goal.GetDesc(), "今日通过地牢" + std::to_string(floor) + "层。");
        floor += 100;
    }
    EXPECT_EQ(t.GetAbyssInfos(100)->GetName(), "踏入百层");
    EXPECT_EQ(t.GetAbyssInfos(1300)->GetName(), "千三层阶");
    EXPECT_EQ(t.GetAbyssInfos(1300)->num, 13);
    // Lookup is by exact floor: 150 is not rounded down to the goal of 100.
    EXPECT_EQ(t.GetAbyssInfos(150), nullptr);
    EXPECT_EQ(t.GetAbyssInfos(1400), nullptr);
}

TEST(TaskConfig, TrialOptionListsAndBuckets) {
    const TaskConfig& t = Table();
    size_t total = 0;
    for (int lv = 0; lv <= 5; ++lv) {
        const TaskConfig::NewTaskList* list = t.GetNewTaskList(lv);
        ASSERT_NE(list, nullptr);
        std::vector<int> buckets;
        std::vector<size_t> sizes;
        for (const auto& [bucket, options] : *list) {
            buckets.push_back(bucket);
            sizes.push_back(options.size());
            int last = 0;
            for (const NewTaskInfo& o : options) {
                // Strictly rising totals that end at 100 give each option a share of the draws and
                // leave no number from 0 to 99 without an option.
                EXPECT_GT(o.pro, last) << lv << "/" << bucket;
                last = o.pro;
                EXPECT_EQ(o.lv != 0, o.rewardType == RewardType::C);
                if (o.rewardType == RewardType::C) {
                    EXPECT_EQ(o.num, 1);
                }
            }
            EXPECT_EQ(last, 100) << lv << "/" << bucket;
            total += options.size();
        }
        if (lv < 4) {
            EXPECT_EQ(buckets, (std::vector<int>{50, 100, 150, 200})) << lv;
            EXPECT_EQ(sizes, (std::vector<size_t>{7, 10, 8, 10})) << lv;
        } else {
            EXPECT_EQ(buckets, (std::vector<int>{50, 100, 150, 200, 250, 300})) << lv;
            EXPECT_EQ(sizes, (std::vector<size_t>{7, 10, 8, 10, 8, 10})) << lv;
            for (int bucket : {50, 100, 150, 200}) {
                // Lists 4 and 5 repeat the four buckets of list 3 and add 250 and 300.
                EXPECT_EQ(list->at(bucket), t.m_NewTaskInfos3.at(bucket)) << lv << "/" << bucket;
                EXPECT_NE(list->at(bucket).data(), t.m_NewTaskInfos3.at(bucket).data());  // own copies
            }
        }
    }
    // Lists 0 to 3 hold 7 + 10 + 8 + 10 = 35 options each and lists 4 and 5 hold 53 each, so 140 +
    // 106.
    EXPECT_EQ(total, 246u);
    EXPECT_EQ(t.GetNewTaskList(6), nullptr);
    EXPECT_EQ(t.GetNewTaskList(-1), nullptr);
}

TEST(TaskConfig, StatedTrialOptions) {
    struct Bucket {
        int list;
        int bucket;
        std::vector<Opt> options;
    };
    const Bucket rows[] = {
        {0,
         50,
         {{R, 1, 0, 20},
          {R, 2, 0, 35},
          {GI, 1, 0, 55},
          {GI, 2, 0, 70},
          {C, 1, 110, 85},
          {C, 1, 120, 95},
          {C, 1, 140, 100}}},
        {1,
         100,
         {{R, 1, 0, 5},
          {R, 2, 0, 25},
          {R, 3, 0, 35},
          {GI, 1, 0, 40},
          {GI, 2, 0, 60},
          {GI, 3, 0, 70},
          {C, 1, 170, 80},
          {C, 1, 190, 90},
          {C, 1, 230, 95},
          {C, 1, 260, 100}}},
        {2,
         150,
         {{R, 3, 0, 20},
          {R, 4, 0, 35},
          {GI, 3, 0, 55},
          {GI, 4, 0, 70},
          {C, 1, 280, 80},
          {C, 1, 310, 90},
          {C, 1, 330, 95},
          {C, 1, 360, 100}}},
        {3,
         200,
         {{R, 3, 0, 5},
          {R, 4, 0, 25},
          {R, 5, 0, 35},
          {GI, 3, 0, 40},
          {GI, 4, 0, 60},
          {GI, 5, 0, 70},
          {C, 1, 380, 80},
          {C, 1, 390, 90},
          {C, 1, 410, 95},
          {C, 1, 430, 100}}},
        {4,
         250,
         {{R, 1, 0, 20},
          {R, 2, 0, 35},
          {GI, 1, 0, 55},
          {GI, 2, 0, 70},
          {C, 1, 390, 80},
          {C, 1, 420, 90},
          {C, 1, 430, 95},
          {C, 1, 460, 100}}},
        {5,
         300,
         {{R, 1, 0, 5},
          {R, 2, 0, 25},
          {R, 3, 0, 35},
          {GI, 1, 0, 40},
          {GI, 2, 0, 60},
          {GI, 3, 0, 70},
          {C, 1, 460, 80},
          {C, 1, 470, 90},
          {C, 1, 480, 95},
          {C, 1, 490, 100}}},
    };
    for (const Bucket& b : rows) {
        const auto& options = Table().GetNewTaskList(b.list)->at(b.bucket);
        ASSERT_EQ(options.size(), b.options.size()) << b.list << "/" << b.bucket;
        for (size_t i = 0; i < options.size(); ++i)
            EXPECT_TRUE(b.options[i] == options[i]) << b.list << "/" << b.bucket << " #" << i;
    }
}

TEST(TaskConfig, InitNewTaskIgnoresUnknownLists) {
    // A table of its own, since the shared one must not change.
    TaskConfig t;
    t.InitNewTask(6, 50, RewardType::R, 1, 0, 100);
    t.InitNewTask(-1, 50, RewardType::R, 1, 0, 100);
    // 75 is no bucket of the filled tables; a valid list opens a new bucket for it on demand.
    t.InitNewTask(2, 75, RewardType::R, 1, 0, 100);
    EXPECT_TRUE(t.m_NewTaskInfos0.empty());
    ASSERT_EQ(t.m_NewTaskInfos2.size(), 1u);
    EXPECT_EQ(t.m_NewTaskInfos2.at(75).size(), 1u);
}

TEST_F(TrialDraw, DrawPicksTheFirstOptionAboveTheNumber) {
    // EV20 0, bucket 50: 0..19 one ruby, 20 two rubies, 99 the chest of floor 140.
    struct Case {
        int r;
        Opt expect;
    };
    // The numbers sit on the edges: 19 is still below the total 20, while 20 is not and moves on
    // to 35; 99 is the last number below the closing 100.
    const Case cases[] = {{0, {R, 1, 0, 20}},   {19, {R, 1, 0, 20}},   {20, {R, 2, 0, 35}},
                          {54, {GI, 1, 0, 55}}, {84, {C, 1, 110, 85}}, {99, {C, 1, 140, 100}}};
    for (const Case& c : cases) {
        const NewTaskInfo* got = DrawWith(c.r, 50);
        ASSERT_NE(got, nullptr) << c.r;
        EXPECT_TRUE(c.expect == *got) << c.r;
    }
}

TEST_F(TrialDraw, LayerPicksTheBucket) {
    struct Case {
        int layerNum;
        int which;  // 0: GetNewTaskInfos, 4 or 5
        double ev20;
        int bucket;  // 0: no draw
    };
    // The layer is rounded up to a multiple of 50, with 0 going to 50: 51 gives 100, and 201 gives
    // 250, which list 0 does not have. Getters 4 and 5 answer at their own trial level, so layer
    // 210 at level 4 draws from getter 4 but gives null from the plain getter and from getter 5.
    const Case cases[] = {
        {0, 0, 0, 50},  {50, 0, 0, 50}, {51, 0, 0, 100},  {150, 0, 0, 150}, {200, 0, 0, 200},
        {201, 0, 0, 0}, {210, 0, 0, 0}, {210, 4, 4, 250}, {210, 4, 3, 0},   {300, 5, 5, 300},
        {301, 5, 5, 0}, {40, 4, 4, 50}, {210, 0, 4, 0},   {210, 5, 4, 0},
    };
    for (const Case& c : cases) {
        SetTrialLevel(c.ev20);
        const int list = static_cast<int>(c.ev20);
        const NewTaskInfo* got = DrawWith(0, c.layerNum, c.which);
        if (c.bucket == 0) {
            EXPECT_EQ(got, nullptr) << c.layerNum << " ev20 " << c.ev20;
        } else {
            // Draw 0 gives the bucket's first option itself.
            EXPECT_EQ(got, &Table().GetNewTaskList(list)->at(c.bucket).front())
                << c.layerNum << " ev20 " << c.ev20;
        }
    }
}

TEST_F(TrialDraw, TrialLevelIsTheWholePartOfTheItemBonus) {
    // The fraction is cut off, not rounded: 2.7 uses list 2, and 5.9 below still uses list 5.
    SetTrialLevel(2.7);
    EXPECT_EQ(DrawWith(0, 50), &Table().m_NewTaskInfos2.at(50).front());
    for (double ev20 : {4.0, 5.0, 6.0}) {
        SetTrialLevel(ev20);
        EXPECT_EQ(DrawWith(0, 50), nullptr) << ev20;
    }
    SetTrialLevel(6);
    // No list exists for level 6, and the getters for 4 and 5 do not fall back to their own lists.
    EXPECT_EQ(DrawWith(0, 50, 4), nullptr);
    EXPECT_EQ(DrawWith(0, 50, 5), nullptr);
    SetTrialLevel(5.9);
    EXPECT_EQ(DrawWith(0, 50, 5), &Table().m_NewTaskInfos5.at(50).front());
}

TEST_F(TrialDraw, SeededDrawsFollowTheGenerator) {
    SetTrialLevel(1);
    platform::Random::Seed(20240607);
    std::vector<int> expected;
    // Records the numbers first; the same seed then replays them for the getter. This holds as
    // long as each GetNewTaskInfos call takes exactly one number by the same GetRandom(0, 100),
    // since an extra draw would shift the rest.
    for (int i = 0; i < 200; ++i) expected.push_back(ToolsManager::GetRandom(0, 100));
    const auto& options = Table().m_NewTaskInfos1.at(100);
    platform::Random::Seed(20240607);
    std::vector<int> seen(options.size(), 0);
    for (int r : expected) {
        // Layer 99 goes to bucket 100 and level 1 to list 1, the same options that PickNewTask
        // gets below.
        const NewTaskInfo* got = Table().GetNewTaskInfos(99);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got, TaskConfig::PickNewTask(options, r));
        // The pointer difference is the option's index; it is valid because got points into
        // options.
        ++seen[got - options.data()];
    }
    // Every option of the bucket turns up in 200 draws (the smallest chance is 5 %).
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_GT(seen[i], 0) << i;
}
