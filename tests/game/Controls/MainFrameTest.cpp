// The main-screen frame on the real Main layout: the exclusive tab switch, missing tabs and dots,
// pop-up windows from templates with their backdrop, reward toasts and alerts.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "Configs/ItemConfig.h"
#include "Configs/ItemLevelConfig.h"
#include "Controls/BaseControl.h"
#include "Controls/TipsControl.h"
#include "Controls/UIControl.h"
#include "TestSupport.h"
#include "View/ButtonBarView.h"
#include "View/HeroView.h"
#include "game/Common/ControlsFixture.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

using platform::Engine;
using platform::GameObject;

namespace {

// Logs "<parent> on" / "<parent> off" whenever its object is enabled or disabled.
class ActivationProbe : public platform::Component {
    VG_COMPONENT(ActivationProbe)
public:
    // One list is shared by all probes, so it records the order of events across different
    // objects. It is static and outlives a test, which is why SetUp clears it.
    static inline std::vector<std::string> log;
    void OnEnable() override { log.push_back(Who() + " on"); }
    void OnDisable() override { log.push_back(Who() + " off"); }

private:
    // The tab panels are all named View and would look alike in the log, so the parent's name is
    // used for them. The panel HeroView/View logs as HeroView, while a pop-up logs its own name,
    // such as MapView(Clone).
    std::string Who() const {
        GameObject* o = gameObject();
        return o->name == "View" && o->parent() ? o->parent()->name : o->name;
    }
};
// Registration lets a layout create the probe by its type name, as the window templates written by
// one of the tests do.
VG_REGISTER_COMPONENT(ActivationProbe);

const char* const kBar = "Canvas/BaseControl/ButtonBarView/View/";

// Tests run on the layout and tables of the source tree, so they fail when a path, caption or
// object there is renamed without the code.
class MainFrameTest : public ControlsFixture {
protected:
    void SetUp() override {
        ControlsFixture::SetUp();
        oldRoot_ = platform::Resources::root;
        // The root is switched before the Init calls, so that what they load comes from the source
        // tree. The old root is kept for TearDown.
        platform::Resources::root = VG_SOURCE_DIR "/resources";
        config.m_IconConfig.Init();
        config.m_NumberSystemConfig.Init();
        config.m_ItemConfig.Init();
        config.m_ItemLevelConfig.Init();
        ActivationProbe::log.clear();
    }
    void TearDown() override {
        // The scene is taken down while the test's root is still set, and the old root comes back
        // last. This also covers the test that points the root at a scratch directory.
        ControlsFixture::TearDown();
        platform::Resources::root = oldRoot_;
    }

    // The layout's three canvases; what goes before its controls start is taken away first. The
    // three controls are then activated as the scene does once the save is loaded.
    void BuildMain(std::initializer_list<const char*> removed = {}) {
        nlohmann::json scene;
        // A failing ASSERT in this helper ends the helper and not the test that called it, so the
        // caller still runs on with an incomplete scene.
        ASSERT_TRUE(platform::Layouts::LoadFile(VG_SOURCE_DIR "/resources/Scenes/Main.json", scene));
        for (auto& o : scene["objects"])
            if (o["name"] == "Canvas" || o["name"] == "PopupCanvas" || o["name"] == "TipsCanvas")
                platform::Layouts::Build(o, nullptr);
        // Objects are removed before the tick and before the controls are activated, so the
        // controls search a scene in which these objects never existed for them.
        for (const char* p : removed) {
            ASSERT_NE(Find(p), nullptr) << p;
            Engine::Get().Destroy(Find(p));
        }
        Tick();
        for (const char* p : {"Canvas/BaseControl", "PopupCanvas/UIControl", "TipsCanvas/TipsControl"}) {
            GameObject* c = Engine::Get().Find(p);
            ASSERT_NE(c, nullptr) << p;
            c->SetActive(true);
        }
        Tick();
    }
    static GameObject* Find(const std::string& path) { return Engine::Get().Find(path); }
    // The whole chain of parents must be active, so an object that is switched on inside a hidden
    // window does not count as shown.
    static bool Shown(const std::string& path) {
        GameObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    // A missing object gives a readable text instead of a crash, so the failed comparison says
    // what was wrong. An object that is found must carry a Text.
    static std::string Label(GameObject* root, const char* path) {
        GameObject* o = root ? root->Find(path) : nullptr;
        return o ? o->GetComponent<platform::Text>()->text : "<missing>";
    }
    static void Press(const std::string& path) {
        GameObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        // The tab buttons are toggles and the others plain buttons, so the toggle is tried first.
        // The click goes straight to the component and does not test whether something covers it.
        if (auto* t = o->GetComponent<platform::Toggle>())
            t->OnPointerClick();
        else
            o->GetComponent<platform::Button>()->OnPointerClick();
    }
    // Copies of a template under the alert layer, oldest first.
    static std::vector<GameObject*> Copies(const std::string& name) {
        // The suffix separates the copies from the hidden template, which lies under the same
        // parent. Children are kept in the order they were added, so the newest copy is last.
        std::vector<GameObject*> out;
        for (const auto& c : TipsControl::Instance->gameObject()->children())
            if (c->name == name + "(Clone)") out.push_back(c.get());
        return out;
    }
    // Both kinds are collected in one list because they share the same row of slots; the index is
    // the order in which they were shown.
    static std::vector<GameObject*> Toasts() {
        std::vector<GameObject*> out;
        for (const auto& c : TipsControl::Instance->gameObject()->children())
            if (c->name == "CurrencyInfo(Clone)" || c->name == "ItemInfo(Clone)") out.push_back(c.get());
        return out;
    }
    // A second is 45 frames, rounded to whole frames: 1.05 s becomes 47.
    static void Seconds(double s) { Tick(static_cast<int>(std::lround(s * 45))); }

    std::string oldRoot_;
};

const char* const kTabs[] = {"BuildingView", "HeroView",        "ItemView",        "StoreView",
                             "SettingView",  "AchievementView", "TrainingCampView"};

// An empty name asks that no tab is open. A tab missing from the scene counts as closed, so the
// check also works after BuildMain has removed some.
bool OnlyOpen(const std::string& tab) {
    for (const char* t : kTabs) {
        GameObject* v = Engine::Get().Find(std::string("Canvas/BaseControl/") + t + "/View");
        if ((v && v->activeSelf()) != (tab == t)) return false;
    }
    return true;
}

}  // namespace

TEST_F(MainFrameTest, TabBarCaptionsDotsAndTheExclusiveSwitch) {
    MakeSoundPlayer();
    BuildMain();
    const char* buttons[] = {"ButtonBuilding",    "ButtonHero",    "ButtonItem",        "ButtonStore",
                             "ButtonAchievement", "ButtonSetting", "ButtonTrainingCamp"};
    const char* captions[] = {"强化", "英雄", "物品", "商店", "成就", "设置", "训练营"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Label(Find(std::string(kBar) + buttons[i]), "Text"), captions[i]) << buttons[i];
        EXPECT_FALSE(Shown(std::string(kBar) + buttons[i] + "/RedDot")) << buttons[i];
    }
    EXPECT_TRUE(OnlyOpen(""));
    ASSERT_NE(BaseControl::Instance, nullptr);
    // The seven entries are the tabs alone. The bars are reached through their own getters and do
    // not add to the count.
    EXPECT_EQ(BaseControl::Instance->m_ViewDic.size(), 7u);
    EXPECT_NE(BaseControl::Instance->GetTopBarView(), nullptr);
    EXPECT_NE(BaseControl::Instance->GetLiftBarView(), nullptr);
    EXPECT_NE(BaseControl::Instance->GetRightBarView(), nullptr);
    EXPECT_NE(BaseControl::Instance->m_PintPos.get(), nullptr);

    Press(std::string(kBar) + "ButtonBuilding");
    EXPECT_TRUE(OnlyOpen("BuildingView"));
    Press(std::string(kBar) + "ButtonHero");
    EXPECT_TRUE(OnlyOpen("HeroView"));
    std::string clip;
    // At least one rather than exactly one, because the sound of the previous press may still be
    // playing.
    EXPECT_GE(EffectsPlaying(&clip), 1);
    EXPECT_EQ(clip, "Sounds/DefaultButton");

    // Its own close button hides it and turns its toggle off, so one tap opens it again.
    Press("Canvas/BaseControl/HeroView/View/ButtonX");
    EXPECT_TRUE(OnlyOpen(""));
    EXPECT_FALSE(Find(std::string(kBar) + "ButtonHero")->GetComponent<platform::Toggle>()->isOn());
    Press(std::string(kBar) + "ButtonHero");
    EXPECT_TRUE(OnlyOpen("HeroView"));
}

TEST_F(MainFrameTest, SwitchHidesTheOthersInRegistrationOrderThenShowsTheTarget) {
    BuildMain();
    // The probes are added once the frame is built, so the log is free of start-up events.
    for (const char* t : kTabs)
        Find(std::string("Canvas/BaseControl/") + t + "/View")->AddComponent<ActivationProbe>();
    // Three panels are opened past the control, in an order that differs from their registration.
    // The log can then tell whether Show closes them in registration order or in the order they
    // were opened.
    for (const char* t : {"SettingView", "BuildingView", "TrainingCampView"})
        Find(std::string("Canvas/BaseControl/") + t + "/View")->SetActive(true);
    ActivationProbe::log.clear();
    BaseControl::Instance->Show(ViewType::HeroView);
    EXPECT_EQ(ActivationProbe::log, (std::vector<std::string>{"BuildingView off", "SettingView off",
                                                              "TrainingCampView off", "HeroView on"}));
    // No panel for the type: nothing changes.
    ActivationProbe::log.clear();
    BaseControl::Instance->Show(ViewType::MapView);
    BaseControl::Instance->Show(ViewType::TopBarView);
    EXPECT_TRUE(ActivationProbe::log.empty());
    EXPECT_TRUE(OnlyOpen("HeroView"));

    // A refresh after a recalculation leaves the tabs as they are, whichever is open.
    for (ViewType open :
         {ViewType::ButtonBG, ViewType::ItemView, ViewType::HeroView, ViewType::SettingView}) {
        // ButtonBG stands for making no Show call, so the first round refreshes with HeroView
        // still open from above. The log is cleared after the switch, which leaves just what
        // Refresh does.
        if (open != ViewType::ButtonBG) BaseControl::Instance->Show(open);
        ActivationProbe::log.clear();
        BaseControl::Instance->Refresh();
        EXPECT_TRUE(ActivationProbe::log.empty()) << ToString(open);
    }
}

TEST_F(MainFrameTest, MissingTabsButtonsAndDotsAreSkipped) {
    BuildMain({"Canvas/BaseControl/HeroView", "Canvas/BaseControl/TopBarView",
               "Canvas/BaseControl/ButtonBarView/View/ButtonStore",
               "Canvas/BaseControl/ButtonBarView/View/ButtonItem/RedDot"});
    BaseControl* base = BaseControl::Instance;
    ASSERT_NE(base, nullptr);
    // Seven tabs less HeroView leave six. The missing top bar changes nothing here, since it is
    // not one of the tabs.
    EXPECT_EQ(base->m_ViewDic.size(), 6u);
    EXPECT_EQ(base->GetHeroView(), nullptr);
    EXPECT_EQ(base->GetTopBarView(), nullptr);
    EXPECT_NE(base->GetItemView(), nullptr);
    base->Show(ViewType::HeroView);
    EXPECT_TRUE(OnlyOpen(""));
    base->Show(ViewType::StoreView);  // the tab stands without its button
    EXPECT_TRUE(OnlyOpen("StoreView"));
    base->Refresh();
    // A button that is not in the scene has no entry, while a button that merely lacks its dot
    // keeps one.
    EXPECT_EQ(user.GetFunType(FunType::ButtonStore), nullptr);
    EXPECT_NE(user.GetFunType(FunType::ButtonItem), nullptr);
    ButtonBarView* bar = base->GetButtonBarView();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->m_RedDotItem.get(), nullptr);
    // Setting a dot that does not exist must pass quietly. The hero dot set right after it shows
    // that the bar still works.
    bar->SetRedDotItem(true);
    bar->SetRedDotHero(true);
    EXPECT_TRUE(Shown(std::string(kBar) + "ButtonHero/RedDot"));
    EXPECT_FALSE(Shown(std::string(kBar) + "ButtonTrainingCamp/RedDot"));
    EXPECT_EQ(TipsControl::Instance->GetTipsDic(ViewType::MapView), nullptr);
    EXPECT_NE(TipsControl::Instance->GetTipsDic(ViewType::Alart), nullptr);
}

TEST_F(MainFrameTest, WindowsComeFromTheirTemplateOnceAndTheBackdropClosesThem) {
    MakeSoundPlayer();
    BuildMain();
    ScratchDir dir("vg-frame");
    std::filesystem::create_directories(dir.path() + "/Prefabs/UIControl");
    // Templates are written for these two windows and no others. Each carries a probe, so hiding
    // and showing a window leaves a trace in the log.
    for (const char* w : {"MapView", "ChestView"})
        std::ofstream(dir.path() + "/Prefabs/UIControl/" + w + ".json")
            << R"({ "name": ")" << w
            << R"(", "components": [ { "type": "RectTransform" }, { "type": "ActivationProbe" } ] })";
    // The root moves to the scratch directory only after BuildMain, so the frame is built from the
    // real resources and just the pop-up templates come from here.
    platform::Resources::root = dir.path();
    UIControl* ui = UIControl::Instance;
    ASSERT_NE(ui, nullptr);
    GameObject* root = ui->gameObject();

    ui->ShowView(ViewType::MapView);
    GameObject* map = Find("PopupCanvas/UIControl/MapView(Clone)");
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->activeSelf());
    EXPECT_TRUE(Shown("PopupCanvas/UIControl/ButtonBG"));
    EXPECT_EQ(ui->GetView(ViewType::MapView), map);
    EXPECT_EQ(ActivationProbe::log, std::vector<std::string>{"MapView(Clone) on"});
    // Again: the same window, taken down and put up, so it fills anew.
    ui->ShowView(ViewType::MapView);
    // The two children are the backdrop and the single copy of the window. A second copy would
    // make it three.
    EXPECT_EQ(root->childCount(), 2);
    EXPECT_EQ(ActivationProbe::log,
              (std::vector<std::string>{"MapView(Clone) on", "MapView(Clone) off", "MapView(Clone) on"}));
    ui->ShowView(ViewType::ChestView);
    // The earlier window is hidden and kept, not destroyed. Together with the backdrop and the new
    // window that gives the three children counted below.
    EXPECT_FALSE(map->activeSelf());
    GameObject* chest = Find("PopupCanvas/UIControl/ChestView(Clone)");
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->activeSelf());
    // Neither a child nor a template: what is open stays open.
    ui->ShowView(ViewType::BonusView);
    EXPECT_TRUE(chest->activeSelf());
    EXPECT_TRUE(Shown("PopupCanvas/UIControl/ButtonBG"));
    EXPECT_EQ(root->childCount(), 3);
    EXPECT_EQ(ui->GetView(ViewType::BonusView), nullptr);
    // A child of that name serves without a copy.
    platform::Layouts::Build(nlohmann::json{{"name", "AbyssView"}, {"active", false}}, root);
    // The child stands ready but inactive and is switched on under its own name, without the
    // suffix a copy would have.
    ui->ShowView(ViewType::AbyssView);
    EXPECT_TRUE(Shown("PopupCanvas/UIControl/AbyssView"));
    EXPECT_FALSE(chest->activeSelf());

    // A dialog of the alert layer is up too; the backdrop tap closes only the window.
    TipsControl* tips = TipsControl::Instance;
    GameObject* confirm = tips->GetTipsDic(ViewType::Confirm);
    confirm->SetActive(true);
    tips->InitButtonBG(confirm);
    // Silence is checked first, so that the one effect counted after the tap is known to come from
    // the tap.
    ASSERT_EQ(EffectsPlaying(), 0);
    // The two layers have separate backdrops. This one belongs to the pop-up windows, so the
    // dialog and its own backdrop must stay up.
    Press("PopupCanvas/UIControl/ButtonBG");
    EXPECT_FALSE(Shown("PopupCanvas/UIControl/AbyssView"));
    EXPECT_FALSE(Shown("PopupCanvas/UIControl/ButtonBG"));
    std::string clip;
    EXPECT_EQ(EffectsPlaying(&clip), 1);
    EXPECT_EQ(clip, "Sounds/DefaultButton");
    EXPECT_TRUE(confirm->activeSelf());
    EXPECT_TRUE(Shown("TipsCanvas/TipsControl/ButtonBG"));
    // The layer's own backdrop closes the layer.
    Press("TipsCanvas/TipsControl/ButtonBG");
    EXPECT_FALSE(confirm->activeSelf());
    EXPECT_FALSE(Shown("TipsCanvas/TipsControl/ButtonBG"));
}

TEST_F(MainFrameTest, ToastsTakeFiveSlotsAndShowAmountIconAndName) {
    BuildMain();
    TipsControl* tips = TipsControl::Instance;
    ASSERT_NE(tips, nullptr);
    const ItemInfo& item = config.m_ItemConfig.GetItemInfos().begin()->second;
    // An item toast needs an entry with a level in the record; without one it keeps the template's
    // texts and does not count down.
    user.m_SData->ItemDatas[item.id].l = 1;
    tips->ShowCurrencyInfo(RewardType::GC, 1234);
    tips->ShowCurrencyInfo(RewardType::C, 1);
    tips->ShowItemInfo(item, 1);
    tips->ShowCurrencyInfo(RewardType::I, 1);
    tips->ShowCurrencyInfo(RewardType::GI, 5);
    tips->ShowCurrencyInfo(RewardType::R, 7);
    std::vector<GameObject*> toasts = Toasts();
    ASSERT_EQ(toasts.size(), 6u);
    // Slots go down in steps of 50 and wrap after five, so the sixth toast is back at 0. Item
    // toasts use the same counter: the item shown third takes -100.
    const float slots[] = {0, -50, -100, -150, -200, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(toasts[i]->Find("View")->transform()->localPosition.y, slots[i]) << i;
        EXPECT_TRUE(toasts[i]->activeSelf());
        EXPECT_EQ(Label(toasts[i], "View/Buttons/Button/Text"), "确认 3s");
    }
    EXPECT_EQ(toasts[2]->name, "ItemInfo(Clone)");
    // The amount passes through the number formatting, which turns 1234 into 1.23K.
    EXPECT_EQ(Label(toasts[0], "View/Desc"), "获得数量 1.23K个");
    EXPECT_EQ(Label(toasts[0], "View/Name"), "金币");
    auto* icon = toasts[0]->Find("View/Item/Icon")->GetComponent<platform::Image>();
    ASSERT_NE(icon->sprite, nullptr);
    EXPECT_EQ(icon->sprite->name, "Art/Common/GC");
    EXPECT_EQ(Label(toasts[1], "View/Name"), "宝箱");
    // A reward type without a name gives an empty text but still gets its toast and its slot.
    EXPECT_EQ(Label(toasts[3], "View/Name"), "");
    EXPECT_EQ(Label(toasts[4], "View/Name"), "金砖");
    EXPECT_EQ(Label(toasts[5], "View/Name"), "红宝石");
    // The templates stay hidden.
    EXPECT_FALSE(tips->GetTipsDic(ViewType::CurrencyInfo)->activeSelf());
    EXPECT_FALSE(tips->GetTipsDic(ViewType::ItemInfo)->activeSelf());

    // No amount, no toast.
    for (double v : {0.0, -5.0, std::nan(""), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()})
        tips->ShowCurrencyInfo(RewardType::GC, v);
    EXPECT_EQ(Toasts().size(), 6u);
    // The counter wraps at five: six toasts leave it at 1. The refused calls did not advance it,
    // so they leave no gap in the slots.
    EXPECT_EQ(tips->m_CurrencyCount, 1);
}

TEST_F(MainFrameTest, ToastCountsDownOrGoesWhenTapped) {
    MakeSoundPlayer();
    BuildMain();
    TipsControl* tips = TipsControl::Instance;
    tips->ShowCurrencyInfo(RewardType::P, 3);
    // The handle turns false when the toast is destroyed, so it can be asked after the object is
    // gone.
    platform::Handle<GameObject> toast(Toasts().at(0));
    EXPECT_EQ(Label(toast.get(), "View/Name"), "珍珠");
    // Waits end on the first frame past them, so each second takes a frame more at most.
    Seconds(1.05);
    EXPECT_EQ(Label(toast.get(), "View/Buttons/Button/Text"), "确认 2s");
    Seconds(1.05);
    EXPECT_EQ(Label(toast.get(), "View/Buttons/Button/Text"), "确认 1s");
    // About 2.95 s have passed by now, so the toast must still exist; 0.2 s more takes it past its
    // three seconds.
    Seconds(0.85);
    ASSERT_TRUE(toast);
    Seconds(0.2);
    EXPECT_FALSE(toast);

    // A tap at 1.5 s removes it that frame with the button sound; nothing resumes after.
    tips->ShowCurrencyInfo(RewardType::GC, 10);
    // The first toast is gone, so index 0 is the new one.
    toast = Toasts().at(0);
    Seconds(1.5);
    ASSERT_EQ(EffectsPlaying(), 0);
    toast->Find("View/Buttons/Button")->GetComponent<platform::Button>()->OnPointerClick();
    std::string clip;
    EXPECT_EQ(EffectsPlaying(&clip), 1);
    EXPECT_EQ(clip, "Sounds/DefaultButton");
    Tick();
    EXPECT_FALSE(toast);
    // Three more seconds run past the point where the count-down would have ended, to show that it
    // does not act on the removed toast.
    Seconds(3);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(MainFrameTest, ItemToastShowsTheLevelsGained) {
    BuildMain();
    TipsControl* tips = TipsControl::Instance;
    const ItemInfo& item = config.m_ItemConfig.GetItemInfos().begin()->second;
    struct Case {
        int level, gained;
        const char* shown;
    };
    // The level in the record already includes the gain, so the text starts from level minus
    // gained: 4 and 1 give Lv.3+1. The start does not go below zero: 1 and 2 would give -1 and
    // show Lv.0+2.
    for (const Case& c : {Case{4, 1, "Lv.3+1"}, Case{1, 2, "Lv.0+2"}}) {
        user.m_SData->ItemDatas[item.id].l = c.level;
        tips->ShowItemInfo(item, c.gained);
        // The newest copy is last among the children, and toasts of earlier rounds are still up,
        // so the last one is taken.
        GameObject* t = Toasts().back();
        EXPECT_EQ(Label(t, "View/Item/Lv/Text"), c.shown);
        EXPECT_EQ(Label(t, "View/Name"), item.GetName());
        EXPECT_EQ(Label(t, "View/Desc"),
                  item.GetDesc2(config.m_ItemLevelConfig.GetItemLevel(item.id, c.level)));
        // Without this check, two empty texts would pass the comparison above.
        EXPECT_NE(Label(t, "View/Desc"), "");
        EXPECT_EQ(Label(t, "View/Buttons/Button/Text"), "确认 3s");
    }
    // A level without a row leaves the effect text empty.
    user.m_SData->ItemDatas[item.id].l = 100000;
    tips->ShowItemInfo(item, 1);
    EXPECT_EQ(Label(Toasts().back(), "View/Desc"), "");
    // All toasts so far have a count-down of three seconds and are gone after this, so index 0
    // below is the toast without an entry.
    Seconds(3.5);
    EXPECT_TRUE(Toasts().empty());

    // No entry: the template's texts, no count-down; it waits for a tap.
    user.m_SData->ItemDatas.erase(item.id);
    tips->ShowItemInfo(item, 1);
    platform::Handle<GameObject> t(Toasts().at(0));
    GameObject* tpl = tips->GetTipsDic(ViewType::ItemInfo);
    // Comparing with the hidden template shows that the copy was left unfilled, without fixing the
    // template's wording in the test.
    for (const char* p : {"View/Name", "View/Desc", "View/Item/Lv/Text", "View/Buttons/Button/Text"})
        EXPECT_EQ(Label(t.get(), p), Label(tpl, p)) << p;
    // Well past the usual three seconds the toast is still there, so a tap is its only way out.
    Seconds(5.5);
    ASSERT_TRUE(t);
    t->Find("View/Buttons/Button")->GetComponent<platform::Button>()->OnPointerClick();
    Tick();
    EXPECT_FALSE(t);
}

TEST_F(MainFrameTest, AlertsStackInFrontAndEachGoesOnItsOwnTime) {
    MakeSoundPlayer();
    BuildMain();
    TipsControl* tips = TipsControl::Instance;
    // An alert accepts either a text type, which is looked up, or a finished text as in the second
    // call. The number is its life in seconds.
    tips->ShowAlart(TextType::BText11, 1.5f);
    EXPECT_EQ(EffectsPlaying(), 1);
    Seconds(0.5);
    tips->ShowAlart("层数到达150层，进入新世界开启试炼。", 1.5f);
    std::string clip;
    // Each alert plays its own sound, and the first is still sounding half a second later, which
    // makes two.
    EXPECT_EQ(EffectsPlaying(&clip), 2);
    EXPECT_EQ(clip, "Sounds/Alert");
    std::vector<GameObject*> alerts = Copies("Alart");
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(Label(alerts[0], "Text"), "红宝石不足");
    EXPECT_EQ(Label(alerts[1], "Text"), "层数到达150层，进入新世界开启试炼。");
    // A later sibling is drawn over an earlier one. Both alerts sit at the same position, so this
    // order alone decides which one can be read.
    EXPECT_GT(alerts[1]->GetSiblingIndex(), alerts[0]->GetSiblingIndex());  // in front
    EXPECT_EQ(alerts[0]->transform()->localPosition, alerts[1]->transform()->localPosition);
    EXPECT_TRUE(alerts[0]->activeSelf() && alerts[1]->activeSelf());
    EXPECT_FALSE(tips->GetTipsDic(ViewType::Alart)->activeSelf());
    // Closing the layer leaves them.
    tips->Close();
    EXPECT_EQ(Copies("Alart").size(), 2u);
    // The first alert is now 1.45 s old and the second 0.95 s, so both are still up. After 0.1 s
    // more the first has passed 1.5 s, and the second follows half a second later.
    Seconds(0.95);
    EXPECT_EQ(Copies("Alart").size(), 2u);
    Seconds(0.1);
    ASSERT_EQ(Copies("Alart").size(), 1u);
    EXPECT_EQ(Label(Copies("Alart")[0], "Text"), "层数到达150层，进入新世界开启试炼。");
    Seconds(0.5);
    EXPECT_TRUE(Copies("Alart").empty());
}
