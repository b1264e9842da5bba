/*
 * Keeps a name-to-factory table that components fill during static initialisation, builds
 * instances from it, and caches one layout schema per type.
 */
#include "platform/engine/Registry.h"

namespace platform {

std::map<std::string, ComponentRegistry::Factory>& ComponentRegistry::Map() {
    // A function-local static exists by the first Register call, whatever order the source files'
    // static initialisers run in.
    static std::map<std::string, Factory> m;
    return m;
}

bool ComponentRegistry::Register(const std::string& name, Factory f) {
    Map()[name] = std::move(f);
    return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) {
    auto it = Map().find(name);
    return it == Map().end() ? nullptr : it->second();
}

const LayoutSchema* ComponentRegistry::Schema(const std::string& name) {
    static std::map<std::string, std::unique_ptr<LayoutSchema>> schemas;
    if (auto it = schemas.find(name); it != schemas.end()) return it->second.get();
    auto c = Create(name);
    // Unknown names are not cached, so a type registered later is still found.
    if (!c) return nullptr;
    auto s = std::make_unique<LayoutSchema>();
    c->DescribeLayout(*s);
    return (schemas[name] = std::move(s)).get();
}

bool ComponentRegistry::Has(const std::string& name) { return Map().count(name) != 0; }

}  // namespace platform
