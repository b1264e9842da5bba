// What the main camera draws: world components add their quads and texts (WorldRender sorts
// them far to near, higher z first, then in tree order).
#pragma once

#include "platform/engine/Transform.h"
#include "platform/ui/DrawList.h"

namespace platform {

class Camera;

class WorldDrawable {
public:
    virtual ~WorldDrawable() = default;
    virtual void AddWorldDraw(DrawList& out, const Camera& cam) const = 0;

protected:
    // Corners of a box of size (w, h) around a local centre, through the object's transform, on screen.
    static void BoxCorners(const Transform& t, const Camera& cam, Vector2 center, Vector2 size,
                           Vector2 out[4]);
    static void AddBox(DrawList& out, const Transform& t, const Camera& cam, Vector2 center, Vector2 size,
                       Color c, const Sprite* sprite = nullptr, bool flipX = false);
};

}  // namespace platform
