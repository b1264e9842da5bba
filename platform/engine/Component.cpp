/*
 * Runs a component's enable callbacks and coroutines, and resolves the object paths in its layout
 * properties. Flags keep the callbacks paired, so OnDisable follows only an OnEnable that has
 * fired. While a coroutine runs, steppingRoutines_ is set and entries are only marked dead; they
 * are erased once no coroutine is on the stack.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"

namespace platform {

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

// While the owner is inactive only the flag changes and no callback fires.
void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!owner_ || !owner_->activeInHierarchy() || destroyed_) return;
    if (on && !enableFired_) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        enableFired_ = true;
        OnEnable();
    } else if (!on && enableFired_) {
        enableFired_ = false;
        OnDisable();
    }
}

Routine* Component::StartCoroutine(Routine r) {
    if (r.Done() || destroyed_ || !owner_ || !owner_->activeInHierarchy()) return nullptr;
    RoutineSlot slot;
    slot.routine = std::make_unique<Routine>(std::move(r));
    slot.startFrame = Time::frameCount;
    // The routine is held on the heap, so this pointer survives routines_ growing when the routine
    // starts others.
    Routine* raw = slot.routine.get();
    routines_.push_back(std::move(slot));
    size_t index = routines_.size() - 1;
    // A nested start must leave the flag set for the outer run, and only the outermost start may
    // erase.
    bool outer = steppingRoutines_;
    steppingRoutines_ = true;
    raw->Begin();
    steppingRoutines_ = outer;
    if (!outer) {
        // Stopped or finished during its first run: free it now.
        if (index < routines_.size() && (routines_[index].dead || raw->Done())) {
            routines_.erase(routines_.begin() + static_cast<long>(index));
            return nullptr;
        }
    }
    return raw;
}

void Component::StopAllCoroutines() {
    if (steppingRoutines_) {
        // Clearing here would destroy the routine that is making this call.
        for (auto& s : routines_) s.dead = true;
        return;
    }
    routines_.clear();
}

size_t Component::RoutineCount() const {
    size_t n = 0;
    for (auto& s : routines_)
        if (!s.dead && !s.routine->Done()) ++n;
    return n;
}

void Component::StepRoutines(float dt) {
    if (routines_.empty()) return;
    steppingRoutines_ = true;
    // Step may append routines, so the size is read each time and slot is not used after the call.
    // New entries carry the current frame number and wait for the next one.
    for (size_t i = 0; i < routines_.size(); ++i) {
        auto& slot = routines_[i];
        if (slot.dead || slot.startFrame == Time::frameCount) continue;
        Routine* r = slot.routine.get();
        r->Step(dt);
    }
    steppingRoutines_ = false;
    std::erase_if(routines_, [](const RoutineSlot& s) { return s.dead || s.routine->Done(); });
}

GameObject* Component::RefObject(const std::string& key) const {
    auto it = layoutProps.find(key);
    if (it == layoutProps.end() || !it->is_string()) return nullptr;
    return RefPath(it->get<std::string>());
}

// Unresolved paths are dropped, so positions can shift against the layout's list.
std::vector<GameObject*> Component::RefObjects(const std::string& key) const {
    std::vector<GameObject*> out;
    auto it = layoutProps.find(key);
    if (it == layoutProps.end() || !it->is_array()) return out;
    for (const auto& p : *it)
        if (p.is_string())
            if (GameObject* o = RefPath(p.get<std::string>())) out.push_back(o);
    return out;
}

GameObject* Component::RefPath(const std::string& path) const {
    if (!owner_) return nullptr;
    if (!path.empty() && path[0] == '/') return Engine::Get().Find(std::string_view(path).substr(1));
    return RelativeRef(owner_, path);
}

// For "../../Bar" it climbs two parents, then looks for Bar there; climbing past the root gives
// null.
GameObject* Component::RelativeRef(GameObject* base, std::string_view path) {
    if (path.empty() || path == ".") return base;
    // "../" steps up to the parent.
    while (path.rfind("../", 0) == 0 && base) {
        base = base->parent();
        path.remove_prefix(3);
    }
    if (!base) return nullptr;
    if (path == "..") return base->parent();
    return base->Find(path);
}

}  // namespace platform
