// The new-world window, its report with the gifts and the trial list: the figures shown, the
// report's lines and draws, and that the gifts are granted exactly once.
#include "game/View/BarsFixture.h"

#include <memory>

#include "Configs/HeroConfig.h"
#include "View/MapView.h"
#include "View/NewMapView.h"
#include "View/NewTaskView.h"
#include "platform/services/Random.h"
#include "platform/ui/Image.h"

namespace {

// Checks the new-world figures in two ways. The static calculations of NewMapView are called
// directly, with scripted draws where chance matters; the report, the map window and the trial
// list are opened on a prepared record and read back by path. Record and bonus values have to be
// in place before a window opens, since its texts are filled from them. The report tests then
// press its button and compare the record before and after.
const std::string kMap = "PopupCanvas/UIControl/MapView(Clone)/";
const std::string kReport = "TipsCanvas/TipsControl/NewMap/View/";
const std::string kTrial = "PopupCanvas/UIControl/NewTaskView(Clone)/";

// Collects the texts of the active rows in child order. A missing grid gives an empty list, so a
// comparison with the expected lines fails cleanly.
std::vector<std::string> ReportLines() {
    std::vector<std::string> out;
    platform::GameObject* grid = platform::Engine::Get().Find("TipsCanvas/TipsControl/NewMap/View/GridText");
    if (!grid) return out;
    for (const auto& c : grid->children())
        if (c->activeSelf()) out.push_back(c->GetComponent<platform::Text>()->text);
    return out;
}

}  // namespace

class NewWorldViewsTest : public BarsFixture {
protected:
    void TearDown() override {
        // The random source is global, so a script left by one test would feed its draws to the
        // next.
        platform::Random::SetSource(nullptr);
        BarsFixture::TearDown();
    }
    // The record as the reset leaves it, the report opened as a reload of "Main" opens it; the
    // report then runs to its button.
    void Report() {
        MakeFrame();
        // This state marks a world just begun, and the report then schedules and draws a new
        // trial. With StartGame instead it leaves the trial alone, as a later test checks.
        Data().IsGameState = GameState::ReStartGame;
        Data().IsNewMapReward = true;
        TipsControl::Instance->ShowNewMap();
        // 270 frames, enough for the lines to appear one after another and for the button to show.
        Frames(45 * 6);
    }
    NewMapView* ReportView() { return Find("TipsCanvas/TipsControl/NewMap")->GetComponent<NewMapView>(); }
};

TEST_F(NewWorldViewsTest, ReportSharesAndStories) {
    // The share rises with the layer and keeps two decimals; 99 and 100 sit next to each other to
    // pin a single step, 39.04 to 39.35.
    const std::pair<int, const char*> shares[] = {{99, "39.04"}, {100, "39.35"}, {120, "45.12"}, {250, "71.35"}};
    for (const auto& [layer, text] : shares) EXPECT_EQ(NewMapView::Percent(layer), text) << layer;
    struct {
        // Worlds 1 and 2 have a story of their own whatever the layer. From the third on the layer
        // decides: up to 100 gives story 3, 101 and deeper gives story 4.
        int worlds, layer, story;
    } stories[] = {{1, 500, 1}, {2, 0, 2}, {3, 100, 3}, {3, 101, 4}, {7, 20, 3}, {7, 300, 4}};
    for (const auto& c : stories) EXPECT_EQ(NewMapView::Story(c.worlds, c.layer), c.story) << c.worlds << "/" << c.layer;
}

TEST_F(NewWorldViewsTest, GiftChestsByWorldLayerAndBonus) {
    // Counts copies, because the same chest can be given twice: once for the world and once for
    // the layer.
    auto count = [](const std::vector<int>& ids, int id) { return std::count(ids.begin(), ids.end(), id); };
    // Below layer 100 even a bonus of 50 adds nothing, so the single chest of world 1 comes from
    // the world alone.
    EXPECT_EQ(NewMapView::GiftChests(3, 99, 50).size(), 0u);
    EXPECT_EQ(NewMapView::GiftChests(1, 99, 50), std::vector<int>{7010004});
    for (int layer : {101, 112, 124}) {
        EXPECT_EQ(NewMapView::GiftChests(3, layer, 1), std::vector<int>{7010004}) << layer;
        EXPECT_EQ(NewMapView::GiftChests(3, layer, 0.5).size(), 0u) << "no bonus, no layer chest";
        // World 2 brings its own chest and the layer adds another of the same id, hence two.
        EXPECT_EQ(count(NewMapView::GiftChests(2, layer, 1), 7010004), 2) << layer;
    }
    // From 125 on: up to nine chests of that layer (a draw may find no item).
    for (int layer : {100, 125, 199, 200, 600, 5000}) {
        const std::vector<int> ids = NewMapView::GiftChests(3, layer, 30);
        EXPECT_LE(ids.size(), 9u) << layer;
        for (int id : ids) EXPECT_GT(id, 1) << layer;
    }
    // The lowest draw of the range (L / 1000 + 1) with a bonus of 30: 1.3 x 1.6 = 2.08, two draws.
    auto scripted = std::make_shared<platform::ScriptedRandom>();
    // 600 / 1000 + 1 is the 1.6 of the product, and the fraction of 2.08 is dropped. The check is
    // an upper bound because a draw may yield no item.
    scripted->floats = {0.0f};
    platform::Random::SetSource(scripted);
    EXPECT_LE(NewMapView::GiftChests(3, 600, 30).size(), 2u);
}

TEST_F(NewWorldViewsTest, TrialFloorsFollowTheTrialLevel) {
    struct {
        double ev20;
        int last;
    } cases[] = {{0, 200}, {3, 200}, {4, 300}, {5, 300}, {6, 0}};
    for (const auto& c : cases) {
        auto keepAll = std::make_shared<platform::ScriptedRandom>();
        // 30 draws cover the longest trial, one for each tenth floor up to 300.
        keepAll->floats.assign(30, 0.0f);  // every floor is kept
        platform::Random::SetSource(keepAll);
        // The level is set in the calculated values as well as passed in, so both sources agree.
        Calc().m_ItemValue[EffectType::EV20] = c.ev20;
        NewMapView::DrawTrial(Data(), c.ev20);
        int last = 0;
        for (const auto& [floor, info] : Data().NewTaskInfos) {
            EXPECT_EQ(floor % 10, 0);
            EXPECT_FALSE(info.isReward);
            EXPECT_EQ(info.pro, 0);
            // Relies on the floors being visited in ascending order. The final case expects 0, so
            // the floors drawn by the case before it must have been cleared.
            last = floor;
        }
        EXPECT_EQ(last, c.last) << c.ev20;
        if (c.last) {
            // One entry per tenth floor with no gaps: 200 / 10 = 20 entries, 300 / 10 = 30.
            EXPECT_EQ(Data().NewTaskInfos.size(), static_cast<size_t>(c.last / 10)) << c.ev20;
        }
    }
    // A draw at the chance itself keeps nothing.
    auto atChance = std::make_shared<platform::ScriptedRandom>();
    // At level 0 the chance is 55 and a draw has to be below it: 55 drops floor 10, 54.99 keeps
    // floor 20.
    atChance->floats = {55.0f, 54.99f};
    platform::Random::SetSource(atChance);
    Calc().m_ItemValue[EffectType::EV20] = 0;
    NewMapView::DrawTrial(Data(), 0);
    EXPECT_FALSE(Data().NewTaskInfos.count(10));
    EXPECT_TRUE(Data().NewTaskInfos.count(20));
}

TEST_F(NewWorldViewsTest, TrialTimerOnlyFromLayer150) {
    // An arbitrary old value; at 149 layers it has to survive untouched.
    Data().NewTaskTimer = 77;
    Data().HMaxLayer = 149;
    NewMapView::ScheduleTrial(Data(), kT, 0);
    EXPECT_EQ(Data().NewTaskTimer, 77);
    Data().HMaxLayer = 150;
    Data().NewTaskIsLayer = 40;
    for (int i = 0; i < 50; ++i) {
        NewMapView::ScheduleTrial(Data(), kT, 30);
        // The last argument, 30, is added in seconds to a wait of 5 to 10 whole minutes, so the
        // timer lands on kT + 330, kT + 390 and so on up to kT + 630.
        EXPECT_GE(Data().NewTaskTimer, kT + 330);
        EXPECT_LE(Data().NewTaskTimer, kT + 630);
        EXPECT_EQ((Data().NewTaskTimer - kT - 30) % 60, 0);
    }
    // Scheduling also clears the floor noted for the previous trial, set to 40 above.
    EXPECT_EQ(Data().NewTaskIsLayer, 0);
}

TEST_F(NewWorldViewsTest, ReportTellsTheWorldLeftAndGrantsItsGiftsOnce) {
    Data().MagicArrayNum = 1;
    Data().IsLayerNum = 120;
    Data().IsKillNum = 1234;
    // Past the 150 layers a trial needs, so the report has to set NewTaskTimer.
    Data().HMaxLayer = 160;
    // Item and experience start from zero so that the grants can be read off as plain totals.
    Data().ItemDatas[7010066].l = 0;
    Data().ADExp = 0;
    Report();
    // Layer 120 gives the 45.12 of the share table, and 1234 kills are shortened to 1.23K. The
    // empty strings are spacer rows and count as lines.
    const std::vector<std::string> expected = {
        "轮回的齿轮，第一次为你转动……", "这并非终结，而是真正的开始——", "", "◄ 上一轮征途 ►",
        "最深层数：地牢第120层(超越45.12%的挑战者)", "击败怪兽：1.23K(地板记得你的脸)", "", "◄ 永劫的馈赠 ►",
        "初始金币x0", "士兵解锁x0", "塔卡初始等级x0"};
    EXPECT_EQ(ReportLines(), expected);
    EXPECT_EQ(TextAt(kReport + "Desc"), "获得物品");
    EXPECT_EQ(TextAt(kReport + "Items/Item1/Lv/Text"), "Lv.1");
    EXPECT_EQ(TextAt(kReport + "Items/Item2/Lv/Text"), "x1");
    EXPECT_FALSE(Shown(kReport + "Items/Item0"));
    EXPECT_EQ(TextAt(kReport + "Desc1"), "第一次‘回归’……赠送您一个宝箱。");
    EXPECT_GT(Data().NewTaskTimer, kT);
    // Taken after the report opened and before the claim, so the difference is what the button
    // alone grants.
    const size_t chests = Data().Chests.size();
    Click(kReport + "Buttons/Button");
    EXPECT_FALSE(Shown("TipsCanvas/TipsControl/NewMap"));
    EXPECT_FALSE(Data().IsNewMapReward);
    EXPECT_EQ(Data().IsKillNum, 0);
    EXPECT_EQ(Data().ItemDatas[7010066].l, 1);
    EXPECT_EQ(Data().ADExp, 1);
    EXPECT_EQ(Data().Chests.size(), chests + 1);
    EXPECT_EQ(Data().Chests.back(), 7010004);
    // The button is hidden by now, so the handler is called directly. IsNewMapReward was cleared
    // by the first claim, and nothing may be granted again.
    ReportView()->OnClaim();  // a second press changes nothing
    EXPECT_EQ(Data().ItemDatas[7010066].l, 1);
    EXPECT_EQ(Data().Chests.size(), chests + 1);
}

TEST_F(NewWorldViewsTest, ReportGiftsAfterAVideoAndInTheFourthWorld) {
    Data().MagicArrayNum = 4;
    // Neither the fourth world nor layer 99 earns a chest, which is why the chest entry reads x0
    // further down.
    Data().IsLayerNum = 99;
    // With this ad type recorded, item 7010066 rises by two levels instead of one.
    Data().IsADType = ADType::NewWorld;
    Data().ItemDatas[7010066].l = 0;
    Data().ItemDatas[7010000].l = 0;
    Report();
    EXPECT_EQ(ReportLines().front(), "这一次，深渊保持沉默。");
    EXPECT_EQ(TextAt(kReport + "Items/Item1/Lv/Text"), "Lv.2");
    EXPECT_TRUE(Shown(kReport + "Items/Item0"));
    EXPECT_EQ(TextAt(kReport + "Items/Item2/Lv/Text"), "x0");
    Click(kReport + "Buttons/Button");
    EXPECT_EQ(Data().ItemDatas[7010066].l, 2);
    EXPECT_EQ(Data().ItemDatas[7010000].l, 1);
    EXPECT_EQ(Data().ADExp, 1.3);  // level 2 of the experience diamond
}

TEST_F(NewWorldViewsTest, SoldiersUnlockedByTheBonus) {
    std::vector<int> soldiers;
    for (const auto& [id, row] : GameConfig::Instance->m_HeroConfig.GetHeroInfos())
        if (row.unitType == UnitType::Soldier) soldiers.push_back(id);
    // The checks below index the first three soldiers, so a shorter table has to stop the test
    // here.
    ASSERT_GE(soldiers.size(), 3u);
    for (double ev13 : {0.0, 2.0}) {
        for (int id : soldiers) Data().HeroDatas[id].l = 0;
        // A value of 2 unlocks the first two soldiers in table order and leaves the third at level
        // 0; a value of 0 unlocks none.
        Calc().m_ItemValue[EffectType::EV13] = ev13;
        Report();
        Click(kReport + "Buttons/Button");
        EXPECT_EQ(Data().HeroDatas[soldiers[0]].l, ev13 > 0 ? 1 : 0) << ev13;
        EXPECT_EQ(Data().HeroDatas[soldiers[1]].l, ev13 > 0 ? 1 : 0) << ev13;
        EXPECT_EQ(Data().HeroDatas[soldiers[2]].l, 0) << ev13;
        // Report builds the frame anew on each pass, so the scene and the record are torn down and
        // set up again in between.
        Clean();
        SetUp();
    }
}

TEST_F(NewWorldViewsTest, ReportShownAgainKeepsTheTrialRunning) {
    // Deep enough for a trial, so an unchanged timer below is due to the game state and not to the
    // layer gate.
    Data().HMaxLayer = 200;
    Data().IsGameState = GameState::StartGame;  // the reload ran, the gifts were not taken
    Data().IsNewMapReward = true;
    Data().NewTaskTimer = kT + 400;
    // Reward type, level, amount, progress and the paid flag, in that order. A redraw would lose
    // this paid floor.
    Data().NewTaskInfos[10] = NewTaskInfo{RewardType::R, 0, 5, 0, true};
    MakeFrame();
    TipsControl::Instance->ShowNewMap();
    Frames(45 * 6);
    EXPECT_EQ(Data().NewTaskTimer, kT + 400);
    ASSERT_EQ(Data().NewTaskInfos.size(), 1u);
    EXPECT_TRUE(Data().NewTaskInfos[10].isReward);
    EXPECT_TRUE(Shown(kReport + "Buttons/Button"));
}

TEST_F(NewWorldViewsTest, MapWindowShowsTheWorldsAndAsksBeforeAStart) {
    // Exactly the price of 10T, so the confirmation below also shows that an equal balance is
    // enough.
    Data().GoldenCoin = 1e13;
    Data().MaxLayer = 120;
    Data().HMaxLayer = 160;
    Data().MagicArrayNum = 2;
    Data().RGoldenIngot = 50;
    Data().ADCount = 3;
    MakeFrame();
    UIControl::Instance->ShowView(ViewType::MapView);
    Frames(2);
    const std::pair<const char*, const char*> cases[] = {
        {"Title/Text", "新世界"},          {"Buttons/Button/Reward/Text", "10T"},
        {"GridText1/Text1", "金币"},       {"GridText1Val/Text1", "10T"},
        {"GridText1Val/Text3", "120"},     {"GridText4/Text3", "宝箱"},
        {"GridText4Val/Text1", "50"},      {"GridText2Val/Text5", "3"},
        {"Buttons/ButtonAD/Reward/Text", "新地牢0/5"},
        {"GridText2Val/Text2", "2\n<color=#D8B557>(攻击力+0%,生命值+0%)</color>"},
    };
    for (const auto& [path, text] : cases) EXPECT_EQ(TextAt(kMap + path), text) << path;
    Click(kMap + "Buttons/Button");
    EXPECT_TRUE(Shown("TipsCanvas/TipsControl/ConfirmMap"));
    TipsControl::Instance->Close();
    // Short of the price, the click must raise an alert and leave the confirmation closed.
    Data().GoldenCoin = 5;
    Click(kMap + "Buttons/Button");
    EXPECT_FALSE(Shown("TipsCanvas/TipsControl/ConfirmMap"));
    EXPECT_EQ(AlertTexts().back(), "开启新世界需要金币达到10T");
}

TEST_F(NewWorldViewsTest, TrialListShowsEachFloorWithItsState) {
    Data().NewTaskTimer = kT + 300;
    Data().NewTaskInfos.clear();
    Data().NewTaskInfos[10] = NewTaskInfo{RewardType::R, 0, 5, 0, true};
    // For a chest reward the second value is the chest's layer, shown as 40 in the description;
    // the ruby row has no description.
    Data().NewTaskInfos[20] = NewTaskInfo{RewardType::C, 40, 2, 0, false};
    MakeFrame();
    UIControl::Instance->ShowView(ViewType::NewTaskView);
    Frames(2);
    EXPECT_EQ(TextAt(kTrial + "Text"), "你已进入试炼，无法躲避!");
    const std::string rows = kTrial + "Scroll View/Viewport/Content/";
    EXPECT_EQ(TextAt(rows + "Item(Clone)#1/Text"), "层数 10");
    EXPECT_EQ(TextAt(rows + "Item(Clone)#1/Num"), "x5");
    EXPECT_EQ(TextAt(rows + "Item(Clone)#1/Desc"), "");
    EXPECT_EQ(TextAt(rows + "Item(Clone)#2/Desc"), "（40层宝箱）");
    // Returns a name even when no sprite is set, so a missing icon fails the search instead of
    // reading through null.
    auto sprite = [](const std::string& path) {
        auto* img = Find(path)->GetComponent<platform::Image>();
        return img->sprite ? img->sprite->name : std::string("none");
    };
    EXPECT_NE(sprite(rows + "Item(Clone)#1/Check").find("CheckGreen"), std::string::npos);
    EXPECT_NE(sprite(rows + "Item(Clone)#2/Check").find("XRed"), std::string::npos);
    EXPECT_NE(sprite(rows + "Item(Clone)#1/Icon").find("R"), std::string::npos);
    Data().NewTaskTimer = kT - 1;  // over: the rows stay, the texts say so
    UIControl::Instance->ShowView(ViewType::NewTaskView);
    Frames(1);
    EXPECT_EQ(TextAt(kTrial + "Text"), "进入新世界开启试炼。");
    EXPECT_EQ(TextAt(kTrial + "Desc"), "试炼时间已到。");
    EXPECT_TRUE(Shown(kTrial + "Scroll View"));
    // Zero means no trial was ever scheduled, unlike the expired timer above, so the list itself
    // is hidden.
    Data().NewTaskTimer = 0;
    UIControl::Instance->ShowView(ViewType::NewTaskView);
    Frames(1);
    EXPECT_FALSE(Shown(kTrial + "Scroll View"));
    EXPECT_FALSE(Shown(kTrial + "Text2"));
}
