#include "View/BuildingView.h"

#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(BuildingView);

void BuildingView::Start() { StartTab([this] { OnClose(); }); }

void BuildingView::Show(bool active) { SetShown(active); }

void BuildingView::OnClose() { CloseTab(FunType::ButtonBuilding); }

bool BuildingView::Refresh() { return IsShown(); }
