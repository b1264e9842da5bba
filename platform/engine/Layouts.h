// Layout files: JSON trees of objects with their components, and copies of objects.
//   { "name": "A", "active": true, "tag": "Layer", "position": [x, y, z], "rotation": z,
//     "scale": [x, y, z], "components": [ { "type": "Text", ...properties } ],
//     "children": [ ... ] }
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/GameObject.h"

namespace platform {

// An object template loaded from resources (a layout tree not in the scene).
struct Template {
    std::shared_ptr<const nlohmann::json> tree;
    bool active = true;  // a template may itself be set inactive; copies then start inactive
    std::string name() const { return tree ? tree->value("name", std::string()) : std::string(); }
};

class Layouts {
public:
    // Builds the tree under parent (nullptr: the scene root) and fires the activation hooks.
    static GameObject* Build(const nlohmann::json& tree, GameObject* parent);
    static nlohmann::json Serialize(const GameObject* obj);
    // Loads resources/<path>.json as a template; nullptr tree when missing or unreadable.
    static Template LoadTemplate(const std::string& path);
    static bool LoadFile(const std::string& file, nlohmann::json& out);

    // Builds the tree with no parent and fires no hook; the caller attaches it.
    static GameObject* BuildDetached(const nlohmann::json& tree) { return BuildInactive(tree, nullptr); }

private:
    static GameObject* BuildInactive(const nlohmann::json& tree, GameObject* parent);
};

// A copy of a live object (or a template) under parent, named "<name>(Clone)".
GameObject* Instantiate(const GameObject* source, GameObject* parent);
GameObject* Instantiate(const Template& source, GameObject* parent);

struct Resources {
    static inline std::string root = "resources";
    static std::string PathOf(const std::string& relative) { return root + "/" + relative; }
};

}  // namespace platform
