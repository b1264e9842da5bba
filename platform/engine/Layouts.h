// Layout files: JSON trees of objects with their components, and copies of objects.
//   { "name": "A", "active": true, "tag": "Layer", "position": [x, y, z], "rotation": z,
//     "scale": [x, y, z], "rect": { RectTransform fields }, "components": [ { "type": "Text", ... } ],
//     "children": [ ... ] }
// A child may place a template instead: { "template": "Prefabs/UIControl/ItemView", "name": ...,
//   "active": ..., "position"/"rect": ..., "components": [ fields merged by type ], "children": [ added ],
//   "overrides": { "Child/Path": { the same keys, for that child of the template } } }.
// Loads check what they read: each error names the file and the object path; the game prints each
// once on stderr and goes on, tests read them with Check or TakeErrors.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace platform {

struct LayoutError {
    std::string file;  // resource path: "Scenes/Main.json", "Prefabs/UIControl/ItemView.json"
    std::string path;  // object path in that file: "Canvas/Title/Text"
    std::string message;
    std::string ToString() const { return file + ": " + (path.empty() ? "" : path + ": ") + message; }
};

// An object template loaded from resources (a layout tree not in the scene).
struct Template {
    std::shared_ptr<const nlohmann::json> tree;
    bool active = true;  // a template may itself be set inactive; copies then start inactive
    std::string path;    // where it was loaded from ("" when made in code)
    bool expanded = false;  // tree holds no template placements and has been checked
    std::string name() const { return tree ? tree->value("name", std::string()) : std::string(); }
};

class Layouts {
public:
    // Builds the tree under parent (nullptr: the scene root) and fires the activation hooks.
    // Placements are expanded and errors reported.
    static GameObject* Build(const nlohmann::json& tree, GameObject* parent);
    static nlohmann::json Serialize(const GameObject* obj);
    // Loads resources/<path>.json as a template, placements expanded; nullptr tree when missing
    // or unreadable.
    static Template LoadTemplate(const std::string& path);
    static bool LoadFile(const std::string& file, nlohmann::json& out);

    // Builds the tree with no parent and fires no hook; the caller attaches it. Errors are
    // reported naming file.
    static GameObject* BuildDetached(const nlohmann::json& tree, const std::string& file = "<layout>");

    // Expands the template placements of a tree read from file (a resource path, for messages)
    // and checks its fields; what is wrong is left out and listed in errors.
    static nlohmann::json Expand(const nlohmann::json& tree, const std::string& file,
                                 std::vector<LayoutError>& errors);
    // Lists the reference paths under root that find nothing. Paths from the scene root
    // ("/A/B") are looked up with findAbsolute; when it is null they are looked up among roots,
    // and skipped when their first name is none of the roots (an object kept from another scene).
    static void CheckRefs(const std::vector<GameObject*>& roots, const std::string& file,
                          std::vector<LayoutError>& errors, bool engineRoots);

    // Every error of loading resources/<file> ("Scenes/Main.json", "Prefabs/UIControl/X.json"),
    // built apart from the game with no hook fired. Empty when the file is sound.
    static std::vector<LayoutError> Check(const std::string& file);
    // Prints each error not printed before on stderr and keeps it for TakeErrors.
    static void Report(const std::vector<LayoutError>& errors);
    // The errors reported since the last call.
    static std::vector<LayoutError> TakeErrors();
    // Forgets the files read so far (tests that rewrite a file).
    static void ClearCache();

private:
    static GameObject* BuildInactive(const nlohmann::json& tree, GameObject* parent);
    friend GameObject* Instantiate(const GameObject* source, GameObject* parent);
    friend GameObject* Instantiate(const struct Template& source, GameObject* parent);
};

// A copy of a live object (or a template) under parent, named "<name>(Clone)".
GameObject* Instantiate(const GameObject* source, GameObject* parent);
GameObject* Instantiate(const Template& source, GameObject* parent);

struct Resources {
    static inline std::string root = "resources";
    static std::string PathOf(const std::string& relative) { return root + "/" + relative; }
};

}  // namespace platform
