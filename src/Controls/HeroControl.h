// One hero copy: walks along its layer, trades blows with the monsters in its way, takes the
// chest, builds and enters the next layer, and counts itself down once when it goes.
#pragma once

#include <memory>

#include "Datas/CallBacks.h"
#include "Datas/Unit.h"
#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"

namespace platform {
class CharacterMotor;
}

class HeroControl : public platform::Component {
    VG_COMPONENT(HeroControl)
public:
    ~HeroControl() override;

    std::unique_ptr<Unit> m_Unit;
    platform::Handle<platform::CharacterMotor> controller;
    platform::Vector2 inputMove;
    bool inputRun = false;
    bool inputMelee = false;
    bool m_Flag = false;  // halted

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(platform::GameObject* other) override;
    void OnDestroy() override;

    void Init(int heroid, int layerNum);
    // A counter-blow; true when the hero is finished by it.
    bool Atk(double atk);
    // End of the knock-back.
    void MoveEnd(CallbackType type);
    bool IsDead() const { return m_Dead; }

private:
    void HitMonster(platform::GameObject* monster);
    // Lowers the counter of the hero's kind, once.
    void CountDown();
    bool m_Dead = false;
    bool m_Counted = false;
};
