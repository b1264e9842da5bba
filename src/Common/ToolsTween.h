// Tween presets of the game; the dungeon uses the knock-back of a hero.
#pragma once

#include "Datas/CallBacks.h"
#include "platform/engine/GameObject.h"

class ToolsTween {
public:
    ToolsTween() = delete;

    // Stops every tween on go's transform (without completing them), then moves go's world x to
    // endX in 0.6 s with a bounce-out ease; on completion call(Confirm) when call is given.
    static void CommonMoveX(platform::GameObject* go, float endX, _MyDelegateFunCall call);
};
