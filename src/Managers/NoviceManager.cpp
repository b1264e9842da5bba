/*
 * Carries each tutorial step from progress through completion to its claimed reward. SetNovice
 * records progress, OnButton pays out, and both end in Check, which picks the step the banner
 * shows. Progress and claims live in UserControl's records and goals in GameConfig's table, so
 * this class keeps no state of its own.
 */
#include "Managers/NoviceManager.h"

#include <cmath>

#include "Configs/GameConfig.h"
#include "Controls/BaseControl.h"
#include "Controls/TipsControl.h"
#include "Controls/UserControl.h"
#include "Datas/TaskData.h"
#include "View/TopBarView.h"

namespace {

// A damaged progress value counts as none, so the step can still move.
double Progress(const TaskData& d) { return std::isfinite(d.v) ? d.v : 0.0; }

const TaskInfo* Row(TaskType step) {
    return GameConfig::Instance ? GameConfig::Instance->m_TaskConfig.GetTaskInfos(step) : nullptr;
}

TopBarView* TopBar() { return BaseControl::Instance ? BaseControl::Instance->GetTopBarView() : nullptr; }

void Alert(const char* text) {
    if (TipsControl::Instance) TipsControl::Instance->ShowAlart(text, 1.5f);
}

}  // namespace

void NoviceManager::SetNovice(TaskType step, int target, double amount) {
    UserControl* u = UserControl::Instance;
    TaskData* d = u ? u->GetNoviceStep(step) : nullptr;
    if (!d || d->S == InfoState::B) return;
    const TaskInfo* row = Row(step);
    if (!row || row->targetid != target) return;
    // Progress stops once the goal is met, though the last addition may overshoot: 4 of 5 plus 3
    // stores 7.
    if (Progress(*d) >= row->value) return;
    // The deepest layer replaces the old value here, so repeated calls do not add up: layer 12
    // reported twice stays 12.
    if (step == TaskType::S8 || step == TaskType::S12)
        d->v = u->GetMaxLayer();
    else
        d->v = Progress(*d) + amount;
    Check();
}

void NoviceManager::Check() {
    UserControl* u = UserControl::Instance;
    if (!u || !GameConfig::Instance) return;
    // The table's order, not the file's: a saved map out of order or with unknown keys
    // must not hold the banner on a step that has no row.
    for (const auto& [step, row] : GameConfig::Instance->m_TaskConfig.GetTaskInfos()) {
        const TaskData* d = u->GetNoviceStep(step);
        // A table step without a saved record is passed over like a claimed one, so it cannot hold
        // the banner.
        if (!d || d->S == InfoState::B) continue;
        ShowStep(step, *d);
        return;
    }
    if (TopBarView* bar = TopBar()) bar->CloseNoviceText();
}

void NoviceManager::ShowStep(TaskType step, const TaskData& data) {
    const TaskInfo* row = Row(step);
    if (!row) return;
    if (TopBarView* bar = TopBar()) bar->ShowNoviceText(step, Progress(data) >= row->value);
}

void NoviceManager::OnButton(TaskType step) {
    UserControl* u = UserControl::Instance;
    TaskData* d = u ? u->GetNoviceStep(step) : nullptr;
    const TaskInfo* row = Row(step);
    if (!d || !row) return;
    if (d->S == InfoState::B) {
        Alert("已经完成任务");
        return;
    }
    if (Progress(*d) < row->value) {
        Alert("未完成任务");
        return;
    }
    // The claim must be marked before Check runs, or the banner would stay on this step; a second
    // press then stops at the first alert and pays nothing.
    d->S = InfoState::B;
    if (step == TaskType::S8) u->AddGoldenIngot2(10, true);
    u->AddRuby2(1, true);
    Check();
}
