#include "View/LiftBarView.h"

#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(LiftBarView);

void LiftBarView::RefreshChest() {}
void LiftBarView::RefreshMap() {}
void LiftBarView::RefreshPositiveEnergy() {}
void LiftBarView::RefreshNewTask() {}
void LiftBarView::OnButtonMap() {}
void LiftBarView::OnButtonChest() {}
void LiftBarView::OnButtonPositiveEnergy() {}
void LiftBarView::OnButtonBonus() {}
void LiftBarView::OnButtonNewTask() {}
void LiftBarView::OnButtonAbyss() {}
