// Objects of the scene tree: name, tag, active flag, ordered children and owned components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace platform {

class GameObject : public Trackable {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);

    GameObject* parent() const { return parent_; }
    // Moves this object under a new parent (nullptr: the scene root), at the end of its children.
    void SetParent(GameObject* newParent);
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int i) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // Finds a descendant by "A/B/C" (child names); nullptr when any step is missing. A step
    // "Name#3" is the third child named Name, unless a child is named "Name#3" itself.
    GameObject* Find(std::string_view path) const;
    // One step of such a path among the children.
    GameObject* FindChild(std::string_view step) const;
    // "Name#3" -> "Name", 3; false when step has no "#n" ending (n from 1).
    static bool SplitIndex(std::string_view step, std::string_view& name, int& index);
    // Walks the tree under this object, this object first.
    void Walk(const std::function<void(GameObject*)>& fn);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    Component* Attach(std::unique_ptr<Component> c);
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() {
        T* found = nullptr;
        Walk([&](GameObject* o) {
            if (!found) found = o->GetComponent<T>();
        });
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool IsBeingDestroyed() const { return destroyPending_; }

    // engine-internal
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    bool dontDestroyOnLoad_ = false;
    bool isSceneRoot_ = false;

    // Fires the hooks owed after the object became active in the hierarchy (Awake, OnEnable)
    // or inactive (OnDisable), for this subtree.
    void PropagateActivation(bool nowActive);

private:
    Transform transform_;
};

}  // namespace platform

template <class T>
T* platform::Component::Ref(const std::string& key) const {
    GameObject* o = RefObject(key);
    return o ? o->GetComponent<T>() : nullptr;
}
