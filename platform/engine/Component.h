// Base of every component: lifecycle hooks, routines and the layout properties it was made from.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

namespace platform {

class GameObject;
class LayoutSchema;
class Transform;

class Component : public Trackable {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Type name used by layouts and copies; set by the registry or VG_COMPONENT.
    virtual const char* TypeName() const = 0;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(GameObject* /*other*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationFocus(bool /*focus*/) {}

    // Properties from the layout. Read applies them; Write gives what a copy needs.
    virtual void ReadLayout(const nlohmann::json& props) { (void)props; }
    virtual nlohmann::json WriteLayout() const { return layoutProps; }
    // The fields a layout may give this type (see LayoutSchema.h); a subclass adds its own to
    // its base's. Any other field is a load error.
    virtual void DescribeLayout(LayoutSchema& s) const { (void)s; }
    // Text shown by script dumps (labels give their text).
    virtual std::string DebugText() const { return ""; }
    // State shown by script dumps after the text: "sprite=Art/X", "interactable=false", ...
    virtual std::string DebugState() const { return ""; }

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Starts a routine now (runs until its first pause); it belongs to this component.
    Routine* StartCoroutine(Routine r);
    void StopAllCoroutines();

    // The object at a layout reference (a path relative to this object, "" = this object,
    // "/" + path from the scene root) and a component on it.
    GameObject* RefObject(const std::string& key) const;
    // The object at a reference path, resolved from this object as RefObject does.
    GameObject* RefPath(const std::string& path) const;
    // The object at a relative reference path from base: "" or "." is base, "../" steps up.
    static GameObject* RelativeRef(GameObject* base, std::string_view path);
    // Every object of a list of reference paths (missing ones left out).
    std::vector<GameObject*> RefObjects(const std::string& key) const;
    template <class T>
    T* Ref(const std::string& key) const;

    nlohmann::json layoutProps = nlohmann::json::object();

    // engine-internal state
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool enableFired_ = false;  // OnEnable delivered and OnDisable not yet
    struct RoutineSlot {
        std::unique_ptr<Routine> routine;
        long startFrame = 0;  // not stepped in the frame it was started in
        bool dead = false;    // stopped while routines were being stepped
    };
    std::vector<RoutineSlot> routines_;
    bool steppingRoutines_ = false;
    void StepRoutines(float dt);
    size_t RoutineCount() const;
};

}  // namespace platform

// GameObject needs the whole Component; it also defines Component::Ref.
#include "platform/engine/GameObject.h"

// Inside a component class: names the type for layouts and copies.
#define VG_COMPONENT(Type) \
public:                    \
    const char* TypeName() const override { return #Type; }
