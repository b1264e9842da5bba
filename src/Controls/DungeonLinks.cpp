/*
 * Gives the dungeon code one place to reach the save, the calculations, tips, sound, novice steps
 * and the top bar. The functions hold no state: each call looks up the current Instance again and,
 * when a link in the chain is absent, does nothing or returns a neutral value.
 */
#include "Controls/DungeonLinks.h"

#include "Controls/AudioSourceControl.h"
#include "Controls/BaseControl.h"
#include "Controls/TipsControl.h"
#include "Controls/UserControl.h"
#include "Datas/Attributes.h"
#include "Datas/Unit.h"
#include "Managers/CalcManager.h"
#include "Managers/NoviceManager.h"
#include "Managers/TCManager.h"
#include "View/TopBarView.h"

namespace DungeonLinks {

namespace {
// Both UserControl and its save must exist for a non-null result, so callers that test Data can
// use UserControl::Instance without a second check.
SavedData* Data() { return UserControl::Instance ? UserControl::Instance->GetSData() : nullptr; }
CalcManager* Calc() { return UserControl::Instance ? UserControl::Instance->GetCalcManager() : nullptr; }
TopBarView* TopBar() { return BaseControl::Instance ? BaseControl::Instance->GetTopBarView() : nullptr; }
}  // namespace

// Without a save the record is 0, and DungeonControl::Start then builds no layers.
int MaxLayer() { return Data() ? Data()->MaxLayer : 0; }

void AddMaxLayer(int val) {
    if (Data()) UserControl::Instance->AddMaxLayer(val);
}

void GetDropItem(int layerNum, std::vector<int>& list) {
    // Emptied even without a save, so entries from an earlier call do not linger.
    list.clear();
    if (Data()) UserControl::Instance->GetDropItem(layerNum, list);
}

bool GetLayerChest(int layerNum) { return Data() && UserControl::Instance->GetLayerChest(layerNum); }

void SetLayerChest(int layerNum) {
    if (Data()) UserControl::Instance->SetLayerChest(layerNum);
}

void AddChest(int itemId) {
    if (Data()) UserControl::Instance->AddChest(itemId, false);
}

int GetBraveMan() { return Data() ? UserControl::Instance->GetBraveMan() : 0; }

double GetDropCoins(const Unit& unit) { return Data() ? UserControl::Instance->GetDropCoins(unit) : 0; }

// The fallback comes from EmptyValue for the type and is not a fixed 0.
double GetItemValue(EffectType type) { return Calc() ? Calc()->GetItemValue(type) : CalcManager::EmptyValue(type); }

// A null result makes AddCharacter refuse the summon.
Attributes* GetHeroAttributes(int heroid) { return Calc() ? Calc()->GetHeroAttributes(heroid) : nullptr; }

bool OwnsHero(int heroid) { return Data() && UserControl::Instance->GetHeroDatas(heroid); }

// A cap of 0 makes AddCharacter refuse warriors, as the soldier cap does for soldiers.
int GetMaxWarrior() { return Data() ? UserControl::Instance->GetMaxWarrior() : 0; }

int GetMaxSoldier() { return Data() ? UserControl::Instance->GetMaxSoldier() : 0; }

void ShowAlert(const std::string& text, float seconds) {
    if (TipsControl::Instance) TipsControl::Instance->ShowAlart(text, seconds);
}

void PlaySound(AudioClipType type) {
    if (AudioSourceControl::Instance) AudioSourceControl::Instance->Play(type);
}

void SetNovice(TaskType step, int target, double amount) {
    if (UserControl::Instance && UserControl::Instance->GetNoviceManager())
        UserControl::Instance->GetNoviceManager()->SetNovice(step, target, amount);
}

void TCEnterLayer(int layerNum) {
    if (TCManager* tc = UserControl::Instance ? UserControl::Instance->GetTCManager() : nullptr)
        tc->EnterLayer(layerNum);
}

void CheckBuff(int campId) {
    TCManager* tc = UserControl::Instance ? UserControl::Instance->GetTCManager() : nullptr;
    // A camp unknown to the manager is passed over, as is a missing manager.
    if (TCCamp* camp = tc ? tc->GetCamp(campId) : nullptr) camp->CheckBuff();
}

void RefreshSeal() {
    if (TopBar()) TopBar()->RefreshSeal();
}

void RefreshWarrior() {
    if (TopBar()) TopBar()->RefreshWarrior();
}

void RefreshSoldier() {
    if (TopBar()) TopBar()->RefreshSoldier();
}

void RefreshCall() {
    if (TopBar()) TopBar()->RefreshCall();
}

}  // namespace DungeonLinks
