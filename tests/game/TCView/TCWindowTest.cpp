// The camp windows on their real templates: the price and its button, the two faces, the window
// of camp 10010; the frames of the camp list; the nodes and the purchase of the bond tree.
#include "TCView/TC100010View.h"
#include "TCView/TC10001View.h"
#include "View/InheritsView.h"
#include "View/TrainingCampView.h"
#include "game/TCView/CampFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

using platform::GameObject;

class TCWindowTest : public CampFixture {
protected:
    // The base set-up resets the engine, so the pop-up layer can only be built after it.
    void SetUp() override {
        CampFixture::SetUp();
        ui_ = MakePopupLayer();
        ASSERT_NE(ui_, nullptr);
    }
    // Call it again after closing or switching windows, so that the checks run on a window that
    // has just been shown.
    GameObject* Show(ViewType type) {
        ui_->ShowView(type);
        return ui_->GetView(type);
    }
    // A missing object counts as not interactable; an object that is found must carry a Button.
    static bool Interactable(GameObject* o) { return o && o->GetComponent<platform::Button>()->interactable; }
    // Gives the last part of the sprite's path. Without a slash, `rfind` returns npos, and npos +
    // 1 wraps to 0, so the whole name is kept.
    static std::string Sprite(GameObject* o) {
        auto* img = o ? o->GetComponent<platform::Image>() : nullptr;
        if (!img || !img->sprite) return "none";
        const std::string& n = img->sprite->name;
        return n.substr(n.rfind('/') + 1);
    }
    UIControl* ui_ = nullptr;
};

TEST_F(TCWindowTest, ThePriceButtonFollowsTheBalance) {
    Data().MaxLayer = 11;
    Data().GoldenCoin = 3540;
    GameObject* w = Show(ViewType::TC10001View);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Label(w, "Title/Text"), "女武神特训");
    EXPECT_EQ(Label(w, "Upgrade/View/Num/Text"),
              "已获得羁绊：<color=#399D5E>0</color> <color=#D1D8E1>/ 7</color>");
    // The label shortens 3541 to 3.54K, which 3540 would shorten to as well. The red colour and
    // the disabled button are what tell the player that one coin is missing.
    EXPECT_EQ(Label(w, "ButtonOpen/Num/Reward/Text"), "<color=#FF0000>3.54K</color>");
    EXPECT_FALSE(Interactable(w->Find("ButtonOpen")));
    EXPECT_TRUE(w->Find("FunctionText/Title/StateNot")->activeSelf());
    EXPECT_FALSE(w->Find("ButtonCloseNotCoin")->activeSelf());

    Data().GoldenCoin = 3541;
    ui_->Close();
    w = Show(ViewType::TC10001View);
    EXPECT_EQ(Label(w, "ButtonOpen/Num/Reward/Text"), "3.54K");
    ASSERT_TRUE(Interactable(w->Find("ButtonOpen")));
    // The handler is called directly, without a tap. The same window must swap its buttons and
    // state marks at once, without being reopened.
    w->GetComponent<TC10001View>()->CallBakcButtonOpen();
    EXPECT_EQ(Data().TCID, 10001);
    EXPECT_EQ(Data().GoldenCoin, 0);
    EXPECT_FALSE(w->Find("ButtonOpen")->activeSelf());
    EXPECT_TRUE(w->Find("ButtonCloseNotCoin")->activeSelf());
    EXPECT_EQ(Label(w, "ButtonCloseNotCoin/Text"), "<color=#4BA9DA>结束</color>");
    EXPECT_TRUE(w->Find("FunctionText/Title/StateStart")->activeSelf());

    // Held bonds count, bought ones too.
    Data().FetterDatas[9010001] = InfoState::U;
    Data().FetterDatas[9010002] = InfoState::B;
    // Ending the camp also redraws the bond count: one unlocked and one bought bond make 2 of 7.
    w->GetComponent<TC10001View>()->CallBakcButtonClose();
    EXPECT_EQ(Data().TCID, 0);
    EXPECT_EQ(Data().GoldenCoin, 0);
    EXPECT_TRUE(w->Find("ButtonOpen")->activeSelf());
    EXPECT_EQ(Label(w, "Upgrade/View/Num/Text"),
              "已获得羁绊：<color=#399D5E>2</color> <color=#D1D8E1>/ 7</color>");
}

TEST_F(TCWindowTest, AnotherCampOpenedShowsTheOpenButtonAgain) {
    // Enough for both openings, so the second is not refused for want of coins.
    Data().GoldenCoin = 100;
    GameObject* a = Show(ViewType::TC10001View);
    a->GetComponent<TC10001View>()->CallBakcButtonOpen();
    ASSERT_EQ(Data().TCID, 10001);
    GameObject* b = Show(ViewType::TC10002View);
    EXPECT_FALSE(a->activeSelf());
    ASSERT_TRUE(b->Find("ButtonOpen")->activeSelf());
    // The window is reached through its base type, so the handler shared by the camp windows is
    // what runs.
    b->GetComponent<TCWindow>()->CallBakcButtonOpen();
    EXPECT_EQ(Data().TCID, 10002);
    // Camp 10001 was open when this window was last shown. It has to read TCID afresh, or it would
    // still offer to end a camp that 10002 has replaced.
    a = Show(ViewType::TC10001View);
    EXPECT_TRUE(a->Find("ButtonOpen")->activeSelf());
    EXPECT_FALSE(a->Find("ButtonCloseNotCoin")->activeSelf());
}

TEST_F(TCWindowTest, TheWindowOfCamp10010) {
    GameObject* w = Show(ViewType::TC10010View);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->name, "TC10010View(Clone)");
    // The class is spelled TC100010View, while the view type and the window object say
    // TC10010View. Both spellings are in use and have to be kept apart.
    auto* view = w->GetComponent<TC100010View>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Model(), &Camps().m_TC10010);
    EXPECT_EQ(view->textType1, TextType::BText168);
    EXPECT_EQ(Label(w, "Title/Text"), "坚韧淬炼");
}

TEST_F(TCWindowTest, CampFramesFollowTheirBonds) {
    // A reference to the camp's own list, so the test follows whatever bonds the table gives it.
    // FrameOf needs no window and reads the record directly.
    const std::vector<int>& bonds = Camps().m_TC10003.Info.fetters;
    auto set = [&](InfoState s) {
        for (int id : bonds) Data().FetterDatas[id] = s;
    };
    set(InfoState::B);
    EXPECT_STREQ(TrainingCampView::FrameOf(10003), "GreenOutlined");
    // Green needs all seven bought; a single bond that is merely unlocked turns the frame blue.
    Data().FetterDatas[bonds[6]] = InfoState::U;
    EXPECT_STREQ(TrainingCampView::FrameOf(10003), "BlueOutlined");
    set(InfoState::U);
    EXPECT_STREQ(TrainingCampView::FrameOf(10003), "BlueOutlined");
    // One locked bond is enough for grey, even with the other six unlocked.
    Data().FetterDatas[bonds[0]] = InfoState::N;
    EXPECT_STREQ(TrainingCampView::FrameOf(10003), "GreyOutlined");
    EXPECT_STREQ(TrainingCampView::FrameOf(10001), "GreyOutlined");  // a fresh record
}

TEST_F(TCWindowTest, TreeNodesAndTheirPurchase) {
    Data().Ruby = 9;
    Data().FetterDatas[9010001] = InfoState::U;
    GameObject* w = Show(ViewType::InheritsView);
    ASSERT_NE(w, nullptr);
    auto* tree = w->GetComponent<InheritsView>();
    ASSERT_EQ(tree->m_Dics.size(), 81u);
    EXPECT_EQ(tree->m_CurrentID, InheritsView::kRoot);
    // The sprite name carries two facts. The stem is the state: NotUnlocked, UnlockedNotBuy when
    // the rubies fall short, Unlocked when they suffice, Buy once bought. The ending `_b` marks
    // the selected node, here the root.
    EXPECT_EQ(Sprite(tree->m_Dics[9010000].get()), "UnlockedNotBuy_b");
    EXPECT_EQ(Sprite(tree->m_Dics[9010001].get()), "NotUnlocked");  // its root is not bought
    EXPECT_EQ(Sprite(tree->m_Dics[9010029].get()), "NotUnlocked");
    // Only bought bonds count here, so two unlocked ones still give 0, unlike in the camp windows,
    // where unlocked bonds count too.
    EXPECT_EQ(Label(w, "View/Infomation/Num"), "传承数量：0/81");
    // One line per prerequisite, behind the nodes.
    GameObject* obj = tree->m_Obj.get();
    EXPECT_NE(obj->Find("9010005_9010003"), nullptr);
    EXPECT_NE(obj->Find("9010005_9010004"), nullptr);
    // The root has no prerequisite, and the id 0 must not produce a line.
    EXPECT_EQ(obj->Find("9010000_0"), nullptr);

    // The root costs 10 rubies, so 9 are refused and its state stays U.
    tree->ButtonBuy(9010000);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"红宝石不足"});
    EXPECT_EQ(Data().FetterDatas[9010000], InfoState::U);

    tree->ButtonBuy(9010002);  // locked: one refusal
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{"红宝石不足", "未解锁"}));
    // This bond costs 77 and only 9 rubies are held, yet the alert speaks of the lock: the
    // prerequisite is checked before the price.
    tree->ButtonBuy(9010001);  // unlocked, its root not bought
    EXPECT_EQ(AlertTexts().size(), 3u);
    EXPECT_EQ(AlertTexts().back(), "未解锁");

    Data().Ruby = 10;
    // Kept to show that the purchase does not change the bonus at once; the new value 1.1 appears
    // only after the delayed recalculation has run.
    const double before = user_->m_CalcManager->GetFetterValue(EffectType::IN102);
    tree->ButtonBuy(9010000);
    EXPECT_EQ(Data().FetterDatas[9010000], InfoState::B);
    EXPECT_EQ(Data().Ruby, 0);
    EXPECT_EQ(Label(w, "View/ButtonBuy/Text"), "已拥有");
    EXPECT_FALSE(Interactable(w->Find("View/ButtonBuy")));
    EXPECT_FALSE(w->Find("View/ButtonBuy/MagicCoin")->activeSelf());
    EXPECT_EQ(Sprite(w->Find("View/ButtonBuy")), "ToggleOff");
    EXPECT_EQ(Label(w, "View/Infomation/Num"), "传承数量：1/81");
    EXPECT_EQ(Sprite(tree->m_Dics[9010000].get()), "Buy_b");
    EXPECT_EQ(Sprite(tree->m_Dics[9010001].get()), "UnlockedNotBuy");  // 77 rubies, none held
    EXPECT_EQ(user_->m_CalcManager->GetFetterValue(EffectType::IN102), before);
    Tick(0.15f);
    EXPECT_DOUBLE_EQ(user_->m_CalcManager->GetFetterValue(EffectType::IN102), 1.1);

    Data().Ruby = 77;
    // Selecting a node moves the `_b` ending from the root to it. With 77 rubies the price is just
    // met, so the stem changes from UnlockedNotBuy to Unlocked.
    tree->ButtonItem(9010001);
    EXPECT_EQ(Sprite(tree->m_Dics[9010001].get()), "Unlocked_b");
    EXPECT_EQ(Sprite(tree->m_Dics[9010000].get()), "Buy");
    EXPECT_EQ(Label(w, "View/ButtonBuy/Text"), "永久羁绊");
    EXPECT_EQ(Label(w, "View/ButtonBuy/MagicCoin/Reward/Text"), "77");
    EXPECT_EQ(Sprite(w->Find("View/ButtonBuy")), "ToggleOn");
    tree->ButtonItem(12345);  // unknown: the selection stays
    EXPECT_EQ(tree->m_CurrentID, 9010001);

    // Every opening selects the root again.
    ui_->Close();
    Show(ViewType::InheritsView);
    // `tree` still points to the view of the first opening, so closing must keep that object. The
    // count below shows that reopening does not build the nodes twice.
    EXPECT_EQ(tree->m_CurrentID, InheritsView::kRoot);
    EXPECT_EQ(tree->m_Dics.size(), 81u);
}

}  // namespace
