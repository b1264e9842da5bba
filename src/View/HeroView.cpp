#include "View/HeroView.h"

#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(HeroView);

void HeroView::Start() { StartTab([this] { OnClose(); }); }

void HeroView::Show(bool active) { SetShown(active); }

void HeroView::OnClose() { CloseTab(FunType::ButtonHero); }

bool HeroView::Refresh() { return IsShown(); }
