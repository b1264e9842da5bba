#include "View/TrainingCampView.h"

#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(TrainingCampView);

void TrainingCampView::Start() { StartTab([this] { OnClose(); }); }

void TrainingCampView::Show(bool active) { SetShown(active); }

void TrainingCampView::OnClose() { CloseTab(FunType::ButtonTrainingCamp); }
