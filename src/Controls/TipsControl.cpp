#include "Controls/TipsControl.h"

void TipsControl::ShowAlartText(const std::string& text, float) { s_Alerts.push_back(text); }
void TipsControl::ShowNewMap() {}
void TipsControl::ShowOfflineRewards() {}
