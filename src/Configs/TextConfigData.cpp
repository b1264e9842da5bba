// The contents of the text table: the quips, the four new-world reports and every text by key.
// A text with variants holds them in one string separated by backquotes.
#include <utility>

#include "Configs/TextConfig.h"

namespace {

// Shared by the ten camp windows.
const char* const kCampRule = "启动价格为10个次顶层怪的收益。同时只可开启一个训练营。\n进入新世界后羁绊会消失。 ";
// {0} is the number of bonds obtained and {1} the number it is shown against, so this text needs
// the two-argument GetText.
const char* const kCampBonds = "已获得羁绊：<color=#399D5E>{0}</color> <color=#D1D8E1>/ {1}</color>";

// Writes straight into the quip map and so bypasses InitText: a quip is one plain string without
// language variants, and backquotes in it would not be split.
void FillQuips(TextConfig& c) {
    // Keys are upper bounds and must stay in ascending order, because GetNewMapMonsterTest stops
    // at the first one that is large enough. A val of 0 to 50 gets the first quip, 51 the second.
    // The last key has to remain 999, which that method looks up by number for larger values.
    const std::pair<int, const char*> quips[] = {
        {50, "(地牢的阴影在嘲笑你)"},     {100, "(半百之层，半神之始)"},   {150, "(地板记得你的脸)"},
        {200, "(角落里的宝箱在等你！)"},   {250, "(地牢清洁工认识你了)"},   {300, "(神明开始注意你了)"},
        {350, "(连乌鸦都成了你的眼线)"},   {400, "(黏液的复仇即将到来)"},   {450, "(怪物们学会了恐惧！)"},
        {500, "(你听见门后有心跳声…)"},    {550, "(这一击刻进了地牢的墙壁！)"}, {600, "(龙都会嫉妒你的宝库)"},
        {650, "(每一刀都是命运的骰子)"},   {700, "(连深渊都记住了你的刀锋！)"}, {750, "(血肉？不过是装饰！)"},
        {800, "(你竟能斩断不可名状之物…)"}, {850, "(它的哀嚎仍在走廊回荡…)"}, {900, "(你离‘非人’又近一步)"},
        {950, "(命运开始向你倾斜)"},       {999, "(王座上的枯骨在颤抖)"},
    };
    for (const auto& [key, text] : quips) c.m_NewMapMonsterTest.emplace(key, text);
}

// Each report: its own lines A, B (0, 1) and C (10) around eight shared lines.
void FillReports(TextConfig& c) {
    // One row per report, in the order of the report numbers 1 to 4. The columns are the two
    // opening lines and the closing line.
    const char* const own[][3] = {
        {"轮回的齿轮，第一次为你转动……", "这并非终结，而是真正的开始——", "第一次‘回归’……赠送您一个宝箱。"},
        {"深渊再次接纳了你的灵魂……", "看来，你已学会在痛苦中前行。", "你又回来了，再赠送您一个宝箱，保重……"},
        {"这一次，深渊保持沉默。", "你的脚步未能触及真正的黑暗，自然得不到馈赠。", "向更深处的黑暗前进"},
        {"又一次，你从深渊中归来……", "重生不过是轮回的刻痕，而你的意志，永不磨灭。", "深渊在注视着你——证明你的不朽！"},
    };
    const char* const shared[] = {"◄ 上一轮征途 ►", "最深层数：地牢第{0}层", "击败怪兽：{0}",  "◄ 永劫的馈赠 ►",
                                  "初始金币x{0}",   "士兵解锁x{0}",          "塔卡初始等级x{0}", "获得物品"};
    // The bound is the number of rows in own; a row added there is not loaded until this is raised
    // too.
    for (int r = 0; r < 4; ++r) {
        // Reports are numbered from 1, so the first row is report 1 and GetNewMapTest has nothing
        // under 0.
        const int idx = r + 1;
        c.InitNewMapTest(idx, own[r][0]);
        c.InitNewMapTest(idx, own[r][1]);
        // Line numbers come only from the order of these appends, so the loop has to stay between
        // the opening and closing lines. Every report ends up with 2 + 8 + 1 = 11 lines.
        for (const char* line : shared) c.InitNewMapTest(idx, line);
        c.InitNewMapTest(idx, own[r][2]);
    }
}

// Variants are written in the order Simplified Chinese, Traditional Chinese, English. InitText
// keeps the first text of a type, so a second row for a key added further down has no effect.
// Placeholders are numbered from {0} and must match the arguments of the GetText overload used
// with the key.
void FillTexts(TextConfig& c) {
    // The placeholder is repeated in each variant, because the text is split by language before it
    // is formatted.
    c.InitText(TextType::Version, "版本号：{0}`版本號：{0}`Version : {0}");
    c.InitText(TextType::NumHong, "<color=#FF0000>{0}</color>");
    c.InitText(TextType::WoZaiXiangXiang, "我再想想");
    c.InitText(TextType::QueDing, "确定`確定`Comfirm");
    c.InitText(TextType::TuiChuYouXi, "退出游戏`退出遊戲`Exit");
    c.InitText(TextType::QueDingShanChu, "确定删除`確定刪除`Comfirm");
    c.InitText(TextType::KaiQiXiaoGuo, "训练营规则");
    c.InitText(TextType::ShiJianGuiZe, "训练营效果");
    c.InitText(TextType::KaiqiJieRi, "<color=#163459>开启</color>");
    c.InitText(TextType::JieshuJieRi, "<color=#4BA9DA>结束</color>");
    c.InitText(TextType::QuXiao, "取消`取消`Cancel");
    c.InitText(TextType::QiDong, "启动`啟動`Reboot");
    c.InitText(TextType::MeiMiao, "{0}s");
    // The seconds text of MeiMiao in red, and in green in the next row. The unit is part of all
    // three, so the argument is the bare number.
    c.InitText(TextType::MeiMiao1, "<color=#FF0000>{0}s</color>");
    c.InitText(TextType::MeiMiao2, "<color=#40AE6A>{0}s</color>");
    c.InitText(TextType::LV, "Lv.{0}");
    c.InitText(TextType::LVMax, "Max Lv.{0}");
    c.InitText(TextType::FontStyleBold, "<b>{0}</b>");
    c.InitText(TextType::FontStyleBold2, "<b>{0}<color=#45FF00> +{1}</color></b>");
    // Unlike FontStyleBold2, which writes the plus itself, this has no sign of its own: one
    // appears only if the second argument brings it.
    c.InitText(TextType::FontStyleBold3, "<b>{0}<color=#FF000D> {1}</color></b>");
    c.InitText(TextType::FontStyle, "+{0}");
    c.InitText(TextType::FontStyle1, "-{0}");
    c.InitText(TextType::FontStyle2, "+{0} （+{1}）");
    c.InitText(TextType::TC10001, "女武神特训");
    c.InitText(TextType::TC10002, "暗月誓约");
    c.InitText(TextType::TC10003, "钢铁意志特训");
    c.InitText(TextType::TC10004, "圣盾使徒");
    c.InitText(TextType::TC10005, "幽月疾行");
    c.InitText(TextType::TC10006, "流光掠影");
    c.InitText(TextType::TC10007, "木灵淬刃");
    c.InitText(TextType::TC10008, "根脉守护");
    c.InitText(TextType::TC10009, "斩击熔炉");
    c.InitText(TextType::TC10010, "坚韧淬炼");
    c.InitText(TextType::BText1, "出现速度点击");
    c.InitText(TextType::BText2, "珍珠不足");
    c.InitText(TextType::BText4, "金砖不足");
    c.InitText(TextType::BText6, "设置`設定`Option");
    c.InitText(TextType::BText7, "商店`商店`Upgrade");
    c.InitText(TextType::BText8, "强化");
    c.InitText(TextType::BText9, "英雄");
    c.InitText(TextType::BText10, "宝箱`寶箱`Chest");
    c.InitText(TextType::BText11, "红宝石不足");
    // Takes three arguments, which only the overload with three strings provides, so numbers have
    // to be converted before the call. The percent signs are literal text.
    c.InitText(TextType::BText12, "生命值+{0}%\n攻击力+{1}%\n金币+{2}% ");
    c.InitText(TextType::BText13, "离线时间 {0}");
    c.InitText(TextType::BText14, "音量大小`音量大小`Volume");
    c.InitText(TextType::BText15, "背景音乐`背景音樂`Music");
    c.InitText(TextType::BText16, "音效`音效`Sound");
    c.InitText(TextType::BText17, "数字符号`數字符號`Number notation");
    c.InitText(TextType::BText18, "正常`正常`Normal");
    c.InitText(TextType::BText19, "科学`科學`Scientific");
    c.InitText(TextType::BText20, "语言`語言`Language");
    c.InitText(TextType::BText21, "<color=#399D5E>{0}</color><color=#D1D8E1> / {1}</color>");
    c.InitText(TextType::BText22, "x{0}");
    c.InitText(TextType::BText23, "{0} > {1}");
    c.InitText(TextType::BText24, "MAX`MAX`MAX");
    c.InitText(TextType::BText25, "AI`AI`AI");
    c.InitText(TextType::BText26, "宝石不足");
    c.InitText(TextType::BText27, "金币不足");
    c.InitText(TextType::BText28, "系统消息`系統消息`Message");
    c.InitText(TextType::BText29, "保存数据成功`保存數據成功`Game Saved");
    // The counter of BText21 with its first number in red instead of green. Both take the same two
    // arguments, so either can stand in for the other.
    c.InitText(TextType::BText33, "<color=#c00000>{0}</color><color=#D1D8E1> / {1}</color>");
    c.InitText(TextType::BText34, "{0}% > {1}%");
    c.InitText(TextType::BText35, "{0}/{1}");
    c.InitText(TextType::BText36, "礼包码不存在");
    c.InitText(TextType::BText37, "礼包码已兑换");
    c.InitText(TextType::BText38, "礼包码已过期");
    c.InitText(TextType::BText39, "未知错误");
    c.InitText(TextType::BText40, "广告加载中，请稍后尝试！");
    c.InitText(TextType::BText41, "展示广告失败，请稍后尝试！");
    c.InitText(TextType::BText42, "操作过于频繁请稍后再试！");
    c.InitText(TextType::BText44, "开始游戏");
    c.InitText(TextType::BText45, "登出");
    c.InitText(TextType::BText46, "奖金");
    c.InitText(TextType::BText47, "试炼");
    c.InitText(TextType::BText48, "深渊使命");
    c.InitText(TextType::BText49, "未解锁");
    c.InitText(TextType::BText50, "物品");
    c.InitText(TextType::BText51, "新地牢");
    c.InitText(TextType::BText52, "活动");
    c.InitText(TextType::BText53, "玩家信息");
    c.InitText(TextType::BText54, "士兵技能列表");
    c.InitText(TextType::BText55, "删除游戏存档");
    // The number of clicks is an argument, so the text follows whatever count is passed in.
    c.InitText(TextType::BText56, "所有游戏进度，购买记录都将被删除\n确定请连续点击{0}次确定删除");
    c.InitText(TextType::BText57, "勇者人数");
    c.InitText(TextType::BText58, "士兵人数");
    c.InitText(TextType::BText59, "最高层数");
    c.InitText(TextType::BText60, "封印层数");
    c.InitText(TextType::BText62, "出现速度<color=#45FF00>{0}s</color>和点击");
    c.InitText(TextType::BText63, "新世界");
    // BText62 without its closing words about clicking; the colour and the argument are the same.
    c.InitText(TextType::BText66, "出现速度<color=#45FF00>{0}s</color>");
    c.InitText(TextType::BText67, "金币");
    c.InitText(TextType::BText68, "游戏时间");
    // Same wording as BText59 under its own key, so one can be reworded without touching the
    // other. BText67 and BText89 are another such pair.
    c.InitText(TextType::BText69, "最高层数");
    c.InitText(TextType::BText70, "获得物品");
    c.InitText(TextType::BText72, "本轮进度");
    c.InitText(TextType::BText73, "历史累计");
    c.InitText(TextType::BText74, "恭喜您，获得正能量勋章");
    c.InitText(TextType::BText76, "加入Q群参加官方活动可升级。");
    c.InitText(TextType::BText77, "感谢您来玩我们的游戏。\n欢迎入群领取更多游戏礼包码，和更多玩家交流。");
    c.InitText(TextType::BText78, "可在开启第四次新世界获得。");
    c.InitText(TextType::BText79, "生命值{0}");
    c.InitText(TextType::BText80, "攻击力{0}");
    c.InitText(TextType::BText81, "移动速度{0}s");
    c.InitText(TextType::BText82, "出现速度{0}s");
    c.InitText(TextType::BText83, "已经升级到最大等级");
    c.InitText(TextType::BText86, "击杀怪兽数量 {0}");
    c.InitText(TextType::BText87, "播放广告次数 {0}");
    c.InitText(TextType::BText89, "金币");
    c.InitText(TextType::BText90, "金砖");
    c.InitText(TextType::BText91, "红宝石");
    c.InitText(TextType::BText92, "获得数量 {0}个");
    c.InitText(TextType::BText93, "召唤人数");
    c.InitText(TextType::BText94, "满级");
    c.InitText(TextType::BText95, "不可升级");
    c.InitText(TextType::BText96, "升级");
    c.InitText(TextType::BText97, "免费");
    c.InitText(TextType::BText98, "领取奖金");
    c.InitText(TextType::BText99, "双倍领取");
    c.InitText(TextType::BText100, "随机完成");
    c.InitText(TextType::BText101, "宝箱数量不足");
    c.InitText(TextType::BText102, "操作过于频繁请稍后再试");
    c.InitText(TextType::BText103, "今日已经领取");
    c.InitText(TextType::BText104, "正在使用中");
    // The 5 is fixed text here and in BText119, not an argument, so these sentences do not follow
    // a limit that changes elsewhere.
    c.InitText(TextType::BText105, "今日已经大于5次");
    c.InitText(TextType::BText106, "进行中");
    c.InitText(TextType::BText107, "恢复中");
    c.InitText(TextType::BText108, "没有可完成升级的道具");
    c.InitText(TextType::BText109, "没有可恢复神技");
    c.InitText(TextType::BText111, "播放广告时间 {0}");
    c.InitText(TextType::BText112, "购入");
    c.InitText(TextType::BText113, "召唤的勇者 {0}");
    c.InitText(TextType::BText115, "金砖 {0}");
    c.InitText(TextType::BText116, "红宝石 {0}");
    c.InitText(TextType::BText117, "宝箱 {0}");
    c.InitText(TextType::BText118, "成就");
    c.InitText(TextType::BText119, "一次开启新世界，使用不能超过5次");
    c.InitText(TextType::BText120, "(超越{0}%的挑战者)");
    // The gold needed is passed in, whereas the floor needed, in BText155, is written out as 100
    // in its sentence.
    c.InitText(TextType::BText121, "开启新世界需要金币达到{0}");
    c.InitText(TextType::BText122, "奖励金币{0}");
    c.InitText(TextType::BText123, "奖励金砖{0}个");
    c.InitText(TextType::BText124, "奖励红宝石{0}个");
    c.InitText(TextType::BText125, "奖励物品 {0}");
    c.InitText(TextType::BText126, "奖励宝箱{0}个");
    c.InitText(TextType::BText127, "未达到解锁条件");
    c.InitText(TextType::BText128, "宝箱数量{0}个");
    c.InitText(TextType::BText129, "奖金等级 {0}");
    c.InitText(TextType::BText130, "永劫回归");
    c.InitText(TextType::BText131, "层数 {0}");
    c.InitText(TextType::BText132, "（{0}层宝箱）");
    c.InitText(TextType::BText133, "训练营");
    // First of ten groups of three texts, one per camp: how its bond is obtained and what it
    // improves, then the shared rule, then the shared counter. The floor digit is plain text: 7
    // means floors 7, 17, 27 and so on. Eight camps use the endings 1, 2, 3, 4, 6, 7, 8 and 9, and
    // the last two depend on a kill.
    c.InitText(TextType::BText134, "通过尾数为7的楼层，有几率获得羁绊。\n该羁绊可提升所有女英雄攻击力技能。");
    // The rule and counter are registered under separate keys for each camp though the strings are
    // shared, so editing kCampRule or kCampBonds changes all ten camps at once.
    c.InitText(TextType::BText135, kCampRule);
    c.InitText(TextType::BText136, kCampBonds);
    // Sits between the first and second camp's groups, so the second starts at BText138. BText153
    // to BText158 break the run again after the sixth camp; a camp's keys therefore cannot be
    // computed as a fixed step from BText134.
    c.InitText(TextType::BText137, "您还没有解锁。`您還沒有解鎖。`You haven't unlocked yet.");
    c.InitText(TextType::BText138, "通过尾数为2的楼层，有几率获得羁绊。\n该羁绊可提升所有女英雄生命力技能。");
    c.InitText(TextType::BText139, kCampRule);
    c.InitText(TextType::BText140, kCampBonds);
    c.InitText(TextType::BText141, "通过尾数为9的楼层，有几率获得羁绊。\n该羁绊可提升所有男英雄攻击力技能。");
    c.InitText(TextType::BText142, kCampRule);
    c.InitText(TextType::BText143, kCampBonds);
    c.InitText(TextType::BText144, "通过尾数为3的楼层，有几率获得羁绊。\n该羁绊可提升所有男英雄生命力技能。");
    c.InitText(TextType::BText145, kCampRule);
    c.InitText(TextType::BText146, kCampBonds);
    c.InitText(TextType::BText147, "通过尾数为6的楼层，有几率获得羁绊。\n该羁绊可提升所有女英雄移动速度技能。");
    c.InitText(TextType::BText148, kCampRule);
    c.InitText(TextType::BText149, kCampBonds);
    c.InitText(TextType::BText150, "通过尾数为4的楼层，有几率获得羁绊。\n该羁绊可提升所有男英雄移动速度技能。");
    c.InitText(TextType::BText151, kCampRule);
    c.InitText(TextType::BText152, kCampBonds);
    // Attack is {0} and life {1}, the reverse of BText12, which puts life first. The next row is
    // the form for attack alone.
    c.InitText(TextType::BText153, "<color=#D8B557>(攻击力+{0}%,生命值+{1}%)</color>");
    c.InitText(TextType::BText154, "<color=#D8B557>(攻击力+{0}%)</color>");
    c.InitText(TextType::BText155, "开启新世界需要达到最小层数100层");
    c.InitText(TextType::BText156, "{0}/{1} 图鉴");
    c.InitText(TextType::BText157, "获得难度");
    c.InitText(TextType::BText158, "珍珠");
    c.InitText(TextType::BText159, "通过尾数为1的楼层，有几率获得羁绊。\n该羁绊可提升狂暴药剂（提升初木之刃效果）技能。");
    c.InitText(TextType::BText160, kCampRule);
    c.InitText(TextType::BText161, kCampBonds);
    c.InitText(TextType::BText162, "通过尾数为8的楼层，有几率获得羁绊。\n该羁绊可提升神圣祝福（提升木卫护甲效果）技能。");
    c.InitText(TextType::BText163, kCampRule);
    c.InitText(TextType::BText164, kCampBonds);
    // From here the bond comes from killing a kind of monster instead of from a floor's last
    // digit; the group keeps the same three-part layout.
    c.InitText(TextType::BText165, "击杀粘液怪，有几率获得羁绊。\n该羁绊可提升提升肾上腺素（提升银辉斩击效果）技能。");
    c.InitText(TextType::BText166, kCampRule);
    c.InitText(TextType::BText167, kCampBonds);
    c.InitText(TextType::BText168, "击杀蜘蛛，有几率获得羁绊。\n该羁绊可提升提升活力旗帜（提升韧革战甲效果）技能");
    c.InitText(TextType::BText169, kCampRule);
    c.InitText(TextType::BText170, kCampBonds);
}

}  // namespace

// Outside the unnamed namespace because TextConfig.cpp declares it by hand and calls it from Init;
// the two signatures must match or the program does not link. The three fills write to separate
// maps, so their order is free. Repeating the call would append the report lines again, while
// quips and keyed texts keep their first entries.
void FillTextConfig(TextConfig& c) {
    FillQuips(c);
    FillReports(c);
    FillTexts(c);
}
