/*
 * Knocks an object along x with a bouncing tween; earlier tweens are killed first, so none fights
 * over the position.
 */
#include "Common/ToolsTween.h"

#include "platform/world/Tweens.h"

void ToolsTween::CommonMoveX(platform::GameObject* go, float endX, _MyDelegateFunCall call) {
    if (!go) return;
    platform::Transform* t = go->transform();
    platform::Tweens::Kill(t, false);
    platform::Tweens::MoveX(t, endX, 0.6f).SetEase(platform::Ease::OutBounce).OnComplete([call] {
        if (call) call(CallbackType::Confirm);
    });
}
