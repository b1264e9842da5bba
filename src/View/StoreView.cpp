#include "View/StoreView.h"

#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(StoreView);

void StoreView::Start() { StartTab([this] { OnClose(); }); }

void StoreView::Show(bool active) { SetShown(active); }

void StoreView::OnClose() { CloseTab(FunType::ButtonStore); }

bool StoreView::Refresh() { return IsShown(); }
