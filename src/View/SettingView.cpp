#include "View/SettingView.h"

#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(SettingView);

void SettingView::Start() { StartTab([this] { OnClose(); }); }

void SettingView::Show(bool active) { SetShown(active); }

void SettingView::OnClose() { CloseTab(FunType::ButtonSetting); }
