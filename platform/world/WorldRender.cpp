/*
 * Gathers the drawable components of two object trees, sorts them by depth and lets each add its
 * own draw commands. The walk takes a parent before its children and the scene root before the
 * persistent root; apart from scene roots, inactive or dying objects are skipped with their whole
 * subtree. Without a main camera nothing is added.
 */
#include "platform/world/WorldRender.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/UiRoles.h"
#include "platform/world/Camera.h"
#include "platform/world/WorldDrawable.h"

namespace platform {

// Whether a component class draws in the world, found once per class (see UiRoles).
static bool DrawsInWorld(const Component* c) {
    static std::vector<std::pair<const char*, bool>> memo;
    const char* key = c->TypeName();
    // Compares name addresses, not text; a miss only costs another dynamic_cast.
    for (const auto& [k, yes] : memo)
        if (k == key) return yes;
    bool yes = dynamic_cast<const WorldDrawable*>(c) != nullptr;
    memo.emplace_back(key, yes);
    return yes;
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
        bool drawn = false;
        for (auto& c : o->components()) {
            if (c->destroyed_) continue;
            roles |= RolesOf(c.get());
            drawn = drawn || DrawsInWorld(c.get());
        }
        // One live canvas component, even a disabled one, cuts off this object's own drawables and
        // all its children.
        if (roles & kRoleCanvas) return;  // UI is drawn by the canvases
        if (drawn)
            for (auto& c : o->components())
                if (c->enabled() && !c->destroyed_ && DrawsInWorld(c.get()))
                    items.push_back(
                        {o->transform()->position().z, dynamic_cast<const WorldDrawable*>(c.get())});
        for (size_t i = 0; i < o->children().size(); ++i) walk(o->children()[i].get());
    };
    walk(Engine::Get().sceneRoot());
    walk(Engine::Get().persistentRoot());
    // The sort must be stable: items of equal z keep the order of the walk.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.z > b.z; });
    for (const Item& it : items) it.d->AddWorldDraw(out, *cam);
}

}  // namespace platform
