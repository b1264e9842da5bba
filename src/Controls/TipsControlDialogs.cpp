// The dialogs of the alert layer: skill level-up, new-world and delete-save confirmations, the
// general confirmation, offline rewards and the new-world report (without effect for now).
#include "Controls/TipsControl.h"

void TipsControl::ShowSkillLvUp(int, int) {}
void TipsControl::ADCallBackSkillLvUp(CallbackType, ADType) {}
void TipsControl::ShowConfirmMap(ADType) {}
void TipsControl::ADCallBackNewWorld(CallbackType, ADType) {}
void TipsControl::ShowPopupDel(_MyDelegateFunCall) {}
void TipsControl::ShowConfirm(_MyDelegateFunCall1) {}
void TipsControl::ShowOfflineRewards() {}
double TipsControl::GetGoldenCoin(int64_t, int64_t) { return 0; }
void TipsControl::ShowNewMap() {}
