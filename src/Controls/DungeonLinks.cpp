#include "Controls/DungeonLinks.h"

#include "Controls/AudioSourceControl.h"
#include "Controls/TipsControl.h"
#include "Controls/UserControl.h"
#include "Datas/Attributes.h"
#include "Datas/Unit.h"
#include "Managers/CalcManager.h"
#include "Managers/NoviceManager.h"

namespace DungeonLinks {

namespace {
SavedData* Data() { return UserControl::Instance ? UserControl::Instance->GetSData() : nullptr; }
}  // namespace

int MaxLayer() { return Data() ? Data()->MaxLayer : 0; }

void AddMaxLayer(int) {}

void GetDropItem(int, std::vector<int>& list) { list.clear(); }

bool GetLayerChest(int) { return false; }

void SetLayerChest(int) {}

void AddChest(int) {}

int GetBraveMan() { return 1010000; }

double GetDropCoins(const Unit&) { return 0; }

double GetItemValue(EffectType type) {
    CalcManager* c = UserControl::Instance ? UserControl::Instance->GetCalcManager() : nullptr;
    return c ? c->GetItemValue(type) : CalcManager::EmptyValue(type);
}

Attributes* GetHeroAttributes(int heroid) {
    CalcManager* c = UserControl::Instance ? UserControl::Instance->GetCalcManager() : nullptr;
    return c ? c->GetHeroAttributes(heroid) : nullptr;
}

bool OwnsHero(int heroid) { return Data() && Data()->HeroDatas.count(heroid); }

int GetMaxWarrior() { return 0; }

int GetMaxSoldier() { return 0; }

void ShowAlert(const std::string& text, float seconds) { TipsControl::ShowAlartText(text, seconds); }

void PlaySound(AudioClipType type) {
    if (AudioSourceControl::Instance) AudioSourceControl::Instance->Play(type);
}

void SetNovice(TaskType step, int target, double amount) {
    if (UserControl::Instance && UserControl::Instance->GetNoviceManager())
        UserControl::Instance->GetNoviceManager()->SetNovice(step, target, amount);
}

void TCEnterLayer(int) {}

void CheckBuff(int) {}

void RefreshSeal() {}

void RefreshWarrior() {}

void RefreshSoldier() {}

void RefreshCall() {}

}  // namespace DungeonLinks
