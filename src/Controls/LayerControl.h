// One layer copy of the tower: places its monsters from the dungeon table, shows its number and
// its chest, hands out the chest once and ticks its monsters once a game second.
#pragma once

#include <map>
#include <vector>

#include "platform/engine/Component.h"

class HeroControl;
class LayerItem;
class MonsterControl;

class LayerControl : public platform::Component {
    VG_COMPONENT(LayerControl)
public:
    platform::Handle<LayerItem> m_LayerItem;
    std::vector<int> m_ChestItem;
    int m_UpdataTimer = 0;
    int m_LayerNum = 0;
    platform::Vector3 m_PosVecZ;
    std::map<int, platform::Handle<MonsterControl>> m_Monsters;

    void Awake() override;
    void Update() override;

    void SetLayerNum(int layerNum);
    void CheckLayerChest();
    void Open();
    bool IsDead(int idx) const;
    double Att(int idx, double atk);
    // A hero touched this layer's chest.
    void PickChest(HeroControl* hero);
    MonsterControl* GetMonster(int idx) const;
};
