// The top bar on the real layout: balances, counts and labels on its first frame, the
// timed-skill lines, and which refreshes a recalculation runs.
#include "game/View/BarsFixture.h"

#include "View/TopBarView.h"

namespace {

const std::string kTop = "Canvas/BaseControl/TopBarView/";

}  // namespace

class TopBarViewTest : public BarsFixture {};

TEST_F(TopBarViewTest, FirstFrameShowsBalancesCountsAndLabels) {
    // Balances from a thousand up are shortened: 1234567 reads 1.23M and 1500 reads 1.50K, while
    // 12 stays as it is.
    Data().GoldenCoin = 1234567;
    Data().Ruby = 12;
    Data().GoldenIngot = 1500;
    Data().MaxLayer = 25;
    MakeFrame();
    const std::pair<const char*, const char*> cases[] = {
        {"GoldenCoinText", "1.23M"}, {"RubyText", "12"},        {"GoldenIngotText", "1.50K"},
        {"MaxLayerTextNum", "25"},   {"SealTextNum", "5"},      {"CallTextNum", "0"},
        {"WarriorTextNum", "0/5"},   {"SoldierTextNum", "0/10"},  // no dungeon: no units
        {"WarriorText", "勇者人数"}, {"SoldierText", "士兵人数"}, {"CallText", "召唤人数"},
        {"MaxLayerText", "最高层数"}, {"SealText", "封印层数"},
        {"RubyAttrs", "生命值+0%\n攻击力+0%\n金币+0% "}, {"GoldenIngotAttrs", "生命值+0%\n攻击力+0%\n金币+0% "},
    };
    for (const auto& [field, text] : cases) EXPECT_EQ(TextAt(kTop + field), text) << field;
    // The name of each value is also the name of its button object, so ToString gives the path.
    // Comparing pointers shows that the registered object is the one in this layout.
    for (FunType t : {FunType::ButtonGoldenCoin, FunType::ButtonRuby, FunType::ButtonGoldenIngot,
                      FunType::ButtonCharacter, FunType::ButtonMaxLayer})
        EXPECT_EQ(user_->GetFunType(t), Find(kTop + ToString(t))) << ToString(t);
}

TEST_F(TopBarViewTest, CoinTextShowsTheBalanceWhateverTheCallerPasses) {
    MakeFrame();
    TopBarView* top = BaseControl::Instance->GetTopBarView();
    Data().GoldenCoin = 500;
    // The argument and the balance differ on purpose: 500 on screen can only have come from the
    // record.
    top->RefreshGoldenCoin(123456);
    EXPECT_EQ(TextAt(kTop + "GoldenCoinText"), "500");
    Data().GoldenCoin = 57370;
    top->RefreshGoldenCoin(0);
    EXPECT_EQ(TextAt(kTop + "GoldenCoinText"), "57.37K");
}

TEST_F(TopBarViewTest, RunningSkillsShowTheirLineUntilLessThanASecondIsLeft) {
    MakeFrame();
    const std::pair<int, const char*> lines[] = {
        {2020001, "速生果 出现速度增加1.5倍"}, {2020002, "疾焰之烛 移动速度增加1.3倍"},
        {2020003, "贪婪熏肉 金币增加2倍"},     {2020004, "粘液置换 增加 40%"},
        {2020005, "镐王召唤 召唤数量 100人"},
    };
    for (const auto& [id, text] : lines) {
        Data().BuildingDatas[id].l = 1;
        // t2 is the second at which the skill ends. With the clock at kT this leaves exactly one
        // second, the least for which a line is still shown.
        Data().BuildingDatas[id].t2 = kT + 1;
    }
    Calc().Calc(CalcType::DivineSkill);  // ends with the shell's refresh, which draws the lines
    for (const auto& [id, text] : lines) {
        const std::string line = kTop + "GridText/" + std::to_string(id);
        EXPECT_TRUE(Shown(line)) << id;
        EXPECT_EQ(TextAt(line + "/Text"), text);
    }
    SetClock(kT + 1);  // 0 s left
    // Called directly because no frame or recalculation runs after the clock has moved. What is
    // left is now kT + 1 - (kT + 1) = 0, so all five lines must go.
    BaseControl::Instance->GetTopBarView()->RefreshGridText();
    for (const auto& [id, text] : lines) EXPECT_FALSE(Shown(kTop + "GridText/" + std::to_string(id))) << id;
}

TEST_F(TopBarViewTest, PlainNumbersAreShortestDecimals) {
    // 1e21 has to be written out without an exponent. In doubles 1 + 0.12 * 3 comes out one step
    // below the value nearest to 1.36, so printing every digit would give 1.3599999999999999; the
    // text must still read 1.36.
    const std::pair<double, const char*> cases[] = {{1.5, "1.5"}, {2, "2"}, {1.3, "1.3"}, {0.25, "0.25"},
                                                    {1e21, "1000000000000000000000"}, {100, "100"},
                                                    {1 + 0.12 * 3, "1.36"}};
    for (const auto& [v, s] : cases) EXPECT_EQ(TopBarView::PlainNumber(v), s);
}

TEST_F(TopBarViewTest, AMissingLineOrFieldLeavesOnlyThatEntryOut) {
    // Both skills are running, but the layout below has a line for 2020003 alone, so the other
    // must be passed over without harming it.
    Data().BuildingDatas[2020001].l = 1;
    Data().BuildingDatas[2020001].t2 = kT + 5;
    Data().BuildingDatas[2020003].l = 1;
    Data().BuildingDatas[2020003].t2 = kT + 5;
    Data().GoldenCoin = 42;
    // Only the 2020003 line and no text fields but the ruby balance.
    platform::GameObject* bar = platform::Layouts::Build(nlohmann::json::parse(R"({"name": "TopBarView",
        "components": [{"type": "TopBarView"}], "children": [
        {"name": "RubyText", "components": [{"type": "Text"}]},
        {"name": "GridText", "children": [{"name": "2020003", "children": [{"name": "Text", "components": [{"type": "Text"}]}]}]}]})"),
                                                         nullptr);
    Frames(1);
    auto* top = bar->GetComponent<TopBarView>();
    // The absent line gets no entry in the dictionary at all, not an entry holding null.
    EXPECT_EQ(top->m_GridTextDic.size(), 1u);
    top->RefreshGridText();
    EXPECT_TRUE(bar->Find("GridText/2020003")->activeSelf());
    EXPECT_EQ(bar->Find("GridText/2020003/Text")->GetComponent<platform::Text>()->text, "贪婪熏肉 金币增加2倍");
    // The text fields these two calls write to do not exist in this layout, so they must return
    // quietly. The coin balance of 42 has nowhere to appear, yet the ruby text is still filled.
    top->RefreshWarrior();
    top->RefreshGoldenCoin();
    EXPECT_EQ(bar->Find("RubyText")->GetComponent<platform::Text>()->text, "0");
}

TEST_F(TopBarViewTest, StartUpRecalculationRedrawsRubyAndIngotLinesButNotTheShell) {
    MakeFrame();
    // Changed after the first frame, so the texts on screen are out of date and only a redraw by
    // the recalculation can bring up the new balances.
    Data().Ruby = 500;
    Data().GoldenIngot = 2000;
    Data().ItemDatas[7010075].l = 16;  // rubies' attack bonus
    Data().BuildingDatas[2020001].l = 1;
    Data().BuildingDatas[2020001].t2 = kT + 30;
    Calc().Calc(CalcType::Init);
    EXPECT_EQ(TextAt(kTop + "RubyText"), "500");
    // A whole number of thousands loses its decimals: 2000 reads 2K, where 1500 reads 1.50K.
    EXPECT_EQ(TextAt(kTop + "GoldenIngotText"), "2K");
    // Only the attack figure moves, because the one item given a level here raises attack; the
    // other two stay at 0%.
    EXPECT_EQ(TextAt(kTop + "RubyAttrs"), "生命值+0%\n攻击力+5.50%\n金币+0% ");
    EXPECT_FALSE(Shown(kTop + "GridText/2020001"));  // the shell's refresh did not run
    Calc().Calc(CalcType::DivineSkill);
    EXPECT_TRUE(Shown(kTop + "GridText/2020001"));
}
