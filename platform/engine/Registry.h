// Components made by type name, for layouts and copies.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/LayoutSchema.h"

namespace platform {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    static bool Register(const std::string& name, Factory f);
    static std::unique_ptr<Component> Create(const std::string& name);
    static bool Has(const std::string& name);
    // The layout fields of a type (made once from a fresh instance); nullptr for an unknown type.
    static const LayoutSchema* Schema(const std::string& name);

private:
    static std::map<std::string, Factory>& Map();
};

}  // namespace platform

// In a component's .cpp: makes it creatable from layouts by its type name.
#define VG_REGISTER_COMPONENT(Type)                                                        \
    static const bool vg_registered_##Type = platform::ComponentRegistry::Register( \
        #Type, [] { return std::unique_ptr<platform::Component>(new Type()); })
