// The twelve buildings with their texts, in table order (the order the panel and the save
// repair walk them).
#include "Configs/BuildingConfig.h"

// Each call passes the id, name and description, then the value lines for the maximum, the upgrade
// step and the current level, then the unlock text. {0} and {1} take values from the building
// level table, whose rows use the same ids, so an id changed here must change there too. The map
// keeps insertion order, so moving a call moves the building.
void BuildingConfig::Init() {
    // The level table gives 5 at level 0 and 7 at level 1, so that upgrade line reads 5->7.
    InitBuilding(2010001, "勇者召唤", "增加勇者同时存在的人数上限。", "勇者上限 {0}",
                 "勇者上限 {0}-><color=#45FF00>{1}</color>", "勇者上限 <color=#45FF00>{0}</color>", "");
    InitBuilding(2010008, "士兵召唤", "增加士兵同时存在的人数上限。", "士兵上限 {0}",
                 "士兵上限 {0}-><color=#45FF00>{1}</color>", "士兵上限 <color=#45FF00>{0}</color>", "");
    InitBuilding(2010003, "咸鱼之王", "增加点击召唤咸鱼之王的几率。", "出现几率 {0}%",
                 "出现几率 {0}%-><color=#45FF00>{1}%</color>", "出现几率 <color=#45FF00>{0}%</color>",
                 "勇者50级");
    // Level values are already in percent: level 1 holds 0.01 and shows as 0.01%.
    InitBuilding(2010004, "吸血鬼", "增加点击召唤吸血鬼的几率。", "出现几率 {0}%",
                 "出现几率 {0}%-><color=#45FF00>{1}%</color>", "出现几率 <color=#45FF00>{0}%</color>",
                 "勇者500级");
    InitBuilding(2010005, "迅捷果实", "增加士兵的出现速度。", "出现速度 {0}%",
                 "出现速度 {0}%-><color=#45FF00>{1}%</color>", "出现速度 <color=#45FF00>{0}%</color>", "");
    // One level value serves both health and attack, so each placeholder appears twice: level 3 to
    // 4 shows 30%->40% for both.
    InitBuilding(2010006, "深渊魔晶", "增加勇者和士兵的生命值和攻击力，每级提升10%。",
                 "生命值 {0}%攻击力 {0}%",
                 "生命值 {0}%-><color=#45FF00>{1}%</color>攻击力 {0}%-><color=#45FF00>{1}%</color>",
                 "生命值 <color=#45FF00>{0}%</color>攻击力 <color=#45FF00>{0}%</color>", "解锁迅捷果实");
    // The unlock texts form a chain: this building names 2010006, which names 2010005.
    InitBuilding(2010007, "战阵结晶", "根据全部士兵的攻击力增加勇者的攻击力，每级提升1%。", "增加 {0}%",
                 "增加几率 {0}%-><color=#45FF00>{1}%</color>", "增加几率 <color=#45FF00>{0}%</color>",
                 "解锁深渊魔晶");
    InitBuilding(2020001, "速生果", "一定时间内，增加士兵的出现速度。", "出现速度 {0}%",
                 "出现速度 {0}%-><color=#45FF00>{1}%</color>", "出现速度 <color=#45FF00>{0}%</color>",
                 "勇者30级以上");
    InitBuilding(2020002, "疾焰之烛", "一定时间内，增加勇士和士兵的移动速度。", "移动速度 {0}%",
                 "移动速度 {0}%-><color=#45FF00>{1}%</color>", "移动速度 <color=#45FF00>{0}%</color>",
                 "勇者40级以上");
    InitBuilding(2020003, "贪婪熏肉", "一定时间内，增加获得敌人掉落的金币。", "增加 {0}%",
                 "增加 {0}%-><color=#45FF00>{1}%</color>", "增加 <color=#45FF00>{0}%</color>",
                 "勇者70级以上");
    InitBuilding(2020004, "粘液置换", "一定时间内，增加士兵瞬间移动到最底层的几率。", "增加 {0}%",
                 "增加几率 {0}%-><color=#45FF00>{1}%</color>", "增加几率 <color=#45FF00>{0}%</color>",
                 "勇者100级以上");
    // The value is a head count, not a percentage: 100 at level 1, 101 at level 2.
    InitBuilding(2020005, "镐王召唤", "一定时间内，召唤大量镐王。攻击力与勇者相同，\n但生命值固定为1点。",
                 "召唤数量 {0}人", "召唤数量 {0}人-><color=#45FF00>{1}人</color>",
                 "召唤数量 <color=#45FF00>{0} 人</color>", "勇者400级以上");
}
