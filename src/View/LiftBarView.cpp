/*
 * Wires the bar's buttons by name, keeps their red dots in step with the player's data and pays
 * the timed trial's floor rewards. Awake must find the buttons and dots before Start and Update
 * switch them. Update handles the bonus, map and trial marks on each tick, whereas in this class
 * only Start refreshes the chest and positive-energy dots. The click handlers open their window
 * through UIControl, and the trial's handler first checks the floor reached and the timer.
 */
#include "View/LiftBarView.h"

#include <string>

#include "Common/ToolsListener.h"
#include "Configs/GameConfig.h"
#include "Controls/TipsControl.h"
#include "Controls/UIControl.h"
#include "Controls/UserControl.h"
#include "Datas/Def.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Text.h"

VG_REGISTER_COMPONENT(LiftBarView);

namespace {

// A dot the layout does not have leaves its handle null and is skipped.
void SetDot(const platform::Handle<platform::GameObject>& dot, bool active) {
    if (dot) dot->SetActive(active);
}

void Show(ViewType type) {
    if (UIControl::Instance) UIControl::Instance->ShowView(type);
}

}  // namespace

void LiftBarView::Awake() {
    platform::GameObject* go = gameObject();
    // The object's name in the layout must equal ToString(type); a button that is not found gets
    // no caption, no listener and no entry in UserControl. The inner click lambda copies the
    // handler because it outlives this call.
    auto button = [this, go](FunType type, TextType caption, void (LiftBarView::*handler)()) {
        platform::GameObject* b = go->Find(ToString(type));
        if (!b) return;
        if (platform::GameObject* t = b->Find("Text"))
            if (auto* text = t->GetComponent<platform::Text>()) text->text = Def::lc->GetText(caption);
        if (UserControl::Instance) UserControl::Instance->SetFunType(type, b);
        ToolsListener::OnClickAddListener(b->transform(), [this, handler] { (this->*handler)(); },
                                          AudioClipType::DefaultButton);
    };
    button(FunType::ButtonMap, TextType::BText63, &LiftBarView::OnButtonMap);
    button(FunType::ButtonChest, TextType::BText10, &LiftBarView::OnButtonChest);
    button(FunType::ButtonPositiveEnergy, TextType::BText52, &LiftBarView::OnButtonPositiveEnergy);
    button(FunType::ButtonBonus, TextType::BText46, &LiftBarView::OnButtonBonus);
    button(FunType::ButtonNewTask, TextType::BText47, &LiftBarView::OnButtonNewTask);
    button(FunType::ButtonAbyss, TextType::BText48, &LiftBarView::OnButtonAbyss);
    m_ButtonMapRedDot = go->Find("ButtonMap/RedDot");
    m_ButtonBonusRedDot = go->Find("ButtonBonus/RedDot");
    m_PositiveEnergyRedDot = go->Find("ButtonPositiveEnergy/RedDot");
    m_ButtonChestRedDot = go->Find("ButtonChest/RedDot");
    m_ButtonNewTaskS = go->Find("ButtonNewTask/S");
    m_ButtonAbyssDot = go->Find("ButtonAbyss/RedDot");
}

void LiftBarView::Start() {
    RefreshChest();
    RefreshMap();
    RefreshPositiveEnergy();
    RefreshNewTask();
}

void LiftBarView::Update() {
    if (!GameConfig::Instance || GameConfig::Instance->m_CurrentTimer == m_UpdataTimer) return;
    m_UpdataTimer = GameConfig::Instance->m_CurrentTimer;
    if (UserControl::Instance) SetDot(m_ButtonBonusRedDot, UserControl::Instance->CheckADDic(ADType::Bonus));
    RefreshMap();
    RefreshNewTask();
}

void LiftBarView::RefreshChest() {
    if (UserControl::Instance) SetDot(m_ButtonChestRedDot, UserControl::Instance->GetChestCount() > 0);
}

void LiftBarView::RefreshMap() {
    if (UserControl::Instance) SetDot(m_ButtonMapRedDot, UserControl::Instance->CheckMapView(false));
}

void LiftBarView::RefreshPositiveEnergy() {
    UserControl* u = UserControl::Instance;
    SavedData* d = u ? u->GetSData() : nullptr;
    if (!d) return;
    const int day = u->GetDay();
    // The dot stays on until both stamps equal the current day: on day 12, SignDay 12 with
    // PaperDay 11 still shows it.
    SetDot(m_PositiveEnergyRedDot, day != d->SignDay || day != d->PaperDay);
}

void LiftBarView::RefreshNewTask() {
    // Hidden first, so that each early return below leaves the marker off.
    SetDot(m_ButtonNewTaskS, false);
    UserControl* u = UserControl::Instance;
    SavedData* d = u ? u->GetSData() : nullptr;
    if (!d || d->NewTaskTimer == 0) return;
    // NewTaskTimer is an end time on the clock of GetTime(), with 0 for no trial. Once r reaches 0
    // the method returns before the payment loop, so floors are paid only while time is left.
    const int64_t r = d->NewTaskTimer - u->GetTime();
    if (r <= 0) return;
    SetDot(m_ButtonNewTaskS, true);
    if (platform::GameObject* t = m_ButtonNewTaskS ? m_ButtonNewTaskS->Find("Timer") : nullptr)
        if (auto* text = t->GetComponent<platform::Text>())
            text->text = Def::lc->GetText(TextType::MeiMiao1, std::to_string(r));
    // The keys of NewTaskInfos are floors, compared with the current MaxLayer: with keys 10, 20
    // and 30 and a MaxLayer of 25, the entries 10 and 20 are paid, each once because of isReward.
    d->NewTaskIsLayer = d->MaxLayer;
    // By position: a reward may touch the record, never this map's shape.
    const size_t n = d->NewTaskInfos.size();
    for (size_t i = 0; i < n && i < d->NewTaskInfos.size(); ++i) {
        auto it = d->NewTaskInfos.begin() + static_cast<std::ptrdiff_t>(i);
        if (it->second.isReward || it->first > d->NewTaskIsLayer) continue;
        // Copied, and the entry is found again by index afterwards, so that no reference or
        // iterator has to survive the ReceiveRewards call.
        const NewTaskInfo info = it->second;
        u->ReceiveRewards(info.rewardType, info.lv, info.num, ADType::Empty, false);
        (d->NewTaskInfos.begin() + static_cast<std::ptrdiff_t>(i)).value().isReward = true;
        // Goes by position alone: with three entries, paying the one at i = 2 raises NewTaskNum.
        if (i + 1 == d->NewTaskInfos.size()) ++d->NewTaskNum;
    }
}

void LiftBarView::OnButtonMap() { Show(ViewType::MapView); }
void LiftBarView::OnButtonChest() { Show(ViewType::ChestView); }
void LiftBarView::OnButtonPositiveEnergy() { Show(ViewType::PositiveEnergyView); }
void LiftBarView::OnButtonBonus() { Show(ViewType::BonusView); }
void LiftBarView::OnButtonAbyss() { Show(ViewType::AbyssView); }

void LiftBarView::OnButtonNewTask() {
    UserControl* u = UserControl::Instance;
    SavedData* d = u ? u->GetSData() : nullptr;
    const int need = GameConfig::Instance ? GameConfig::Instance->m_NewTaskLayerNum : 150;
    // A missing record, too low a floor and a timer of 0 all lead to the alert below. A trial that
    // has run out but keeps a non-zero timer still opens the window.
    if (d && u->GetHistoryMaxLayer() >= need && d->NewTaskTimer != 0) {
        Show(ViewType::NewTaskView);
        return;
    }
    if (TipsControl::Instance)
        TipsControl::Instance->ShowAlart("层数到达" + std::to_string(need) + "层，进入新世界开启试炼。", 1.5f);
}
