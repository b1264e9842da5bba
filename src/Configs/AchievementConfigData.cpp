// The 49 achievements by category, in the order the panel shows and the red-dot check walks them
// (ids are not in table order). Targets are the counters' goals; floor 0 for rewards that are
// not chests.
#include "Configs/AchievementConfig.h"

// The order of the Add calls is behaviour, not just layout. A category takes its position from its
// first row, so LoginDayCount is 0, HkillNum 1 and HGoldenCoin 2. Within a category targets must
// ascend, because CheckAchievementUnlock stops at the first unclaimed goal that is not met.
void AchievementConfig::Init() {
    // Targets are passed as text and parsed to double later, since the coin goals go far beyond
    // any integer type.
    auto Add = [this](int id, const char* name, UnlockType type, const char* target, const char* desc,
                      RewardType reward, int floor, int amount) {
        // The "0" fills primary1, which the goal checks do not read.
        InitAchievements(id, name, type, "0", target, desc, reward, floor, amount);
    };
    // For a chest reward, floor is the chest's floor and amount the number of chests: here one
    // chest of floor 300. {0} in the text is replaced by the target, so the number is not repeated
    // there.
    Add(8010001, "初探深渊", UnlockType::LoginDayCount, "3", "累计登录{0}天。感谢您体验我们的游戏！",
        RewardType::C, 300, 1);
    Add(8010002, "七日之约", UnlockType::LoginDayCount, "7", "累计登录{0}天。", RewardType::GI, 0, 10);
    Add(8010003, "半月之蚀", UnlockType::LoginDayCount, "15", "累计登录{0}天。", RewardType::C, 400, 1);
    Add(8010004, "月蚀仪式", UnlockType::LoginDayCount, "30", "累计登录{0}天。", RewardType::GI, 0, 10);
    Add(8010005, "永恒守望者", UnlockType::LoginDayCount, "99", "累计登录{0}天。", RewardType::C, 500, 1);
    // Kill goals grow tenfold per row while the amount grows by 2, from 2 at 100 kills to 12 at
    // 10000000.
    Add(8010024, "史莱姆新手礼包", UnlockType::HkillNum, "100", "累积击杀怪兽{0}个。", RewardType::R, 0, 2);
    Add(8010025, "暗影被刺大师", UnlockType::HkillNum, "1000", "累积击杀怪兽{0}个。", RewardType::R, 0, 4);
    Add(8010026, "史莱姆的百万种死法", UnlockType::HkillNum, "10000", "累积击杀怪兽{0}个。", RewardType::R, 0,
        6);
    Add(8010027, "虚空黑洞资本家", UnlockType::HkillNum, "100000", "累积击杀怪兽{0}个。", RewardType::R, 0,
        8);
    Add(8010028, "黄金瘟疫传播者", UnlockType::HkillNum, "1000000", "累积击杀怪兽{0}个。", RewardType::R, 0,
        10);
    Add(8010029, "清道夫", UnlockType::HkillNum, "10000000", "累积击杀怪兽{0}个。", RewardType::R, 0, 12);
    // Coin goals start at 1E+10 and rise by a factor of 1E+10 per row; the amount rises by 100
    // with them, from 100 to 1000.
    Add(8010006, "叮！", UnlockType::HGoldenCoin, "10000000000", "累计获得{0}个金币。", RewardType::GC, 0,
        100);
    Add(8010007, "史莱姆的零钱罐", UnlockType::HGoldenCoin, "100000000000000000000", "累计获得{0}个金币。",
        RewardType::GC, 0, 200);
    // Exponent notation is accepted by ParseDouble, so from here on the targets are written short;
    // the two rows above spell out all their digits.
    Add(8010008, "骷髅会计的认可", UnlockType::HGoldenCoin, "1E+30", "累计获得{0}个金币。", RewardType::GC, 0,
        300);
    Add(8010009, "火把下的守财奴", UnlockType::HGoldenCoin, "1E+40", "累计获得{0}个金币。", RewardType::GC, 0,
        400);
    Add(8010010, "幽灵金库入门券", UnlockType::HGoldenCoin, "1E+50", "累计获得{0}个金币。", RewardType::GC, 0,
        500);
    Add(8010011, "黑市营业执照", UnlockType::HGoldenCoin, "1E+60", "累计获得{0}个金币。", RewardType::GC, 0,
        600);
    Add(8010012, "零花钱自由", UnlockType::HGoldenCoin, "1E+70", "累计获得{0}个金币。", RewardType::GC, 0,
        700);
    Add(8010013, "深渊印钞许可证", UnlockType::HGoldenCoin, "1E+80", "累计获得{0}个金币。", RewardType::GC, 0,
        800);
    Add(8010014, "地心熔炉资本家", UnlockType::HGoldenCoin, "1E+90", "累计获得{0}个金币。", RewardType::GC, 0,
        900);
    Add(8010015, "虚空黑洞钱包", UnlockType::HGoldenCoin, "1E+100", "累计获得{0}个金币。", RewardType::GC, 0,
        1000);
    // Up to target 1000 the chest floor equals the layer reached, so reaching layer 600 gives
    // chests of floor 600.
    Add(8010016, "地牢观光客", UnlockType::HMaxLayer, "200", "解锁地牢{0}层数。", RewardType::C, 200, 1);
    Add(8010017, "史莱姆绊脚石专家", UnlockType::HMaxLayer, "300", "解锁地牢{0}层数。", RewardType::C, 300,
        2);
    Add(8010018, "深渊外卖员", UnlockType::HMaxLayer, "400", "解锁地牢{0}层数。", RewardType::C, 400, 2);
    Add(8010019, "地刺按摩大师", UnlockType::HMaxLayer, "500", "解锁地牢{0}层数。", RewardType::C, 500, 3);
    Add(8010020, "地牢钉子户", UnlockType::HMaxLayer, "600", "解锁地牢{0}层数。", RewardType::C, 600, 2);
    Add(8010021, "亡灵996打工人", UnlockType::HMaxLayer, "700", "解锁地牢{0}层数。", RewardType::C, 700, 2);
    Add(8010022, "时间裂缝迟到者", UnlockType::HMaxLayer, "800", "解锁地牢{0}层数。", RewardType::C, 800, 2);
    Add(8010023, "地牢建筑师", UnlockType::HMaxLayer, "900", "解锁地牢{0}层数。", RewardType::C, 900, 2);
    // This row and the two after it have later ids but belong here by target; placing them by id
    // would break the ascending order.
    Add(8010041, "深渊千巡者", UnlockType::HMaxLayer, "1000", "解锁地牢{0}层数。", RewardType::C, 1000, 3);
    // The chest floor stays at 1000 from here on, although the targets go on to 1100 and 1200.
    Add(8010048, "传奇开端", UnlockType::HMaxLayer, "1100", "解锁地牢{0}层数。", RewardType::C, 1000, 3);
    Add(8010049, "天梯行者", UnlockType::HMaxLayer, "1200", "解锁地牢{0}层数。", RewardType::C, 1000, 3);
    // The counter is the number of items above level 0, so these goals depend on distinct items,
    // not on copies. Rewards alternate between one chest and 10 GI, with the chest floor rising
    // from 300 to 500.
    Add(8010030, "青铜收藏夹", UnlockType::ItemNum, "10", "解锁{0}个物品。", RewardType::C, 300, 1);
    Add(8010031, "白银鉴宝师", UnlockType::ItemNum, "20", "解锁{0}个物品。", RewardType::GI, 0, 10);
    Add(8010032, "黄金大亨", UnlockType::ItemNum, "30", "解锁{0}个物品。", RewardType::C, 400, 1);
    Add(8010033, "陷进艺术家", UnlockType::ItemNum, "40", "解锁{0}个物品。", RewardType::GI, 0, 10);
    Add(8010034, "战利品专家", UnlockType::ItemNum, "50", "解锁{0}个物品。", RewardType::C, 500, 1);
    // Same reward pattern as the item goals, driven by the ChestNum counter.
    Add(8010035, "精致收藏夹", UnlockType::ChestNum, "100", "累积获得{0}个宝箱。", RewardType::C, 300, 1);
    Add(8010036, "地牢请道具", UnlockType::ChestNum, "200", "累积获得{0}个宝箱。", RewardType::GI, 0, 10);
    Add(8010037, "机关破译专家", UnlockType::ChestNum, "500", "累积获得{0}个宝箱。", RewardType::C, 400, 1);
    Add(8010038, "元素共鸣者", UnlockType::ChestNum, "1000", "累积获得{0}个宝箱。", RewardType::GI, 0, 10);
    Add(8010039, "层岩巨渊矿工", UnlockType::ChestNum, "2000", "累积获得{0}个宝箱。", RewardType::C, 500, 1);
    Add(8010040, "地灵龛征服者", UnlockType::ChestNum, "5000", "累积获得{0}个宝箱。", RewardType::GI, 0, 10);
    // These texts name the chest floor literally, as only {0} is substituted. Changing the floor
    // argument therefore means changing the sentence too: the 300 in this text and the 300 passed
    // as floor must match.
    Add(8010042, "扉页开拓者", UnlockType::NewTaskNum, "1", "通过全部试炼{0}次。奖励300层宝箱。",
        RewardType::C, 300, 1);
    Add(8010043, "书脊征服者", UnlockType::NewTaskNum, "10", "通过全部试炼{0}次。奖励400层宝箱。",
        RewardType::C, 400, 1);
    Add(8010044, "书签大师", UnlockType::NewTaskNum, "25", "通过全部试炼{0}次。奖励500层宝箱。",
        RewardType::C, 500, 1);
    Add(8010045, "地牢统计官", UnlockType::NewTaskNum, "50", "通过全部试炼{0}次。奖励600层宝箱。",
        RewardType::C, 600, 1);
    Add(8010046, "永恒记录者", UnlockType::NewTaskNum, "80", "通过全部试炼{0}次。奖励700层宝箱。",
        RewardType::C, 700, 1);
    Add(8010047, "时限征服者", UnlockType::NewTaskNum, "120", "通过全部试炼{0}次。奖励800层宝箱。",
        RewardType::C, 800, 1);
}
