#include "View/TopBarView.h"

#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(TopBarView);

void TopBarView::RefreshGoldenCoin(double) {}
void TopBarView::RefreshRuby() {}
void TopBarView::RefreshGoldenIngot() {}
void TopBarView::RefreshWarrior() {}
void TopBarView::RefreshSoldier() {}
void TopBarView::RefreshCall() {}
void TopBarView::RefreshMaxLayer() {}
void TopBarView::RefreshSeal() {}
void TopBarView::RefreshGridText() {}
void TopBarView::ShowNoviceText(TaskType, bool) {}
void TopBarView::CloseNoviceText() {}
