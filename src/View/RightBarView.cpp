/*
 * Runs five timed skills through two saved moments per skill: t2, when the active time ends, and
 * t, when the cool-down ends. OnButton sets both; Refresh, called when the shared timer changes,
 * compares them with the current time and draws the badges. m_Running remembers which skills are
 * active, so that an end leads to one recalculation. Start must fill m_Dic before SetItem or
 * Refresh can find a button.
 */
#include "View/RightBarView.h"

#include <string>

#include "Common/ToolsListener.h"
#include "Configs/GameConfig.h"
#include "Controls/DungeonControl.h"
#include "Controls/RotationControl.h"
#include "Controls/TipsControl.h"
#include "Controls/UserControl.h"
#include "Datas/Def.h"
#include "Managers/CalcManager.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

VG_REGISTER_COMPONENT(RightBarView);

namespace {

constexpr int kFirstSkill = 2020001;
constexpr int kLastSkill = 2020005;

void RecalcLater() {
    if (UserControl::Instance) UserControl::Instance->CalcStartCoroutine(CalcType::DivineSkill, 0.1f);
}

// An item bonus in whole seconds, toward zero.
int64_t Seconds(EffectType type) {
    CalcManager* c = UserControl::Instance ? UserControl::Instance->GetCalcManager() : nullptr;
    return static_cast<int64_t>(c ? c->GetItemValue(type) : CalcManager::EmptyValue(type));
}

// duration names the bonus that lengthens a skill, cooldown the one that shortens its wait, and
// base the seconds from the start, already moved by the duration bonus, to readiness; the first 30
// of them are active.
struct Timing {
    EffectType duration;
    EffectType cooldown;
    int64_t base;
};

}  // namespace

void RightBarView::Start() {
    for (int id = kFirstSkill; id <= kLastSkill; ++id) {
        platform::GameObject* b = gameObject()->Find(std::to_string(id));
        if (!b) continue;
        // Hidden until Refresh sees a level other than 0. The handle goes into m_Dic before
        // SetItem, which looks it up there.
        b->SetActive(false);
        m_Dic[id] = platform::Handle<platform::GameObject>(b);
        ToolsListener::OnClickAddListener(b->transform(), [this](int v) { OnButton(v); }, id, AudioClipType::skill);
        SetItem(id);
    }
    if (platform::GameObject* up = gameObject()->Find("ButtonUp"))
        ToolsListener::OnClickAddListener(up->transform(), [this] { OnButtonUp(); }, AudioClipType::DefaultButton);
    if (platform::GameObject* down = gameObject()->Find("ButtonDown"))
        ToolsListener::OnClickAddListener(down->transform(), [this] { ButtonDown(); }, AudioClipType::DefaultButton);
    // m_Running starts empty, so Refresh does not notice a skill that ended before this bar
    // started; this request covers that case.
    RecalcLater();
}

void RightBarView::Update() {
    // Called each frame, but the bar is redrawn only when m_CurrentTimer has changed.
    if (!GameConfig::Instance || GameConfig::Instance->m_CurrentTimer == m_UpdataTimer) return;
    m_UpdataTimer = GameConfig::Instance->m_CurrentTimer;
    Refresh();
}

void RightBarView::SetItem(int id) {
    const BuildingInfo* info = GameConfig::Instance ? GameConfig::Instance->m_BuildingConfig.GetBuildingInfo(id) : nullptr;
    auto it = m_Dic.find(id);
    if (!info || !UserControl::Instance || !UserControl::Instance->GetBuildingDatas(id) || it == m_Dic.end() ||
        !it->second)
        return;
    platform::GameObject* b = it->second.get();
    if (auto* image = b->GetComponent<platform::Image>()) image->sprite = info->sprite;
    if (platform::GameObject* dot = b->Find("RedDot")) dot->SetActive(false);
    if (platform::GameObject* s = b->Find("S")) s->SetActive(false);
}

void RightBarView::Refresh() {
    UserControl* u = UserControl::Instance;
    if (!u || !u->GetSData()) return;
    const int64_t now = u->GetTime();
    for (int id = kFirstSkill; id <= kLastSkill; ++id) {
        const BuildingData* data = u->GetBuildingDatas(id);
        if (!data) continue;
        // A missing button leaves that skill out instead of stopping the bar.
        auto it = m_Dic.find(id);
        platform::GameObject* b = it == m_Dic.end() ? nullptr : it->second.get();
        const int64_t a = data->t2 - now;
        // The end asks once, whichever second after it a refresh first sees: a long frame may skip
        // the second at which a is -1, and the bonus would stay in the hero attributes.
        bool& running = m_Running[id];
        if (a >= 0) {
            running = true;
        } else if (running) {
            running = false;
            RecalcLater();
        }
        // The running check above comes first, so the end of a skill is noticed even when its
        // button is missing or its level is 0.
        if (!b) continue;
        if (data->l == 0) {
            b->SetActive(false);
            continue;
        }
        b->SetActive(true);
        if (platform::GameObject* t = b->Find("Text"))
            if (auto* text = t->GetComponent<platform::Text>()) text->text = Def::lc->GetText(TextType::LV, data->l);
        platform::GameObject* s = b->Find("S");
        if (!s) continue;
        s->SetActive(false);
        platform::Text* timer = nullptr;
        if (platform::GameObject* t = s->Find("Timer")) timer = t->GetComponent<platform::Text>();
        if (a > 0) {
            s->SetActive(true);
            if (timer) timer->text = Def::lc->GetText(TextType::MeiMiao2, std::to_string(a));
        } else if (a == -1) {
            // The badge stays hidden for the second the skill ended.
        } else if (data->t - now > 0) {
            s->SetActive(true);
            if (timer) timer->text = Def::lc->GetText(TextType::MeiMiao1, std::to_string(data->t - now));
        }
    }
}

void RightBarView::OnButton(int id) {
    UserControl* u = UserControl::Instance;
    GameConfig* g = GameConfig::Instance;
    BuildingData* data = u && u->GetSData() ? u->GetBuildingDatas(id) : nullptr;
    if (!g || !data || !g->m_BuildingConfig.GetBuildingInfo(id)) return;
    const int64_t now = u->GetTime();
    // Asked before the cool-down because t normally lies after t2: during the active time both
    // moments are still ahead, and the cool-down alert would show instead of this one.
    if (data->t2 - now > 0) {
        if (TipsControl::Instance) TipsControl::Instance->ShowAlart(TextType::BText106, 1.5f);
        return;
    }
    if (data->t - now > 0) {
        if (TipsControl::Instance) TipsControl::Instance->ShowAlart(TextType::BText107, 1.5f);
        return;
    }
    static const tsl::ordered_map<int, Timing> timings = {
        {2020001, {EffectType::EV2, EffectType::EV3, 630}},
        {2020002, {EffectType::EV4, EffectType::EV5, 630}},
        {2020003, {EffectType::EV6, EffectType::EV7, 930}},
        {2020004, {EffectType::EV8, EffectType::EV9, 1830}},
    };
    if (auto it = timings.find(id); it != timings.end()) {
        // With now = 1000, a duration bonus of 10 and a cool-down bonus of 60, skill 2020001 gets
        // start = 1010, t2 = 1040 and t = 1010 + 630 - 60 = 1580: 40 s active, then 540 s of
        // waiting.
        const int64_t start = now + Seconds(it->second.duration);
        data->t = start + it->second.base - Seconds(it->second.cooldown);
        data->t2 = start + 30;
        // Set here as well as in Refresh, so the end is noticed even if no refresh falls within
        // the active time.
        m_Running[id] = true;
    } else if (id == 2020005) {
        const BuildingLevelInfo* row = g->m_BuildingLevelConfig.GetBuildingLevel(id, data->l);
        // Leaving here or at the check of n below changes no timer, so such a press costs no
        // cool-down.
        if (!row) return;
        CalcManager* c = u->GetCalcManager();
        const double n = (c ? c->GetItemValue(EffectType::EV10) : 0) + row->val;
        if (!(n > 0)) return;
        // One summon each 0.05 s: the active period lasts as long as the burst.
        const int64_t d = static_cast<int64_t>(n * 0.05);
        data->t = now + d - Seconds(EffectType::EV11) + 2700;
        data->t2 = now + d;
        m_Running[id] = true;
        // The cool-down stands even when the dungeon refuses the burst.
        if (DungeonControl::Instance) DungeonControl::Instance->AddWarrior(static_cast<int>(n));
    }
    RecalcLater();
}

// Position 1 is the top of the tower; ButtonDown passes 2 for the bottom.
void RightBarView::OnButtonUp() {
    if (RotationControl::Instance) RotationControl::Instance->SetPos(1);
}

void RightBarView::ButtonDown() {
    if (RotationControl::Instance) RotationControl::Instance->SetPos(2);
}
