#include "View/ItemView.h"

#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(ItemView);

void ItemView::Start() { StartTab([this] { OnClose(); }); }

void ItemView::Show(bool active) { SetShown(active); }

void ItemView::OnClose() { CloseTab(FunType::ButtonItem); }

bool ItemView::Refresh() { return IsShown(); }
