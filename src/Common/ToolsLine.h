// The connector lines of the bond tree, drawn behind the nodes they join.
#pragma once

#include "platform/engine/GameObject.h"

class ToolsLine {
public:
    ToolsLine() = delete;

    // A copy of lineObj under parentObj from node obj1 to node obj2 (children of one parent),
    // named "<obj1>_<obj2>", 25 wide and as long as their distance (at least 1); its transform.
    static platform::Transform* CreateLine(platform::Transform* obj1, platform::Transform* obj2,
                                           platform::GameObject* lineObj, platform::Transform* parentObj);
    // The rotation that turns the line's downward axis along (dx, dy), in degrees.
    static float LineAngle(float dx, float dy);
};
