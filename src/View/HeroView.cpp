/*
 * Builds the hero rows, sells levels and runs the auto-summon. Setup makes one HeroItem per usable
 * hero and stores it by id in m_Heros, with its skill icons in m_HeroSkills; SetDatas then writes
 * the current state into those rows. CheckHero works on its own from Update, whether the tab is
 * shown or not, and advances the summon timers kept in the hero data. Purchases, switches and
 * timers all act on the HeroData entries of UserControl, so the rows are only a picture of them
 * and must be redrawn after a change.
 */
#include "View/HeroView.h"

#include <cmath>

#include "Common/GameFun.h"
#include "Common/ToolsListener.h"
#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Controls/BaseControl.h"
#include "Controls/DungeonControl.h"
#include "Controls/HomeControl.h"
#include "Controls/LayerControl.h"
#include "Controls/TipsControl.h"
#include "Controls/UserControl.h"
#include "Datas/Def.h"
#include "Items/HeroItem.h"
#include "Managers/CalcManager.h"
#include "Managers/NoviceManager.h"
#include "View/ButtonBarView.h"
#include "View/TopBarView.h"
#include "platform/engine/Layouts.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

VG_REGISTER_COMPONENT(HeroView);

namespace {

// Table id of the hero with a fixed row of his own, a level gate on auto-summon and a different
// choice of who is summoned.
constexpr int kWarrior = 1010000;
constexpr int kAutoFromLevel = 5;  // the warrior summons himself from this level on
// The value of this divine skill is the percent chance that a due summon lands on the deepest
// layer and not at home.
constexpr int kDeepSummonSkill = 2020004;

// This helper and the two below accept null, since a row or panel may lack any of the parts looked
// up by path.
void SetText(platform::Text* t, const std::string& s) {
    if (t) t->text = s;
}

void SetShownObj(platform::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

void SetInteractable(platform::GameObject* o, bool on) {
    if (auto* b = o ? o->GetComponent<platform::Button>() : nullptr) b->interactable = on;
}

platform::Transform* TransformOf(platform::GameObject* root, const char* path) {
    platform::GameObject* o = root ? root->Find(path) : nullptr;
    return o ? o->transform() : nullptr;
}

ButtonBarView* TabBar() {
    return BaseControl::Instance ? BaseControl::Instance->GetButtonBarView() : nullptr;
}

TopBarView* TopBar() { return BaseControl::Instance ? BaseControl::Instance->GetTopBarView() : nullptr; }

void Alert(TextType type) {
    if (TipsControl::Instance) TipsControl::Instance->ShowAlart(type, 1.5f);
}

// Null while there is no dungeon or no home; AddCharacter then does nothing.
platform::GameObject* Home() {
    DungeonControl* d = DungeonControl::Instance;
    return d && d->m_Home ? d->m_Home->gameObject() : nullptr;
}

// The deepest built layer: the last of the tower's layers, but never the "MAX" marker past the
// dungeon's last layer, where a summon would create nothing. With none yet (only the home stands,
// or the slot is reserved before its layer is made) the hero goes home.
platform::GameObject* DeepestOrHome() {
    DungeonControl* d = DungeonControl::Instance;
    if (!d) return nullptr;
    if (!d->m_Layers.empty() && d->m_Layers.rbegin()->second)
        if (LayerControl* deepest = d->GetDeepestLayer()) return deepest->gameObject();
    return Home();
}

void AddCharacter(platform::GameObject* place, int id) {
    if (DungeonControl::Instance && place) DungeonControl::Instance->AddCharacter(place, id);
}

}  // namespace

void HeroView::Start() { Setup(); }

void HeroView::Update() {
    GameConfig* g = GameConfig::Instance;
    // Called each frame, but the work below must run once per timer step: CheckHero adds 1 to the
    // summon timers on each call, so extra calls would speed up the summons.
    if (!g || g->m_CurrentTimer == m_UpdataTimer) return;
    m_UpdataTimer = g->m_CurrentTimer;
    CheckHero();
}

void HeroView::Setup() {
    if (m_Setup) return;
    // Start, Show and SetDatas all call this, in whichever order they come; the flag keeps the
    // rows and handlers from being made twice.
    m_Setup = true;
    StartTab([this] { OnClose(); });
    platform::GameObject* view = m_View.get();
    GameConfig* g = GameConfig::Instance;
    UserControl* u = UserControl::Instance;
    if (!view) return;
    if (platform::GameObject* t = view->Find("Title/Text"))
        if (auto* text = t->GetComponent<platform::Text>()) text->text = Def::lc->GetText(TextType::BText9);
    ToolsListener::OnClickAddListener(
        TransformOf(view, "Button"), [this] { ButtonHot(); }, AudioClipType::DefaultButton);
    ToolsListener::OnClickAddListener(
        TransformOf(view, "ButtonRest"), [this] { ButtonRest(); }, AudioClipType::DefaultButton);
    ToolsListener::OnClickAddListener(
        TransformOf(view, "Buttons/ButtonUp"), [this] { ButtonUp(); }, AudioClipType::DefaultButton);
    ToolsListener::OnClickAddListener(
        TransformOf(view, "Buttons/ButtonDown"), [this] { ButtonDown(); }, AudioClipType::DefaultButton);
    m_Content = view->Find("Scroll View/Viewport/Content");
    m_Item = view->Find("Scroll View/Viewport/Content/Item");
    platform::GameObject* scroll = view->Find("Scroll View");
    m_ScrollRect = scroll ? scroll->GetComponent<platform::ScrollRect>() : nullptr;
    platform::GameObject* hot = view->Find("Button/Text");
    m_Text_Hot = hot ? hot->GetComponent<platform::Text>() : nullptr;
    SavedData* d = u ? u->GetSData() : nullptr;
    if (d) SetText(m_Text_Hot.get(), GameFun::GetHotNum(d->SHHM));
    // The template sits inside the list itself, so it is hidden to keep it from showing as an
    // extra row.
    SetShownObj(m_Item.get(), false);

    m_Heros.clear();
    m_HeroSkills.clear();
    if (!g || !u) return;
    for (const auto& [id, info] : g->m_HeroConfig.GetHeroInfos()) {
        // Hidden units and heroes without user data get no row. The other methods look rows up in
        // m_Heros and must cope with a missing one.
        if (info.unitType == UnitType::Hide || !u->GetHeroDatas(id)) continue;
        platform::GameObject* row = nullptr;
        if (id == kWarrior) {
            // The warrior's row already stands in the view, outside the scrolling list; the others
            // are copies of the template.
            row = view->Find("Hero");
        } else if (m_Item && m_Content) {
            row = platform::Instantiate(m_Item.get(), m_Content.get());
            if (row) row->name = std::to_string(id);
        }
        HeroItem* item = row ? row->GetComponent<HeroItem>() : nullptr;
        if (!item) continue;
        // Rows start hidden, and SetDatas decides which of them to show.
        row->SetActive(false);
        item->Bind();
        m_Heros[id] = item;
        if (item->m_Button)
            ToolsListener::OnClickAddListener(
                item->m_Button->transform(), [this](int v) { OnButtonBuy(v); }, id, AudioClipType::purchase);
        // Both faces of the switch share one handler, which flips the stored value, so it does not
        // matter which of them was tapped.
        for (platform::GameObject* sw : {item->m_ToggleOn.get(), item->m_ToggleOff.get()})
            if (sw)
                ToolsListener::OnClickAddListener(
                    sw->transform(), [this](int v) { OnButtonAuto(v); }, id, AudioClipType::DefaultButton);
        if (item->IconSex)
            item->IconSex->sprite = g->m_IconConfig.GetIconsByKey(info.sex == 1 ? "male" : "female");
        platform::GameObject* tpl = item->SkillGridItem.get();
        SetShownObj(tpl, false);
        auto& icons = m_HeroSkills[id];
        // The icons are copied from a template inside the row, so they are made only while this
        // hero has none.
        if (!icons.empty() || !tpl || !item->SkillGrid) continue;
        for (int skillid : info.skills) {
            platform::GameObject* icon = platform::Instantiate(tpl, item->SkillGrid.get());
            if (!icon) continue;
            icon->name = std::to_string(skillid);
            icon->SetActive(true);
            if (!g->m_SkillConfig.GetSkillInfos(skillid)) continue;
            ToolsListener::OnClickAddListener(
                icon->transform(), [this](int h, int s) { OnSkillLvUp(h, s); }, id, skillid,
                AudioClipType::DefaultButton);
            icons[skillid] = icon;
        }
    }
}

void HeroView::Show(bool active) {
    Setup();
    SetShown(active);
    if (active) SetDatas(false);
}

// A hidden tab can skip the work without loss, because Show fills the rows again when it opens.
bool HeroView::Refresh() {
    if (!IsShown()) return false;
    SetDatas(false);
    return true;
}

// Rewrites each row from the hero data and the calculated attributes. A row is hidden first and
// shown again only after it passes the tests, so one that no longer qualifies disappears by
// itself.
void HeroView::SetDatas(bool flag) {
    Setup();
    GameConfig* g = GameConfig::Instance;
    UserControl* u = UserControl::Instance;
    CalcManager* calc = u ? u->GetCalcManager() : nullptr;
    if (!g || !u || !calc) return;
    using A = AttributeType;
    int n = 1;
    const HeroData* before = nullptr;  // entry of the table row before this one
    for (const auto& [id, info] : g->m_HeroConfig.GetHeroInfos()) {
        const HeroData* data = u->GetHeroDatas(id);
        const HeroData* prev = before;
        // Stored before any of the skips below, so that "previous" means the row before in the
        // table, even if that one is hidden or has no entry.
        before = data;
        if (info.unitType == UnitType::Hide) continue;
        auto it = m_Heros.find(id);
        HeroItem* item = it == m_Heros.end() ? nullptr : it->second.get();
        if (!item) continue;
        platform::GameObject* row = item->gameObject();
        row->SetActive(false);
        if (!data) continue;
        bool owned = data->l > 0;
        // Soldiers are revealed one at a time: an unowned one shows only if the hero before it is
        // owned. With levels 3, 0, 0 in a row, the second is offered for sale and the third stays
        // hidden until the second is bought.
        if (info.unitType == UnitType::Soldier && !owned && !(prev && prev->l > 0)) continue;
        const Attributes* cur = calc->GetHeroAttributes(id);
        const Attributes* next = calc->GetHeroNextAttributes(id);
        if (!cur || !next) continue;

        row->SetActive(true);
        // The bar only displays progress, so it takes no input. It is emptied here, and CheckHero
        // fills it again for heroes whose timer is running.
        if (item->Bar) {
            item->Bar->interactable = false;
            item->Bar->SetValueWithoutNotify(0);
        }
        if (item->IconImage) item->IconImage->sprite = info.spriteImage;
        // Numbers count the shown rows only, so hidden heroes leave no gaps.
        SetText(item->IconIdx.get(), std::to_string(n));
        ++n;
        SetText(item->IconName.get(), info.GetName());
        SetText(item->IconLv.get(), Def::lc->GetText(TextType::LV, data->l));

        platform::GameObject* button = item->m_Button ? item->m_Button->gameObject() : nullptr;
        SetShownObj(button, true);
        SetText(item->m_ButtonText.get(), ToolsManager::NumFormat(cur->GetVal(A::LEVELUP)));
        SetText(item->AttrsHP.get(), ToolsManager::NumFormat(cur->GetVal(A::HP)));
        SetText(item->AttrsATK.get(), ToolsManager::NumFormat(cur->GetVal(A::ATK)));
        SetText(item->AttrsMSPEED.get(), ToolsManager::NumFormat(cur->GetVal(A::MSPEED)));
        const std::string interval = ToolsManager::NumFormat(cur->GetVal(A::ASPEED));
        SetText(item->ASPEED.get(), Def::lc->GetText(TextType::BText66, interval));
        platform::GameObject* on = item->m_ToggleOn.get();
        platform::GameObject* off = item->m_ToggleOff.get();
        SetInteractable(on, true);
        SetInteractable(off, true);

        // Before the purchase the switch reads as off and cannot be used, while the second pair of
        // values previews what the next level would give.
        if (!owned) {
            SetShownObj(off, true);
            SetShownObj(on, false);
            SetInteractable(on, false);
            SetInteractable(off, false);
            SetText(item->AttrsHP2.get(), ToolsManager::NumFormat(next->GetVal(A::HP)));
            SetText(item->AttrsATK2.get(), ToolsManager::NumFormat(next->GetVal(A::ATK)));
        } else {
            // Any value but 0 summons (CheckHero), so any value but 0 reads as on.
            SetShownObj(on, data->a != 0);
            SetShownObj(off, data->a == 0);
            // At the top level there is nothing left to buy: the button goes and the preview reads
            // 0.
            if (data->l < g->m_HeroLevelConfig.GetMaxLevel(id)) {
                SetText(item->AttrsHP2.get(), ToolsManager::NumFormat(next->GetVal(A::HP)));
                SetText(item->AttrsATK2.get(), ToolsManager::NumFormat(next->GetVal(A::ATK)));
            } else {
                SetShownObj(button, false);
                SetText(item->AttrsHP2.get(), "0");
                SetText(item->AttrsATK2.get(), "0");
            }
        }
        // Must come after the general switch handling, which it overrides. Below level 5 the
        // warrior's switch is forced off and locked whatever is stored, matching the gate in
        // CheckHero; at level 4 he is locked, at level 5 the stored value counts.
        if (id == kWarrior) {
            if (data->l < kAutoFromLevel) {
                SetShownObj(off, true);
                SetShownObj(on, false);
                SetInteractable(on, false);
                SetInteractable(off, false);
                SetText(item->ASPEED.get(), Def::lc->GetText(TextType::BText1));
            } else {
                SetText(item->ASPEED.get(), Def::lc->GetText(TextType::BText62, interval));
            }
        }

        auto icons = m_HeroSkills.find(id);
        if (icons == m_HeroSkills.end()) continue;
        for (const auto& [skillid, level] : data->s) {
            auto ic = icons->second.find(skillid);
            platform::GameObject* icon = ic == icons->second.end() ? nullptr : ic->second.get();
            // Skills in the hero's data that have no icon are skipped; Setup makes icons only from
            // the skills listed in the hero table.
            if (!icon) continue;
            const SkillInfo* skill = g->m_SkillConfig.GetSkillInfos(skillid);
            if (platform::GameObject* img = icon->Find("Icon"))
                if (auto* image = img->GetComponent<platform::Image>(); image && skill)
                    image->sprite = skill->sprite;
            if (platform::GameObject* lv = icon->Find("Lv/Text"))
                SetText(lv->GetComponent<platform::Text>(), Def::lc->GetText(TextType::LV, level));
        }
    }
    if (flag) StartCoroutine(ScrollToBottomLater());
}

platform::Routine HeroView::ScrollToBottomLater() {
    // The wait gives the list time to take in a row that SetDatas has just switched on, so that
    // the bottom reached is the new one.
    co_await platform::Wait(0.1f);
    ButtonDown();
}

void HeroView::CheckHero() {
    // Cleared first and raised again below if a purchase is possible, so the dot goes out once the
    // coins have been spent.
    if (ButtonBarView* bar = TabBar()) bar->SetRedDotHero(false);
    GameConfig* g = GameConfig::Instance;
    UserControl* u = UserControl::Instance;
    CalcManager* calc = u ? u->GetCalcManager() : nullptr;
    if (!g || !u || !calc) return;
    using A = AttributeType;
    const double coins = u->GetGoldenCoin();
    for (const auto& [id, info] : g->m_HeroConfig.GetHeroInfos()) {
        if (info.unitType == UnitType::Hide) continue;
        HeroData* data = u->GetHeroDatas(id);
        const Attributes* cur = calc->GetHeroAttributes(id);
        if (!data || !cur) continue;
        auto it = m_Heros.find(id);
        HeroItem* item = it == m_Heros.end() ? nullptr : it->second.get();
        const double price = cur->GetVal(A::LEVELUP);
        // A price equal to the coins in hand is enough.
        if (item && item->m_Button) item->m_Button->interactable = price <= coins;
        // An unowned hero can only light the dot; it has no timer to run. Level-ups of owned
        // heroes do not light it.
        if (data->l <= 0) {
            if (price <= coins)
                if (ButtonBarView* bar = TabBar()) bar->SetRedDotHero(true);
            continue;
        }
        // A hero switched off keeps its timer as it stands, so switching it on again resumes the
        // count and does not restart it.
        if (data->a == 0 || (id == kWarrior && data->l < kAutoFromLevel)) continue;
        const double interval = cur->GetVal(A::ASPEED);
        // Also guards the division below.
        if (interval <= 0) continue;
        if (item && item->Bar) item->Bar->SetValueWithoutNotify(static_cast<float>(data->t / interval));
        // The timer counts up to the interval and the summon follows on the next step. With an
        // interval of 10, ten steps raise it from 0 to 10 and the eleventh summons.
        if (data->t < interval) {
            data->t += 1;
            continue;
        }
        // Reset before any place is looked up, so the turn is used up even when there is no home
        // to put the hero in.
        data->t = 0;
        const double d = calc->GetDivineSkillValue(kDeepSummonSkill);
        // A value of 1 or less never triggers. Above that it works as a percentage: 20 sends about
        // one summon in five to the deepest layer.
        if (d > 1 && d >= ToolsManager::GetRandom(0.0f, 100.0f)) {
            AddCharacter(DeepestOrHome(), id);
            return;
        }
        const float r = ToolsManager::GetRandom(0.0f, 100.0f);
        int who = id;
        // The warrior's turn brings whichever character GetAutoMan names. A soldier instead has a
        // percent chance, from EP32, of a second copy beside the regular one.
        if (id == kWarrior)
            who = u->GetAutoMan();
        else if (calc->GetItemValue(EffectType::EP32) >= r)
            AddCharacter(Home(), id);
        AddCharacter(Home(), who);
        // A soldier's next summon comes early: its timer restarts at 30 % of the interval.
        const float early = ToolsManager::GetRandom(0.0f, 1.0f);
        if (id != kWarrior && calc->GetItemValue(EffectType::EP33) >= early)
            data->t = static_cast<float>(std::trunc(0.3 * interval));
    }
}

// Buys up to SHHM levels in one tap, paying for each separately, and stops early at the top level,
// when the coins run out or at a round level. Whatever was bought before the stop is kept. The
// screen and the calculated values are updated once at the end, not after each level.
void HeroView::OnButtonBuy(int id) {
    GameConfig* g = GameConfig::Instance;
    UserControl* u = UserControl::Instance;
    CalcManager* calc = u ? u->GetCalcManager() : nullptr;
    SavedData* sd = u ? u->GetSData() : nullptr;
    if (!g || !calc || !sd) return;
    HeroData* data = u->GetHeroDatas(id);
    const HeroInfo* info = g->m_HeroConfig.GetHeroInfos(id);
    if (!data || !info || info->unitType == UnitType::Hide) return;
    const int max = g->m_HeroLevelConfig.GetMaxLevel(id);
    const int hot = sd->SHHM;
    bool first = false;
    // Holds first by reference, so it sees the value set later in the loop. After a first purchase
    // SetDatas also scrolls down, where the next soldier may have appeared.
    auto done = [&] {
        if (TopBarView* top = TopBar()) top->RefreshGoldenCoin();
        u->CalcStartCoroutine(CalcType::HeroUpgrade, 0);
        SetDatas(first);
    };
    int k = 0;
    while (k < hot) {
        if (data->l >= max) {
            Alert(TextType::BText83);
            break;
        }
        // The price is worked out anew from the level reached so far, as it can differ from step
        // to step within a batch.
        if (!u->ReduceGoldenCoin2(calc->CalcHeroLeveUpCoin(id, data->l))) {
            // Running out partway stays silent, because the tap did buy something.
            if (k == 0) Alert(TextType::BText27);
            break;
        }
        if (NoviceManager* nm = u->GetNoviceManager())
            for (TaskType step : {TaskType::S2, TaskType::S3, TaskType::S4, TaskType::S5, TaskType::S11})
                nm->SetNovice(step, id, 1);
        data->SetLv(id, 1);
        // A newly bought hero starts with auto-summon switched on.
        if (data->l == 1) {
            data->a = 1;
            first = true;
        }
        // Batches end on multiples of their size, so later taps go from one round level to the
        // next. With a size of 10 at level 7, the first tap buys three levels and stops at 10, and
        // the next goes on to 20. Sizes from MaxLv up skip this and run until the coins or the
        // levels end.
        if (hot > 1 && hot < GameFun::MaxLv && data->l % hot == 0) {
            done();
            return;
        }
        ++k;
    }
    // Nothing bought means nothing to recalculate or redraw.
    if (k > 0) done();
}

void HeroView::OnButtonAuto(int id) {
    GameConfig* g = GameConfig::Instance;
    UserControl* u = UserControl::Instance;
    if (!g || !u) return;
    HeroData* data = u->GetHeroDatas(id);
    const HeroInfo* info = g->m_HeroConfig.GetHeroInfos(id);
    if (!data || !info || info->unitType == UnitType::Hide || data->l <= 0) return;
    // Any value other than 0 counts as on, as it does in CheckHero, and is switched to 0.
    data->a = data->a == 0 ? 1 : 0;
    auto it = m_Heros.find(id);
    // Only the two faces of the switch change, so they are set directly without refilling all
    // rows.
    if (HeroItem* item = it == m_Heros.end() ? nullptr : it->second.get()) {
        SetShownObj(item->m_ToggleOn.get(), data->a == 1);
        SetShownObj(item->m_ToggleOff.get(), data->a == 0);
    }
}

void HeroView::OnSkillLvUp(int heroid, int skillid) {
    if (TipsControl::Instance) TipsControl::Instance->ShowSkillLvUp(heroid, skillid);
}

// The batch size lives in the saved data, where OnButtonBuy reads it on the next tap; the caption
// here only shows it.
void HeroView::ButtonHot() {
    SavedData* sd = UserControl::Instance ? UserControl::Instance->GetSData() : nullptr;
    if (!sd) return;
    sd->SHHM = GameFun::Hot(sd->SHHM);
    SetText(m_Text_Hot.get(), GameFun::GetHotNum(sd->SHHM));
}

// Switches off auto-summon for all heroes, then redraws so the switches follow.
void HeroView::ButtonRest() {
    GameConfig* g = GameConfig::Instance;
    UserControl* u = UserControl::Instance;
    if (!g || !u) return;
    // A hero without an entry is passed over; the others are still switched off.
    for (const auto& [id, info] : g->m_HeroConfig.GetHeroInfos())
        if (HeroData* data = u->GetHeroDatas(id)) data->a = 0;
    SetDatas(false);
}

void HeroView::ButtonUp() {
    // Position 1 is the top of the list and 0 the bottom.
    if (m_ScrollRect) m_ScrollRect->SetVerticalNormalizedPosition(1);
}

void HeroView::ButtonDown() {
    if (m_ScrollRect) m_ScrollRect->SetVerticalNormalizedPosition(0);
}

void HeroView::OnClose() { CloseTab(FunType::ButtonHero); }
