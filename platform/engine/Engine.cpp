/*
 * Owns two root objects, one for the loaded scene and one for kept objects, and drives what hangs
 * under them a frame at a time. Tick takes a snapshot of the live components and runs Start,
 * Update and LateUpdate over it, with routines and frame hooks in between; the destroys and the
 * scene swap asked for meanwhile come last. Destroy and LoadScene therefore just record a request.
 * Handles, not raw pointers, carry the work from hook to hook, since a hook may free what a later
 * step would visit.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/Layouts.h"

namespace platform {

Engine& Engine::Get() {
    static Engine engine;
    return engine;
}

Engine::Engine() {
    sceneRoot_ = std::make_unique<GameObject>("<scene>");
    sceneRoot_->isSceneRoot_ = true;
    persistentRoot_ = std::make_unique<GameObject>("<kept>");
    persistentRoot_->isSceneRoot_ = true;
}

GameObject* Engine::CreateObject(const std::string& name, GameObject* parent) {
    auto* obj = new GameObject(name);
    obj->SetParent(parent ? parent : sceneRoot());
    return obj;
}

void Engine::CollectComponents(std::vector<Handle<Component>>& out) {
    out.clear();
    std::function<void(GameObject*)> walk = [&](GameObject* o) {
        if (!o->isSceneRoot_ && !o->activeSelf_) return;
        if (o->destroyPending_) return;
        for (auto& c : o->components_)
            if (c->enabled_ && !c->destroyed_) out.emplace_back(c.get());
        for (auto& k : o->children_) walk(k.get());
    };
    walk(sceneRoot_.get());
    walk(persistentRoot_.get());
}

void Engine::Tick(float dt) {
    Time::deltaTime = dt;
    Time::time += dt;
    ++Time::frameCount;

    std::vector<Handle<Component>> comps;
    // Components added by a hook during this frame are not in the snapshot, so their Start and
    // first Update wait for a later Tick.
    CollectComponents(comps);
    // The Starts that are due run before the first Update, so an Update can rely on its neighbours
    // being set up. A component that is off by now keeps started_ false and gets its Start in a
    // later frame.
    for (auto& h : comps) {
        Component* c = h.get();
        if (c && !c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
    }
    for (auto& h : comps) {
        Component* c = h.get();
        if (c && c->started_ && c->isActiveAndEnabled()) c->Update();
    }
    // Routines run while the object is active, even with the component disabled.
    std::vector<Handle<Component>> all;
    std::function<void(GameObject*)> walk = [&](GameObject* o) {
        if (!o->isSceneRoot_ && !o->activeSelf_) return;
        for (auto& c : o->components_)
            if (!c->routines_.empty()) all.emplace_back(c.get());
        for (auto& k : o->children_) walk(k.get());
    };
    walk(sceneRoot_.get());
    walk(persistentRoot_.get());
    for (auto& h : all)
        if (Component* c = h.get(); c && !c->destroyed_ && c->owner_->activeInHierarchy()) c->StepRoutines(dt);

    for (auto& hook : frameHooks_) hook(dt);

    for (auto& h : comps) {
        Component* c = h.get();
        if (c && c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
    }
    ProcessDestroys(dt);
    if (!pendingScene_.empty()) DoSceneLoad();
}

void Engine::Destroy(GameObject* obj, float delay) {
    if (!obj || obj->isSceneRoot_ || obj->destroyPending_) return;
    // A delayed object is not marked pending, so it is still found and updated until its time is
    // up. With a delay of 0.5 asked for in an Update and frames of 0.25, left drops to 0.25 at the
    // end of this frame and to 0 at the end of the next, which queues it.
    if (delay > 0.0f) {
        delayed_.push_back({Handle<GameObject>(obj), delay});
        return;
    }
    obj->destroyPending_ = true;
    destroyQueue_.emplace_back(obj);
}

void Engine::Destroy(Component* c) {
    if (!c || c->destroyed_) return;
    componentDestroyQueue_.emplace_back(c);
}

void Engine::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    // Keeping works on top-level objects, so a call on a child keeps the whole tree it belongs to.
    // Both roots count as active, so a move from one to the other fires no hooks.
    GameObject* top = obj;
    while (top->parent_ && !top->parent_->isSceneRoot_) top = top->parent_;
    top->dontDestroyOnLoad_ = true;
    if (top->parent_ != persistentRoot_.get()) top->SetParent(persistentRoot_.get());
}

void Engine::ProcessDestroys(float dt) {
    for (auto& d : delayed_) {
        d.left -= dt;
        if (d.left <= 0.0f && d.obj) Destroy(d.obj.get());
    }
    std::erase_if(delayed_, [](const Delayed& d) { return d.left <= 0.0f || !d.obj; });

    // OnDestroy may destroy more: loop until the queues are empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // The queue is moved out first, because OnDisable or OnDestroy may append to it and a
        // growing vector would break the loop. What they add is taken in the next round.
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& h : comps) {
            Component* c = h.get();
            if (!c || c->destroyed_) continue;
            if (c->enableFired_) {
                c->enableFired_ = false;
                c->OnDisable();
            }
            c->StopAllCoroutines();
            c->destroyed_ = true;
            if (c->awoken_) c->OnDestroy();
            c->KillToken();
            auto& list = c->owner_->components_;
            std::erase_if(list, [&](auto& p) { return p.get() == c; });
        }
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& h : objs)
            if (GameObject* o = h.get()) DestroyNow(o);
    }
}

void Engine::DestroyNow(GameObject* obj) {
    // OnDisable runs while the subtree is still whole, and before the components are gathered, so
    // one that a hook adds here is gathered too.
    if (obj->activeInHierarchy()) obj->PropagateActivation(false);
    Handle<GameObject> self(obj);
    std::vector<Handle<Component>> comps;
    obj->Walk([&](GameObject* o) {
        o->destroyPending_ = true;
        for (auto& c : o->components_) comps.emplace_back(c.get());
    });
    for (auto& h : comps) {
        Component* c = h.get();
        if (!c || c->destroyed_) continue;
        c->StopAllCoroutines();
        c->destroyed_ = true;
        if (c->awoken_) c->OnDestroy();
        c->KillToken();
    }
    if (!self) return;
    // Tokens of the whole subtree die before its memory is freed, so a destructor that looks
    // through a Handle into it reads null.
    obj->Walk([](GameObject* o) { o->KillToken(); });
    if (GameObject* p = obj->parent_) {
        std::erase_if(p->children_, [&](auto& c) { return c.get() == obj; });
    } else {
        delete obj;
    }
}

void Engine::LoadScene(const std::string& name) { pendingScene_ = name; }

void Engine::DoSceneLoad() {
    std::string name = std::move(pendingScene_);
    // Cleared before loading, so a LoadScene call made by a waking object is kept and served at
    // the end of the next frame.
    pendingScene_.clear();
    LoadSceneNow(name);
}

bool Engine::LoadSceneNow(const std::string& name) {
    nlohmann::json scene;
    // Read before anything is torn down: a file that fails to load leaves the current scene
    // running.
    if (!Layouts::LoadFile(Resources::PathOf("Scenes/" + name + ".json"), scene)) {
        std::fprintf(stderr, "scene not found: %s\n", name.c_str());
        return false;
    }
    // The old scene goes first: everything not kept.
    std::vector<Handle<GameObject>> old;
    for (auto& c : sceneRoot_->children_) old.emplace_back(c.get());
    for (auto& h : old)
        if (GameObject* o = h.get()) {
            o->destroyPending_ = true;
            destroyQueue_.emplace_back(o);
        }
    ProcessDestroys(0.0f);
    currentScene_ = name;
    if (!scene.contains("objects") || !scene["objects"].is_array()) return true;
    // The whole scene stands before any object wakes, so references between objects bind.
    std::string file = "Scenes/" + name + ".json";
    std::vector<GameObject*> built;
    for (auto& obj : scene["objects"]) {
        GameObject* o = Layouts::BuildDetached(obj, file);
        // Linked by hand, since SetParent would fire Awake at once, before the later objects
        // exist.
        o->parent_ = sceneRoot_.get();
        sceneRoot_->children_.emplace_back(o);
        built.push_back(o);
    }
    std::vector<LayoutError> errors;
    Layouts::CheckRefs(built, file, errors, true);
    Layouts::Report(errors);
    std::vector<Handle<GameObject>> handles(built.begin(), built.end());
    for (auto& h : handles)
        if (GameObject* o = h.get(); o && o->activeSelf_) o->PropagateActivation(true);
    return true;
}

GameObject* Engine::Find(std::string_view path) {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Objects of the same name are tried in turn: for "Room/Door", a first Room without a Door
    // passes the search on to the next Room.
    for (GameObject* root : {sceneRoot_.get(), persistentRoot_.get()})
        for (auto& c : root->children_)
            if (c->name == first && !c->destroyPending_) {
                if (rest.empty()) return c.get();
                if (GameObject* f = c->Find(rest)) return f;
            }
    // "Name#3": the third top-level object named Name.
    std::string_view name;
    int index = 0;
    if (!GameObject::SplitIndex(first, name, index)) return nullptr;
    // The count runs on from the scene root to the kept root: with one Enemy under each, "Enemy#2"
    // is the kept one.
    for (GameObject* root : {sceneRoot_.get(), persistentRoot_.get()})
        for (auto& c : root->children_)
            if (c->name == name && !c->destroyPending_ && --index == 0) return rest.empty() ? c.get() : c->Find(rest);
    return nullptr;
}

void Engine::SendApplicationQuit() {
    std::vector<Handle<Component>> comps;
    CollectComponents(comps);
    for (auto& h : comps)
        if (Component* c = h.get(); c && c->isActiveAndEnabled()) c->OnApplicationQuit();
}

void Engine::SendApplicationFocus(bool focus) {
    std::vector<Handle<Component>> comps;
    CollectComponents(comps);
    for (auto& h : comps)
        if (Component* c = h.get(); c && c->isActiveAndEnabled()) c->OnApplicationFocus(focus);
}

void Engine::Reset() {
    for (GameObject* root : {sceneRoot_.get(), persistentRoot_.get()}) {
        std::vector<Handle<GameObject>> all;
        for (auto& c : root->children_) all.emplace_back(c.get());
        for (auto& h : all)
            if (GameObject* o = h.get()) Destroy(o);
    }
    delayed_.clear();
    ProcessDestroys(0.0f);
    // Cleared after the flush, so a scene asked for by an OnDestroy is dropped as well.
    pendingScene_.clear();
    currentScene_.clear();
}

}  // namespace platform
