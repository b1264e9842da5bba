// The main camera's control: a tap on the home or a layer summons a hero there, a vertical drag
// scrolls the camera along the tower between the home and the deepest layer.
#pragma once

#include "platform/engine/Component.h"

namespace platform {
class Camera;
}

class RotationControl : public platform::Component {
    VG_COMPONENT(RotationControl)
public:
    static inline RotationControl* Instance = nullptr;
    ~RotationControl() override;

    platform::Handle<platform::Camera> m_Camera;
    platform::Vector3 upPos{8.5f, -12.25f, -5};
    platform::Vector3 tmpPos;
    float yMoveSpeed = 5;
    bool isCameraMovementAllowed = true;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // 1: to the top; anything else: to the bottom under the deepest layer (not without layers).
    void SetPos(int flag);
    // The home or layer object under a screen point: the nearest box the ray meets, when it is
    // tagged "Layer"; nullptr otherwise.
    platform::GameObject* PickLayer(platform::Vector3 screenPos) const;
    // One scroll step by the pointer's vertical movement m.
    void Scroll(float m);
};
