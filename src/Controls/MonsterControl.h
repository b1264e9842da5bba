// One monster copy on a layer: takes blows and strikes back, pays for its kill, respawns after a
// countdown, heals over time and shows a health bar that shrinks toward its left end.
#pragma once

#include "Datas/Unit.h"
#include "platform/engine/Component.h"

class DungeonInfo;

namespace platform {
class CharacterRig;
class MonsterRig;
class TextMesh;
}  // namespace platform

class MonsterControl : public platform::Component {
    VG_COMPONENT(MonsterControl)
public:
    platform::Handle<platform::TextMesh> m_Text;
    platform::Handle<platform::GameObject> m_Bar;
    platform::Handle<platform::GameObject> m_BarVal;
    float m_BarValScaleX = 0;
    platform::Vector3 m_BarValPositionVec;
    platform::Vector3 m_BarValScaleVec;
    Unit m_Unit;
    platform::Handle<platform::MonsterRig> m_pm;
    platform::Handle<platform::CharacterRig> m_pc;

    void Init(int layerNum, const DungeonInfo& dungeonInfo, bool flag);
    // Takes a blow of atk; the answer is the monster's own attack, the counter-blow.
    double Att(double atk);
    // The per-second step: respawn when dead, heal when alive.
    void CheckTime();
    void SetFacing(int facingType);
    bool IsDead() const;
    void ShowBar();

private:
    void FindRigs();
    void SetDead(bool dead);
    bool m_Inited = false;
};
