// The tower: the home, the layers built from the odd and even templates by layer number, the end
// marker under the deepest, the seal of layers far above it; the summons of heroes with their
// live counters against the caps, and the elf and warrior bursts.
#pragma once

#include <map>

#include "platform/engine/Component.h"

class HeroControl;
class HomeControl;
class LayerControl;

class DungeonControl : public platform::Component {
    VG_COMPONENT(DungeonControl)
public:
    static inline DungeonControl* Instance = nullptr;
    ~DungeonControl() override;

    platform::Handle<HomeControl> m_Home;
    platform::Handle<platform::GameObject> m_End;
    platform::Handle<platform::GameObject> m_LayerItem1;
    platform::Handle<platform::GameObject> m_LayerItem2;
    platform::Vector3 m_Vector3;
    platform::Vector3 m_PosVecZ;
    std::map<int, platform::Handle<LayerControl>> m_Layers;
    int m_WarriorNum = 0;
    int m_SoldierNum = 0;
    int m_CallNum = 0;
    int m_AutoAddFlfTimer = 0;
    int m_AutoAddWarriorTimer = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitLayer(int layerNum);
    void SetEnd();
    void SetSeal();
    void NextLayer(HeroControl* heroControl);
    void EnterLayer(HeroControl* heroControl);
    LayerControl* GetLayers(int idx) const;
    bool IsDead(int layerNum, int idx) const;
    double Att(int layerNum, int idx, double atk);
    // The deepest layer that heroes can be sent to (numbered within the dungeon table); nullptr
    // when there is none.
    LayerControl* GetDeepestLayer() const;

    // Spawning: go is the home or a layer object.
    void AddCharacter(platform::GameObject* go, int id);
    void SetWarriorNum(int id, int val);
    void SetSoldierNum(int id, int val);
    void SetCallNum(int val);
    bool AddElf();
    bool AddWarrior(int num);
    bool StartDivineSkill();
    int GetDivineSkillGoldenIngot() const;

    enum class UnitKind { Warrior, Call, Soldier };
    static UnitKind KindOf(int heroId);

private:
    platform::Routine AutoAddElf();
    platform::Routine AutoAddWarrior();
};
