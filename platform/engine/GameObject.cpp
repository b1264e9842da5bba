/*
 * Implements the scene tree: parents own their children and components, and an object is active
 * when its own flag and those of its ancestors up to a root are set. SetActive and SetParent
 * compare that effective state before and after a change and leave the hooks to
 * PropagateActivation, while Attach fires them itself for a new component. Hooks may destroy, move
 * or switch off objects, so state is tested again after they run. Path lookups go step by step
 * through FindChild.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace platform {

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(this) {}

GameObject::~GameObject() {
    KillToken();
    for (auto& c : components_) c->KillToken();
    children_.clear();
    components_.clear();
}

bool GameObject::activeInHierarchy() const {
    if (isSceneRoot_) return true;
    // A detached object counts as inactive, which holds back its hooks until it is put under a
    // root.
    if (!activeSelf_ || !parent_) return false;
    return parent_->activeInHierarchy();
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    bool was = activeInHierarchy();
    activeSelf_ = on;
    bool now = activeInHierarchy();
    // Under an inactive parent the flag alone changes; the hooks fire once the parent comes on.
    if (was != now) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool nowActive) {
    Handle<GameObject> self(this);
    // Copy the component list: hooks may add components.
    std::vector<Handle<Component>> comps;
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& h : comps) {
        Component* c = h.get();
        if (!c || c->destroyed_) continue;
        if (nowActive) {
            if (!activeInHierarchy()) break;  // a hook turned us off again
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            // Awake may have disabled the component or its object, so the state is tested again.
            // enableFired_ keeps OnEnable and OnDisable in pairs.
            if (c->enabled_ && !c->enableFired_ && activeInHierarchy() && !c->destroyed_) {
                c->enableFired_ = true;
                c->OnEnable();
            }
        } else {
            if (c->enableFired_) {
                c->enableFired_ = false;
                c->OnDisable();
            }
            c->StopAllCoroutines();
        }
        if (!self) return;
    }
    std::vector<Handle<GameObject>> kids;
    for (auto& k : children_) kids.emplace_back(k.get());
    for (auto& k : kids) {
        if (!self) return;
        // A child that a hook has moved away is skipped, and one that is itself off had no change
        // of state.
        if (GameObject* o = k.get(); o && o->parent_ == this && o->activeSelf_) {
            if (nowActive && !activeInHierarchy()) return;
            o->PropagateActivation(nowActive);
        }
    }
}

void GameObject::SetParent(GameObject* newParent) {
    if (!newParent) newParent = Engine::Get().sceneRoot();
    if (newParent == parent_) return;
    bool was = activeInHierarchy();
    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& sib = parent_->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [&](auto& p) { return p.get() == this; });
        if (it != sib.end()) {
            self = std::move(*it);
            sib.erase(it);
        }
    }
    if (!self) self.reset(this);  // a detached object becomes owned by its new parent
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
    bool now = activeInHierarchy();
    if (was != now) PropagateActivation(now);
}

GameObject* GameObject::GetChild(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return children_[static_cast<size_t>(i)].get();
}

int GameObject::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    int cur = GetSiblingIndex();
    auto self = std::move(sib[static_cast<size_t>(cur)]);
    sib.erase(sib.begin() + cur);
    // The index counts places with this object taken out: in A B C D, moving A to 2 gives B C A D.
    // Values out of range go to the nearest end.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, std::move(self));
}

bool GameObject::SplitIndex(std::string_view step, std::string_view& name, int& index) {
    size_t hash = step.rfind('#');
    // At most five digits may follow the '#', which keeps n within 99999 and free of overflow.
    // "Slot#12" gives Slot and 12; "Slot#" and "Slot#0" fail and leave name and index untouched.
    if (hash == std::string_view::npos || hash + 1 >= step.size() || step.size() - hash > 6) return false;
    int n = 0;
    for (char c : step.substr(hash + 1)) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    if (n < 1) return false;
    name = step.substr(0, hash);
    index = n;
    return true;
}

GameObject* GameObject::FindChild(std::string_view step) const {
    for (auto& c : children_)
        if (c->name == step && !c->destroyPending_) return c.get();
    std::string_view name;
    int index = 0;
    if (!SplitIndex(step, name, index)) return nullptr;
    for (auto& c : children_)
        if (c->name == name && !c->destroyPending_ && --index == 0) return c.get();
    return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty steps are skipped, so "A//B" equals "A/B", and an empty path gives this object.
        if (part.empty()) continue;
        cur = cur->FindChild(part);
        if (!cur) return nullptr;
    }
    return const_cast<GameObject*>(cur);
}

void GameObject::Walk(const std::function<void(GameObject*)>& fn) {
    fn(this);
    // The size is read again on each round, so fn may append children and have them walked too.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->Walk(fn);
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    // On an inactive object Awake and OnEnable wait for PropagateActivation; Start is left to
    // Engine::Tick either way.
    if (activeInHierarchy()) {
        raw->awoken_ = true;
        raw->Awake();
        if (raw->enabled_ && !raw->destroyed_ && activeInHierarchy()) {
            raw->enableFired_ = true;
            raw->OnEnable();
        }
    }
    return raw;
}

}  // namespace platform
