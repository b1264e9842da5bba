#include "View/RightBarView.h"

#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(RightBarView);

void RightBarView::SetItem(int) {}
void RightBarView::Refresh() {}
void RightBarView::OnButton(int) {}
void RightBarView::OnButtonUp() {}
void RightBarView::ButtonDown() {}
