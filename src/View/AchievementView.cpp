#include "View/AchievementView.h"

#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(AchievementView);

void AchievementView::Start() { StartTab([this] { OnClose(); }); }

void AchievementView::Show(bool active) { SetShown(active); }

void AchievementView::OnClose() { CloseTab(FunType::ButtonAchievement); }
