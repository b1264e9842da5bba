/*
 * Projects local boxes through a transform and the camera into screen quads, which AddBox appends
 * to the draw list unless the colour is fully transparent.
 */
#include "platform/world/WorldDrawable.h"

#include "platform/world/Camera.h"

namespace platform {

void WorldDrawable::BoxCorners(const Transform& t, const Camera& cam, Vector2 c, Vector2 s, Vector2 out[4]) {
    // The corners go round the box: centre (0, 0) and size (2, 4) give (-1, -2), (-1, 2), (1, 2),
    // (1, -2).
    Vector3 local[4] = {{c.x - s.x / 2, c.y - s.y / 2},
                        {c.x - s.x / 2, c.y + s.y / 2},
                        {c.x + s.x / 2, c.y + s.y / 2},
                        {c.x + s.x / 2, c.y - s.y / 2}};
    for (int i = 0; i < 4; ++i) {
        Vector3 p = cam.WorldToScreenPoint(t.TransformPoint(local[i]));
        out[i] = {p.x, p.y};
    }
}

void WorldDrawable::AddBox(DrawList& out, const Transform& t, const Camera& cam, Vector2 center, Vector2 size,
                           Color col, const Sprite* sprite, bool flipX) {
    if (col.a <= 0) return;
    DrawCmd cmd;
    BoxCorners(t, cam, center, size, cmd.corners);
    cmd.color = col;
    cmd.sprite = sprite;
    cmd.flipX = flipX;
    out.cmds.push_back(cmd);
}

}  // namespace platform
