// The fields a component type takes in a layout, with what each must hold. Loads check every
// component entry against its type's schema: an unknown field, a value of the wrong kind, or a
// reference path that finds nothing is a load error.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"

namespace platform {

class LayoutSchema {
public:
    struct Field {
        std::string name;
        std::string what;  // for messages: "a number", "true or false", ...
        std::function<bool(const nlohmann::json&)> ok;
        // References: paths (one, or a list) to objects, optionally with a component on them.
        enum class RefKind { None, One, List, Calls } ref = RefKind::None;
        std::string refType;                           // component the target must have ("" = any)
        std::function<bool(const GameObject*)> refOk;  // null = any object
    };

    LayoutSchema& Bool(std::string name);
    LayoutSchema& Int(std::string name);
    LayoutSchema& Number(std::string name);
    LayoutSchema& String(std::string name);
    LayoutSchema& Enum(std::string name, std::vector<std::string> values);
    LayoutSchema& Vec2(std::string name);
    LayoutSchema& Vec3(std::string name);  // two or three numbers
    LayoutSchema& Numbers(std::string name, size_t count);
    LayoutSchema& Color(std::string name);  // "#RRGGBB", "#RRGGBBAA" or 3-4 numbers
    // Any value the check accepts; what says what it wants.
    LayoutSchema& Custom(std::string name, std::string what, std::function<bool(const nlohmann::json&)> ok);

    // A path to an object (see Component::RefPath); with T, the object must have a T.
    LayoutSchema& Ref(std::string name) { return AddRef(std::move(name), Field::RefKind::One, "", nullptr); }
    template <class T>
    LayoutSchema& Ref(std::string name) {
        return AddRef(std::move(name), Field::RefKind::One, ShortTypeName(typeid(T).name()), HasComponent<T>);
    }
    LayoutSchema& Refs(std::string name) { return AddRef(std::move(name), Field::RefKind::List, "", nullptr); }
    template <class T>
    LayoutSchema& Refs(std::string name) {
        return AddRef(std::move(name), Field::RefKind::List, ShortTypeName(typeid(T).name()), HasComponent<T>);
    }
    // A list of { "target": PATH, "call": NAME, "arg": value } entries; NAME one of calls.
    LayoutSchema& Calls(std::string name, std::vector<std::string> calls);

    const Field* Find(std::string_view name) const;
    const std::vector<Field>& fields() const { return fields_; }

    static std::string ShortTypeName(const char* mangled);

private:
    template <class T>
    static bool HasComponent(const GameObject* o) {
        return o->GetComponent<T>() != nullptr;
    }
    LayoutSchema& AddRef(std::string name, Field::RefKind kind, std::string type,
                         std::function<bool(const GameObject*)> ok);
    LayoutSchema& Add(Field f);
    std::vector<Field> fields_;
};

}  // namespace platform
