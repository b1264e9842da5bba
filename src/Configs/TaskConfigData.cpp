// The task tables' rows: abyss goals, tutorial steps and the trial reward options, each in table
// order. A trial option is {reward, amount, chest floor, cumulative draw bound}.
#include <initializer_list>

#include "Configs/TaskConfig.h"

namespace {
// One weighted row as written in the tables below; AddBucket unpacks it into InitNewTask, which
// files it under a trial level and bucket.
struct Option {
    RewardType rewardType;
    int num;
    // Set on the C rows only; the R and GI rows leave it at 0.
    int lv;
    // Upper bound of this row's share of a 0..99 draw, not its own chance: the chance is pro minus
    // the pro of the row before. Bounds must therefore rise within a bucket, and the last must be
    // 100 or high draws find no option.
    int pro;
};
}  // namespace

// Meant to run once per object: a repeated goal or step is ignored by its key, but InitNewTask
// appends, so a second run would add every trial option again. The list 3 buckets must be complete
// before CopyList3 runs, since it copies what is there at that moment.
void TaskConfig::Init() {
    // Abyss goals: floor, pearls.
    InitAbyss(100, RewardType::P, 1, "踏入百层", "今日通过地牢100层。");
    // In each of these rows the pearls equal the floor divided by 100. The floor also stands as
    // plain text in the description, so a changed key needs a changed sentence too.
    InitAbyss(200, RewardType::P, 2, "勇攀二百", "今日通过地牢200层。");
    InitAbyss(300, RewardType::P, 3, "试炼三百", "今日通过地牢300层。");
    InitAbyss(400, RewardType::P, 4, "闯破四百", "今日通过地牢400层。");
    InitAbyss(500, RewardType::P, 5, "半千之证", "今日通过地牢500层。");
    InitAbyss(600, RewardType::P, 6, "挑战六百", "今日通过地牢600层。");
    InitAbyss(700, RewardType::P, 7, "绝境七百", "今日通过地牢700层。");
    InitAbyss(800, RewardType::P, 8, "险途八百", "今日通过地牢800层。");
    InitAbyss(900, RewardType::P, 9, "终极九百", "今日通过地牢900层。");
    InitAbyss(1000, RewardType::P, 10, "千层王者", "今日通过地牢1000层。");
    InitAbyss(1100, RewardType::P, 11, "千一层阶", "今日通过地牢1100层。");
    InitAbyss(1200, RewardType::P, 12, "千二层阶", "今日通过地牢1200层。");
    InitAbyss(1300, RewardType::P, 13, "千三层阶", "今日通过地牢1300层。");

    // Tutorial steps: target, progress to reach, star.
    InitTask(TaskType::S1, 0, 1, 1, "初遇勇者之光", "点击地牢任意位置，召唤勇者");
    // Steps may share a target and differ only in the progress they need: this hero serves S2 at 1
    // and S4 at 4, and 1010001 serves S3 at 1 and S11 at 100.
    InitTask(TaskType::S2, 1010000, 1, 1, "勇者的第一次成长", "“英雄”页签：升级1级“勇者”");
    InitTask(TaskType::S3, 1010001, 1, 1, "士兵登场", "召唤塔卡，他可以帮助你去更高的楼层");
    InitTask(TaskType::S4, 1010000, 4, 1, "自动作战协议激活", "将“勇者”升级到5级，勇者可以自动为您战斗");
    InitTask(TaskType::S5, 1010002, 1, 1, "更强的士兵", "召唤雷恩");
    InitTask(TaskType::S6, 2010001, 1, 1, "强化", "“强化”页签：购买“勇者召唤”");
    InitTask(TaskType::S7, 8010024, 1, 1, "成就", "“成就”页签：领取“史莱姆新手礼包”");
    // With target 0 the value alone carries the goal: here it is the floor to enter, 20, and in
    // S12 it is 100.
    InitTask(TaskType::S8, 0, 20, 1, "地牢初探证书", "进入地牢第20层");
    InitTask(TaskType::S9, 0, 1, 1, "点石成金秘术", "赠送您10金砖，购买”商店 - 点金术“");
    InitTask(TaskType::S10, 0, 1, 1, "第一份战利品", "打开宝箱，获得第一个宝物");
    InitTask(TaskType::S11, 1010001, 100, 1, "士兵100级的突破", "将“塔卡”升级到100级");
    InitTask(TaskType::S12, 0, 100, 1, "深渊征服者", "进入地牢第100层");
    InitTask(TaskType::S13, 0, 1, 1, "次元裂缝探索", "开启新世界");
    // Same kind of goal as S13 with the value raised from 1 to 2, so the first new world completes
    // S13 and the second completes this one.
    InitTask(TaskType::S14, 0, 2, 1, "无限轮回模式", "再次开启新世界");

    // Trial reward options by trial level and layer bucket.
    constexpr RewardType R = RewardType::R, GI = RewardType::GI, C = RewardType::C;
    // Options go in exactly as listed, and that order matters because PickNewTask takes the first
    // bound above the draw.
    auto AddBucket = [this](int ev20lv, int layerNum, std::initializer_list<Option> options) {
        for (const Option& o : options) InitNewTask(ev20lv, layerNum, o.rewardType, o.num, o.lv, o.pro);
    };
    // Lists 4 and 5 start with their own copies of list 3's buckets.
    auto CopyList3 = [this](int ev20lv) {
        // Iterates list 3 while InitNewTask appends to list ev20lv, so it must not be called with
        // 3: growing the containers being walked would invalidate the loop. The copies are
        // independent, but an edit to a list 3 row above reaches lists 4 and 5 as well.
        for (const auto& [layerNum, options] : m_NewTaskInfos3)
            for (const NewTaskInfo& o : options)
                InitNewTask(ev20lv, layerNum, o.rewardType, o.num, o.lv, o.pro);
    };
    // Every bucket in this function gives R the draws 0..34, GI 35..69 and C 70..99, so 35, 35 and
    // 30 percent. Here a draw of 19 gives R 1, 20 gives R 2, 54 gives GI 1 and 99 gives the chest
    // of floor 140, whose share is 100 - 95 = 5 percent.
    AddBucket(0, 50,
              {{R, 1, 0, 20},
               {R, 2, 0, 35},
               {GI, 1, 0, 55},
               {GI, 2, 0, 70},
               {C, 1, 110, 85},
               {C, 1, 120, 95},
               {C, 1, 140, 100}});
    // A third amount takes a narrow slice at the end of the R and GI ranges: R 1, 2 and 3 get 10,
    // 20 and 5 percent.
    AddBucket(0, 100,
              {{R, 1, 0, 10},
               {R, 2, 0, 30},
               {R, 3, 0, 35},
               {GI, 1, 0, 45},
               {GI, 2, 0, 65},
               {GI, 3, 0, 70},
               {C, 1, 160, 80},
               {C, 1, 180, 90},
               {C, 1, 220, 95},
               {C, 1, 240, 100}});
    AddBucket(0, 150,
              {{R, 2, 0, 20},
               {R, 3, 0, 35},
               {GI, 2, 0, 55},
               {GI, 3, 0, 70},
               {C, 1, 260, 80},
               {C, 1, 280, 90},
               {C, 1, 310, 95},
               {C, 1, 330, 100}});
    AddBucket(0, 200,
              {{R, 2, 0, 10},
               {R, 3, 0, 30},
               {R, 4, 0, 35},
               {GI, 2, 0, 45},
               {GI, 3, 0, 65},
               {GI, 4, 0, 70},
               {C, 1, 340, 80},
               {C, 1, 360, 90},
               {C, 1, 370, 95},
               {C, 1, 390, 100}});
    // List 1 keeps the amounts of list 0 but moves 5 points from the smallest to the largest: R 1
    // falls from 20 to 15 percent and R 2 rises from 15 to 20. The chest floors are higher as
    // well.
    AddBucket(1, 50,
              {{R, 1, 0, 15},
               {R, 2, 0, 35},
               {GI, 1, 0, 50},
               {GI, 2, 0, 70},
               {C, 1, 130, 85},
               {C, 1, 140, 95},
               {C, 1, 160, 100}});
    AddBucket(1, 100,
              {{R, 1, 0, 5},
               {R, 2, 0, 25},
               {R, 3, 0, 35},
               {GI, 1, 0, 40},
               {GI, 2, 0, 60},
               {GI, 3, 0, 70},
               {C, 1, 170, 80},
               {C, 1, 190, 90},
               {C, 1, 230, 95},
               {C, 1, 260, 100}});
    AddBucket(1, 150,
              {{R, 2, 0, 15},
               {R, 3, 0, 35},
               {GI, 2, 0, 50},
               {GI, 3, 0, 70},
               {C, 1, 270, 80},
               {C, 1, 290, 90},
               {C, 1, 320, 95},
               {C, 1, 340, 100}});
    AddBucket(1, 200,
              {{R, 2, 0, 5},
               {R, 3, 0, 25},
               {R, 4, 0, 35},
               {GI, 2, 0, 40},
               {GI, 3, 0, 60},
               {GI, 4, 0, 70},
               {C, 1, 360, 80},
               {C, 1, 370, 90},
               {C, 1, 380, 95},
               {C, 1, 410, 100}});
    // List 2 reuses the bounds of list 0 bucket by bucket, with each R and GI amount one higher.
    AddBucket(2, 50,
              {{R, 2, 0, 20},
               {R, 3, 0, 35},
               {GI, 2, 0, 55},
               {GI, 3, 0, 70},
               {C, 1, 140, 85},
               {C, 1, 160, 95},
               {C, 1, 170, 100}});
    AddBucket(2, 100,
              {{R, 2, 0, 10},
               {R, 3, 0, 30},
               {R, 4, 0, 35},
               {GI, 2, 0, 45},
               {GI, 3, 0, 65},
               {GI, 4, 0, 70},
               {C, 1, 180, 80},
               {C, 1, 210, 90},
               {C, 1, 240, 95},
               {C, 1, 270, 100}});
    AddBucket(2, 150,
              {{R, 3, 0, 20},
               {R, 4, 0, 35},
               {GI, 3, 0, 55},
               {GI, 4, 0, 70},
               {C, 1, 280, 80},
               {C, 1, 310, 90},
               {C, 1, 330, 95},
               {C, 1, 360, 100}});
    AddBucket(2, 200,
              {{R, 3, 0, 10},
               {R, 4, 0, 30},
               {R, 5, 0, 35},
               {GI, 3, 0, 45},
               {GI, 4, 0, 65},
               {GI, 5, 0, 70},
               {C, 1, 370, 80},
               {C, 1, 380, 90},
               {C, 1, 390, 95},
               {C, 1, 420, 100}});
    // List 3 pairs the bounds of list 1 with the amounts of list 2.
    AddBucket(3, 50,
              {{R, 2, 0, 15},
               {R, 3, 0, 35},
               {GI, 2, 0, 50},
               {GI, 3, 0, 70},
               {C, 1, 160, 85},
               {C, 1, 170, 95},
               {C, 1, 180, 100}});
    AddBucket(3, 100,
              {{R, 2, 0, 5},
               {R, 3, 0, 25},
               {R, 4, 0, 35},
               {GI, 2, 0, 40},
               {GI, 3, 0, 60},
               {GI, 4, 0, 70},
               {C, 1, 190, 80},
               {C, 1, 220, 90},
               {C, 1, 260, 95},
               {C, 1, 280, 100}});
    AddBucket(3, 150,
              {{R, 3, 0, 15},
               {R, 4, 0, 35},
               {GI, 3, 0, 50},
               {GI, 4, 0, 70},
               {C, 1, 290, 80},
               {C, 1, 320, 90},
               {C, 1, 340, 95},
               {C, 1, 370, 100}});
    AddBucket(3, 200,
              {{R, 3, 0, 5},
               {R, 4, 0, 25},
               {R, 5, 0, 35},
               {GI, 3, 0, 40},
               {GI, 4, 0, 60},
               {GI, 5, 0, 70},
               {C, 1, 380, 80},
               {C, 1, 390, 90},
               {C, 1, 410, 95},
               {C, 1, 430, 100}});
    // Brings in buckets 50 to 200, so only 250 and 300 are written out for this level.
    CopyList3(4);
    // R and GI amounts start again at 1 and 2, below the 3 to 5 of the copied bucket 200, while
    // the highest chest floor goes on from 430 to 460.
    AddBucket(4, 250,
              {{R, 1, 0, 20},
               {R, 2, 0, 35},
               {GI, 1, 0, 55},
               {GI, 2, 0, 70},
               {C, 1, 390, 80},
               {C, 1, 420, 90},
               {C, 1, 430, 95},
               {C, 1, 460, 100}});
    AddBucket(4, 300,
              {{R, 1, 0, 10},
               {R, 2, 0, 30},
               {R, 3, 0, 35},
               {GI, 1, 0, 45},
               {GI, 2, 0, 65},
               {GI, 3, 0, 70},
               {C, 1, 440, 80},
               {C, 1, 460, 90},
               {C, 1, 470, 95},
               {C, 1, 480, 100}});
    CopyList3(5);
    // Differs from list 4 as list 1 does from list 0: the same amounts, 5 points moved to the
    // larger one, and higher chest floors.
    AddBucket(5, 250,
              {{R, 1, 0, 15},
               {R, 2, 0, 35},
               {GI, 1, 0, 50},
               {GI, 2, 0, 70},
               {C, 1, 410, 80},
               {C, 1, 430, 90},
               {C, 1, 440, 95},
               {C, 1, 470, 100}});
    AddBucket(5, 300,
              {{R, 1, 0, 5},
               {R, 2, 0, 25},
               {R, 3, 0, 35},
               {GI, 1, 0, 40},
               {GI, 2, 0, 60},
               {GI, 3, 0, 70},
               {C, 1, 460, 80},
               {C, 1, 470, 90},
               {C, 1, 480, 95},
               {C, 1, 490, 100}});
}
