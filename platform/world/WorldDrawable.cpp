#include "platform/world/WorldDrawable.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/UiRoles.h"
#include "platform/world/Camera.h"

namespace platform {

void WorldDrawable::BoxCorners(const Transform& t, const Camera& cam, Vector2 c, Vector2 s, Vector2 out[4]) {
    Vector3 local[4] = {{c.x - s.x / 2, c.y - s.y / 2}, {c.x - s.x / 2, c.y + s.y / 2}, {c.x + s.x / 2, c.y + s.y / 2},
                        {c.x + s.x / 2, c.y - s.y / 2}};
    for (int i = 0; i < 4; ++i) {
        Vector3 p = cam.WorldToScreenPoint(t.TransformPoint(local[i]));
        out[i] = {p.x, p.y};
    }
}

void WorldDrawable::AddBox(DrawList& out, const Transform& t, const Camera& cam, Vector2 center, Vector2 size, Color col,
                           const Sprite* sprite, bool flipX) {
    if (col.a <= 0) return;
    DrawCmd cmd;
    BoxCorners(t, cam, center, size, cmd.corners);
    cmd.color = col;
    cmd.sprite = sprite;
    cmd.flipX = flipX;
    out.cmds.push_back(cmd);
}

void WorldRender::Collect(DrawList& out) {
    Camera* cam = Camera::main();
    if (!cam) return;
    struct Item {
        float z;
        const WorldDrawable* d;
    };
    std::vector<Item> items;
    std::function<void(GameObject*)> walk = [&](GameObject* o) {
        if (!o->isSceneRoot_ && (!o->activeSelf() || o->IsBeingDestroyed())) return;
        uint32_t roles = 0;
        for (auto& c : o->components()) roles |= c->destroyed_ ? 0 : RolesOf(c.get());
        if (roles & kRoleCanvas) return;  // UI is drawn by the canvases
        if (roles & kRoleWorld)
            for (auto& c : o->components())
                if (c->enabled() && !c->destroyed_ && (RolesOf(c.get()) & kRoleWorld))
                    items.push_back({o->transform()->position().z, dynamic_cast<const WorldDrawable*>(c.get())});
        for (size_t i = 0; i < o->children().size(); ++i) walk(o->children()[i].get());
    };
    walk(Engine::Get().sceneRoot());
    walk(Engine::Get().persistentRoot());
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.z > b.z; });
    for (const Item& it : items) it.d->AddWorldDraw(out, *cam);
}

}  // namespace platform
