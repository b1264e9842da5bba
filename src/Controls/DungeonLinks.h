// What the tower asks of the player state, the bonuses, the tutorial, the camps and the bars,
// gathered in one place. Each call is safe without a record or an instance: it then does nothing
// and answers the neutral value.
#pragma once

#include <string>
#include <vector>

#include "Datas/Enums.h"

class Attributes;
class Unit;

namespace DungeonLinks {

int MaxLayer();                 // 0 without a record
void AddMaxLayer(int val);
// The item ids of a layer's chest drop; empty when none.
void GetDropItem(int layerNum, std::vector<int>& list);
bool GetLayerChest(int layerNum);  // its chest not taken yet
void SetLayerChest(int layerNum);
void AddChest(int itemId);
int GetBraveMan();
double GetDropCoins(const Unit& unit);
double GetItemValue(EffectType type);
// nullptr when the hero has no attributes.
Attributes* GetHeroAttributes(int heroid);
bool OwnsHero(int heroid);
int GetMaxWarrior();
int GetMaxSoldier();
void ShowAlert(const std::string& text, float seconds);
void PlaySound(AudioClipType type);
void SetNovice(TaskType step, int target, double amount);
void TCEnterLayer(int layerNum);
void CheckBuff(int campId);
void RefreshSeal();
void RefreshWarrior();
void RefreshSoldier();
void RefreshCall();

}  // namespace DungeonLinks
