/*
 * Keeps one list that owns the running tweens and drives it once per frame. The presets build a
 * Tweener from a capture and an apply function through To, and Add appends it and returns a
 * reference. Step advances the list; while g_stepping is set, Kill, KillAll and Detach leave the
 * slots in place so that its index stays right. Step drops the ended tweens after its loop.
 */
#include "platform/world/Tweens.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/world/SpriteRenderer.h"
#include "platform/world/TextMesh.h"

namespace platform {

namespace {

std::vector<std::unique_ptr<Tween>>& List() {
    static std::vector<std::unique_ptr<Tween>> list;
    return list;
}

// While true, nothing may erase from List(): the tween being stepped may be the very one whose
// callback asked for the kill.
bool g_stepping = false;

}  // namespace

Tween& Tweens::Add(std::unique_ptr<Tween> t) {
    // Stamped with the current frame, so Step passes over it until frameCount changes.
    t->createdFrame = Time::frameCount;
    Tween& ref = *t;
    List().push_back(std::move(t));
    return ref;
}

Tween& Tweens::To(Tweener::Capture capture, Tweener::Apply apply, float duration, const void* key,
                  const Trackable* lifetime) {
    auto t = std::make_unique<Tweener>(duration, std::move(capture), std::move(apply));
    t->SetTarget(key, lifetime);
    return Add(std::move(t));
}

Sequence& Tweens::NewSequence() {
    auto s = std::make_unique<Sequence>();
    Sequence& ref = *s;
    Add(std::move(s));
    return ref;
}

// A transform tween: capture and apply through the object's handle, so a dead object is never touched.
template <class V>
static Tween& TransformTween(Transform* t, float duration, V (*get)(Transform*), void (*set)(Transform*, V),
                             V end) {
    GameObject* go = t->gameObject();
    // Shared by both lambdas: capture writes it on the first run, and each apply reads it.
    auto start = std::make_shared<V>();
    return Tweens::To([t, start, get] { *start = get(t); },
                      [t, start, set, end](double p) {
                          // Start 2, end 10 and p = 0.25 give 4. From p = 1 on the exact end is
                          // set, so float rounding leaves no remainder.
                          V v = *start + (end - *start) * static_cast<float>(p);
                          set(t, p >= 1 ? end : v);
                      },
                      duration, t, go);
}

Tween& Tweens::MoveX(Transform* t, float endX, float d) {
    return TransformTween<float>(
        t, d, [](Transform* tr) { return tr->position().x; },
        [](Transform* tr, float x) {
            // Reads the whole position at each step and changes x alone, so a MoveY running at the
            // same time keeps its effect on y.
            Vector3 p = tr->position();
            p.x = x;
            tr->SetPosition(p);
        },
        endX);
}

Tween& Tweens::MoveY(Transform* t, float endY, float d) {
    return TransformTween<float>(
        t, d, [](Transform* tr) { return tr->position().y; },
        [](Transform* tr, float y) {
            Vector3 p = tr->position();
            p.y = y;
            tr->SetPosition(p);
        },
        endY);
}

Tween& Tweens::Move(Transform* t, Vector3 end, float d) {
    return TransformTween<Vector3>(
        t, d, [](Transform* tr) { return tr->position(); },
        [](Transform* tr, Vector3 v) { tr->SetPosition(v); }, end);
}

Tween& Tweens::LocalMove(Transform* t, Vector3 end, float d) {
    return TransformTween<Vector3>(
        t, d, [](Transform* tr) { return tr->localPosition; },
        [](Transform* tr, Vector3 v) { tr->localPosition = v; }, end);
}

Tween& Tweens::Scale(Transform* t, Vector3 end, float d) {
    return TransformTween<Vector3>(
        t, d, [](Transform* tr) { return tr->localScale; },
        [](Transform* tr, Vector3 v) { tr->localScale = v; }, end);
}

Tween& Tweens::Rotate(Transform* t, float endZ, float d) {
    return TransformTween<float>(
        t, d, [](Transform* tr) { return tr->localRotationZ; },
        [](Transform* tr, float z) { tr->localRotationZ = z; }, endZ);
}

template <class C>
static Tween& AlphaTween(C* c, float end, float d) {
    auto start = std::make_shared<float>();
    // The component is both key and lifetime: Kill finds the fade by the component's pointer, and
    // Step ends the fade once the component is gone.
    return Tweens::To([c, start] { *start = c->color.a; },
                      [c, start, end](double p) {
                          c->color.a = p >= 1 ? end : *start + (end - *start) * static_cast<float>(p);
                      },
                      d, c, c);
}

Tween& Tweens::Fade(Graphic* g, float end, float d) { return AlphaTween(g, end, d); }
Tween& Tweens::Fade(SpriteRenderer* r, float end, float d) { return AlphaTween(r, end, d); }
Tween& Tweens::Fade(TextMesh* m, float end, float d) { return AlphaTween(m, end, d); }

int Tweens::Kill(const void* target, bool complete) {
    if (!target) return 0;
    int n = 0;
    // Completion callbacks may add or kill tweens: work on a snapshot of handles.
    std::vector<Handle<Tween>> hits;
    for (auto& t : List())
        if (t->IsActive() && t->target() == target) hits.emplace_back(t.get());
    // The callback of one hit may already have ended or destroyed a later one, so each handle is
    // checked again before its tween is killed and counted.
    for (auto& h : hits)
        if (Tween* t = h.get(); t && t->IsActive()) {
            t->Kill(complete);
            ++n;
        }
    if (!g_stepping) std::erase_if(List(), [](auto& t) { return !t->IsActive(); });
    return n;
}

// Unlike ActiveCount, this leaves out tweens whose target is gone but which Step has not ended
// yet.
bool Tweens::IsTweening(const void* target) {
    return std::any_of(List().begin(), List().end(),
                       [&](auto& t) { return t->IsActive() && t->target() == target && t->TargetAlive(); });
}

int Tweens::ActiveCount() {
    return static_cast<int>(
        std::count_if(List().begin(), List().end(), [](auto& t) { return t->IsActive(); }));
}

void Tweens::KillAll() {
    // Kill(false) runs no completion callback, so the list can't change during this loop.
    for (auto& t : List()) t->Kill(false);
    if (!g_stepping) List().clear();
}

void Tweens::Step(float dt) {
    auto& list = List();
    g_stepping = true;
    // Index loop: callbacks may append tweens (they wait for the next frame).
    for (size_t i = 0; i < list.size(); ++i) {
        // This pointer stays valid when a callback's Add makes the vector grow: the unique_ptrs
        // move, the tweens themselves don't.
        Tween* t = list[i].get();
        if (!t->IsActive() || t->createdFrame == Time::frameCount) continue;
        t->Step(dt);
    }
    g_stepping = false;
    std::erase_if(list, [](auto& t) { return !t->IsActive(); });
}

// Hands ownership to the caller, or returns null when the list doesn't hold t. From then on the
// new owner has to advance the tween.
std::unique_ptr<Tween> Tweens::Detach(Tween& t) {
    auto& list = List();
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &t) {
            std::unique_ptr<Tween> out = std::move(*it);
            if (g_stepping) {
                // Keep the slot while stepping; an empty Tweener placeholder is dropped at the end.
                *it = std::make_unique<Tweener>(0, nullptr, [](double) {});
                (*it)->Kill();
            } else {
                list.erase(it);
            }
            return out;
        }
    return nullptr;
}

}  // namespace platform
