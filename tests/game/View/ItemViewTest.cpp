// The item tab and the codex on the real tables: rows of the held items, the per-second button
// states with the red dot, the free level-up and the codex stars.
#include "Common/ToolsManager.h"
#include "View/ButtonBarView.h"
#include "View/ItemListView.h"
#include "View/ItemView.h"
#include "game/View/ItemViewFixture.h"

namespace {

const std::string kRows = "Canvas/BaseControl/ItemView/View/Scroll View/Viewport/Content/";
const std::string kDot = "Canvas/BaseControl/ButtonBarView/View/ButtonItem/RedDot";

class ItemViewTest : public PanelFixture {
protected:
    ItemView* View() { return BaseControl::Instance->GetItemView(); }
    static std::string Row(int id, const char* path) { return kRows + std::to_string(id) + "/" + path; }
};

TEST_F(ItemViewTest, RowsOfHeldItemsAndTheCodexCount) {
    Item(7010004).l = 10;
    Item(7010039).l = 3;
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->m_Items.size(), 73u);
    EXPECT_FALSE(View()->Refresh());  // hidden: nothing to fill
    BaseControl::Instance->Show(ViewType::ItemView);
    EXPECT_EQ(Label(Row(7010004, "Lv/Text")), "Lv.10");
    EXPECT_EQ(Label(Row(7010004, "Name")), "初木之刃");
    EXPECT_EQ(Label(Row(7010004, "Desc")), "勇者与士兵的攻击力 +425%");
    EXPECT_EQ(Label("Canvas/BaseControl/ItemView/View/Button/Text"), "2/73 图鉴");
    EXPECT_TRUE(Shown(Row(7010039, "")));
    EXPECT_FALSE(Shown(Row(7010001, "")));  // not held: no row
    EXPECT_FALSE(Shown(kRows + "Item"));
    EXPECT_FALSE(Shown("Canvas/BaseControl/ItemView/View/Buttons/ButtonAD"));

    // Rows stay once shown; a new item joins at the next fill.
    Item(7010001).l = 1;
    EXPECT_TRUE(View()->Refresh());
    EXPECT_TRUE(Shown(Row(7010001, "")));
    EXPECT_EQ(Label("Canvas/BaseControl/ItemView/View/Button/Text"), "3/73 图鉴");
}

TEST_F(ItemViewTest, ButtonStatesEachSecondAndTheDotOneSecondLate) {
    struct Case {
        int id, level;
        int64_t t;  // relative to now; -1 stays -1
        std::string text;
        bool on;
        int64_t tAfter;  // -1, or relative to the first now
    } cases[] = {
        {7010039, 1999, 100000, "满级", false, 100000},  // maxed: the timer is left alone
        {7010066, 5, -1, "不可升级", false, -1},
        {7010004, 10, 100, ToolsManager::SecondToHour2(100), false, 100},
        {7010001, 3, -5, "升级", true, -1},  // the cool-down ran out while away
    };
    ASSERT_EQ(MaxLevel(7010039), 1999);
    const int64_t t0 = Now() + 1;  // the clock of the first second below
    for (const Case& c : cases) {
        Item(c.id).l = c.level;
        Item(c.id).t = c.t == -1 ? -1 : t0 + c.t;
    }
    // The tab stays closed: the pass runs all the same.
    Second();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Label(Row(c.id, "Buttons/Button/Text")), c.text);
        EXPECT_EQ(Interactable(Row(c.id, "Buttons/Button")), c.on);
        EXPECT_EQ(Item(c.id).t, c.tAfter == -1 ? -1 : t0 + c.tAfter);
    }
    // The dot was taken before the reset above; it lights a second later.
    EXPECT_FALSE(Shown(kDot));
    EXPECT_TRUE(View()->m_LvUpList.empty());
    Second();
    EXPECT_TRUE(Shown(kDot));
    EXPECT_EQ(View()->m_LvUpList, std::vector<int>{7010001});
    EXPECT_EQ(Label(Row(7010004, "Buttons/Button/Text")), ToolsManager::SecondToHour2(99));
    EXPECT_FALSE(Shown(kRows + "7010004"));

    Item(7010001).t = Now() + 50;
    Second();
    EXPECT_FALSE(Shown(kDot));
}

TEST_F(ItemViewTest, FreeLevelUpOnlyWhenReady) {
    Item(7010004).l = 10;
    Item(7010039).l = 1999;
    Item(7010066).l = 5;
    Item(7010001).l = 3;
    Item(7010001).t = Now() + 60;
    BaseControl::Instance->Show(ViewType::ItemView);
    const int64_t now = Now();

    View()->OnButtonLvUp(7010004);
    EXPECT_EQ(Item(7010004).l, 11);
    EXPECT_EQ(Item(7010004).t, now + 14400);
    EXPECT_EQ(Label(Row(7010004, "Lv/Text")), "Lv.11");
    EXPECT_EQ(Label(Row(7010004, "Desc")), "勇者与士兵的攻击力 +495%");
    Second();
    EXPECT_EQ(Label(Row(7010004, "Buttons/Button/Text")), ToolsManager::SecondToHour2(14399));

    // A stale button (cooling, maxed, never self-raising, not held, unknown) does nothing.
    Item(7010039).t = -1;
    for (int id : {7010004, 7010001, 7010039, 7010066, 7010006, 12345}) {
        SCOPED_TRACE(id);
        ItemData before = Data().ItemDatas.count(id) ? Item(id) : ItemData();
        View()->OnButtonLvUp(id);
        if (Data().ItemDatas.count(id)) {
            EXPECT_EQ(Item(id), before);
        }
    }
    EXPECT_EQ(Data().ItemDatas.count(12345), 0u);
}

TEST_F(ItemViewTest, ALevelFromElsewhereWhileReadyStartsTheCoolDown) {
    Item(7010004).l = 10;
    BaseControl::Instance->Show(ViewType::ItemView);
    Second();
    EXPECT_EQ(Label(Row(7010004, "Buttons/Button/Text")), "升级");
    const int64_t now = Now();
    ASSERT_TRUE(user_->AddItem(7010004, 2));
    EXPECT_EQ(Item(7010004).t, now + 14400);
    Second();
    EXPECT_EQ(Label(Row(7010004, "Buttons/Button/Text")), ToolsManager::SecondToHour2(14399));
    EXPECT_FALSE(Interactable(Row(7010004, "Buttons/Button")));
}

TEST_F(ItemViewTest, CodexListsEveryRecordWithStars) {
    Item(7010004).l = 10;
    BaseControl::Instance->Show(ViewType::ItemView);
    Press("Canvas/BaseControl/ItemView/View/Button");
    const std::string rows = "PopupCanvas/UIControl/ItemListView(Clone)/Scroll View/Viewport/Content/";
    ASSERT_TRUE(Shown("PopupCanvas/UIControl/ItemListView(Clone)"));
    EXPECT_EQ(Label("PopupCanvas/UIControl/ItemListView(Clone)/Title/Text"), "物品");
    EXPECT_TRUE(Shown(rows + "7010006"));  // not held, listed all the same
    EXPECT_EQ(Label(rows + "7010006/Lv/Text"), "Max Lv.9999");
    EXPECT_EQ(Label(rows + "7010006/StarName"), "获得难度");
    EXPECT_EQ(Label(rows + "7010006/Desc"), "1级获得条件：600层及以上楼层有几率出现。");
    EXPECT_EQ(Label(rows + "7010004/Lv/Text"), "Max Lv." + std::to_string(MaxLevel(7010004)));
    EXPECT_FALSE(Shown(rows + "Item"));

    // Stars: pair k is full for k <= star; out-of-range values leave the pairs as they are.
    platform::GameObject* row = Find(rows + "7010006");
    auto stars = [&] {
        std::string s;
        for (int k = 1; k <= 5; ++k) {
            bool empty = row->Find("Stars/Slot" + std::to_string(2 * k - 1))->activeSelf();
            bool full = row->Find("Stars/Slot" + std::to_string(2 * k))->activeSelf();
            s += empty == full ? '?' : (full ? '*' : '.');
        }
        return s;
    };
    EXPECT_EQ(stars(), "*****");
    ItemListView::SetStars(row, 3);
    EXPECT_EQ(stars(), "***..");
    ItemListView::SetStars(row, 0);
    EXPECT_EQ(stars(), "***..");
    ItemListView::SetStars(row, 6);
    EXPECT_EQ(stars(), "***..");

    Press("PopupCanvas/UIControl/ItemListView(Clone)/ButtonX");
    EXPECT_FALSE(Shown("PopupCanvas/UIControl/ItemListView(Clone)"));
}

}  // namespace

namespace {

TEST_F(ItemViewTest, ATabShownBeforeItsFirstFrameIsBuiltFirst) {
    Item(7010004).l = 10;
    platform::GameObject* tab =
        platform::Layouts::Build(nlohmann::json{{"template", "Prefabs/Panels/ItemView"}}, Find("Canvas"));
    ItemView* view = tab->GetComponent<ItemView>();
    view->Show(true);
    EXPECT_TRUE(view->IsShown());
    EXPECT_EQ(view->m_Items.size(), 73u);
    platform::GameObject* lv = tab->Find("View/Scroll View/Viewport/Content/7010004/Lv/Text");
    ASSERT_NE(lv, nullptr);
    EXPECT_EQ(lv->GetComponent<platform::Text>()->text, "Lv.10");
    Tick();  // its first frame builds nothing twice
    EXPECT_TRUE(view->IsShown());
    EXPECT_EQ(view->m_Items.size(), 73u);
}

}  // namespace
