/*
 * Turns layout JSON into object trees and back, and gathers the errors met on the way. A load runs
 * Expand to resolve placements and check fields, then BuildInactive to make the objects without a
 * parent, and attaches the result with SetParent last. Instantiate uses the same steps, first
 * serializing when the source is a live object. CheckRefs works on built trees, because a path can
 * be followed only through objects. Report passes errors through one shared log that drops
 * repeats, and TakeErrors empties its pending list.
 */
#include "platform/engine/Layouts.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LayoutSchema.h"
#include "platform/engine/Registry.h"

namespace platform {

using nlohmann::json;

// Gives def whole unless x and y are both numbers; a missing z alone comes from def. A scale of
// [2, 2] with def {1, 1, 1} thus becomes {2, 2, 1}.
static Vector3 ReadVec(const json& j, Vector3 def) {
    if (!j.is_array() || j.size() < 2 || !j[0].is_number() || !j[1].is_number()) return def;
    return {j[0].get<float>(), j[1].get<float>(), j.size() > 2 && j[2].is_number() ? j[2].get<float>() : def.z};
}

// Builds a tree that has been expanded and checked (or written by Serialize): no placements,
// every field of the kind its component reads.
GameObject* Layouts::BuildInactive(const json& tree, GameObject* parent) {
    // A value of the wrong kind counts as missing and yields the default.
    auto str = [&](const char* key, const char* def) {
        auto it = tree.find(key);
        return it != tree.end() && it->is_string() ? it->get<std::string>() : std::string(def);
    };
    auto* obj = new GameObject(str("name", "GameObject"));
    if (auto it = tree.find("active"); it != tree.end() && it->is_boolean()) obj->activeSelf_ = it->get<bool>();
    obj->tag = str("tag", "Untagged");
    if (auto it = tree.find("layer"); it != tree.end() && it->is_number()) obj->layer = it->get<int>();
    Transform* t = obj->transform();
    if (auto it = tree.find("position"); it != tree.end()) t->localPosition = ReadVec(*it, {});
    if (auto it = tree.find("scale"); it != tree.end()) t->localScale = ReadVec(*it, {1, 1, 1});
    if (auto it = tree.find("rotation"); it != tree.end() && it->is_number()) t->localRotationZ = it->get<float>();
    if (parent) {
        // Linked before the components are read, so ReadLayout can already follow the parent
        // chain. The object's own children do not exist yet at that point.
        obj->parent_ = parent;
        parent->children_.emplace_back(obj);
    }
    if (auto it = tree.find("components"); it != tree.end() && it->is_array()) {
        for (const auto& cj : *it) {
            if (!cj.is_object()) continue;
            std::string type = cj.value("type", std::string());
            auto c = ComponentRegistry::Create(type);
            if (!c) continue;  // reported by Expand
            // Works on a copy from which "type" and "enabled" are removed, leaving ReadLayout and
            // layoutProps with the component's own fields.
            json props = cj;
            props.erase("type");
            // Set before ReadLayout so that the component can reach its object while reading.
            c->owner_ = obj;
            if (auto e = props.find("enabled"); e != props.end()) {
                if (e->is_boolean()) c->enabled_ = e->get<bool>();
                props.erase(e);
            }
            // Kept as written because CheckRefs later takes the reference paths from here, not
            // from the component's members.
            c->layoutProps = props;
            c->ReadLayout(props);
            // Added only after reading: during ReadLayout a component finds the entries listed
            // before it on the object, but not itself.
            obj->components_.push_back(std::move(c));
        }
    }
    if (auto it = tree.find("children"); it != tree.end() && it->is_array())
        for (const auto& kid : *it)
            if (kid.is_object()) BuildInactive(kid, obj);
    return obj;
}

// Errors do not stop the build: they are reported, and the tree is made from what Expand returns.
// Reference paths are not checked here. The caller owns the result until it is attached.
GameObject* Layouts::BuildDetached(const json& tree, const std::string& file) {
    std::vector<LayoutError> errors;
    json expanded = Expand(tree, file, errors);
    Report(errors);
    return BuildInactive(expanded, nullptr);
}

GameObject* Layouts::Build(const json& tree, GameObject* parent) {
    if (!parent) parent = Engine::Get().sceneRoot();
    // Built detached so that no hook fires before the whole tree stands.
    GameObject* obj = BuildDetached(tree);
    obj->SetParent(parent);
    return obj;
}

// Writes the form that BuildInactive reads, so the two must change together.
json Layouts::Serialize(const GameObject* obj) {
    json j;
    j["name"] = obj->name;
    j["active"] = obj->activeSelf_;
    // Tag and layer are left out at their defaults; BuildInactive fills in "Untagged" itself and
    // leaves the layer alone.
    if (obj->tag != "Untagged") j["tag"] = obj->tag;
    if (obj->layer) j["layer"] = obj->layer;
    const Transform* t = obj->transform();
    j["position"] = {t->localPosition.x, t->localPosition.y, t->localPosition.z};
    j["rotation"] = t->localRotationZ;
    j["scale"] = {t->localScale.x, t->localScale.y, t->localScale.z};
    json comps = json::array();
    for (const auto& c : obj->components_) {
        if (c->destroyed_) continue;
        json cj = c->WriteLayout();
        // Setting a key on a JSON array or string throws, so a result that is not an object is
        // replaced by an empty one.
        if (!cj.is_object()) cj = json::object();
        cj["type"] = c->TypeName();
        if (!c->enabled_) cj["enabled"] = false;
        comps.push_back(std::move(cj));
    }
    j["components"] = std::move(comps);
    json kids = json::array();
    for (const auto& k : obj->children_)
        if (!k->destroyPending_) kids.push_back(Serialize(k.get()));
    j["children"] = std::move(kids);
    return j;
}

// If the file cannot be opened, out is left untouched. If parsing fails, out holds a discarded
// value and must not be used.
bool Layouts::LoadFile(const std::string& file, json& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    out = json::parse(ss.str(), nullptr, false);
    return !out.is_discarded();
}

// Reference paths, resolved as Component::RefPath does, from owner.
static GameObject* ResolveRef(GameObject* owner, const std::string& path, const std::vector<GameObject*>& roots,
                              bool engineRoots, bool& skipped) {
    // Lets the caller tell two null results apart: a path that is broken, and one that starts at a
    // root not in this list.
    skipped = false;
    if (path.empty() || path == ".") return owner;
    if (path[0] == '/') {
        std::string_view rest = std::string_view(path).substr(1);
        if (engineRoots) return Engine::Get().Find(rest);
        size_t slash = rest.find('/');
        // "/Canvas/Title/Text" splits into Canvas and Title/Text. For "/Canvas" there is no slash,
        // so first takes the whole rest and tail is empty, which gives the root itself.
        std::string_view first = rest.substr(0, slash);
        std::string_view tail = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        GameObject* top = nullptr;
        for (GameObject* r : roots)
            if (r->name == first) {
                top = r;
                break;
            }
        std::string_view name;
        int index = 0;
        // An exact name wins over an indexed one. The index counts from 1 among roots of the same
        // name: 2 drops to 1 at the first match and to 0 at the second, which is chosen.
        if (!top && GameObject::SplitIndex(first, name, index))
            for (GameObject* r : roots)
                if (r->name == name && --index == 0) {
                    top = r;
                    break;
                }
        if (!top) {
            skipped = true;  // not in this file: an object another scene keeps
            return nullptr;
        }
        return tail.empty() ? top : top->Find(tail);
    }
    return Component::RelativeRef(owner, path);
}

// Puts each ancestor's name in front, so Text grows to Title/Text and then Canvas/Title/Text. The
// scene root's name is left out, matching how object paths are written in errors.
static std::string PathFromRoot(const GameObject* o) {
    std::string p = o->name;
    for (const GameObject* a = o->parent(); a && !a->isSceneRoot_; a = a->parent()) p = a->name + "/" + p;
    return p;
}

// Adds to errors without clearing it. The roots must all be built before the call, since a path in
// one may lead into another.
void Layouts::CheckRefs(const std::vector<GameObject*>& roots, const std::string& file,
                        std::vector<LayoutError>& errors, bool engineRoots) {
    for (GameObject* root : roots) {
        root->Walk([&](GameObject* o) {
            for (const auto& c : o->components()) {
                const LayoutSchema* schema = ComponentRegistry::Schema(c->TypeName());
                if (!schema) continue;
                for (const auto& f : schema->fields()) {
                    if (f.ref == LayoutSchema::Field::RefKind::None) continue;
                    auto it = c->layoutProps.find(f.name);
                    if (it == c->layoutProps.end()) continue;
                    std::vector<std::string> paths;
                    // Goes by the shape of the value, not by RefKind: a lone string, a list of
                    // strings, and a list of entries with a "target" all end up as plain paths.
                    if (it->is_string()) paths.push_back(it->get<std::string>());
                    if (it->is_array())
                        for (const auto& v : *it) {
                            if (v.is_string()) paths.push_back(v.get<std::string>());
                            if (v.is_object() && v.contains("target") && v["target"].is_string())
                                paths.push_back(v["target"].get<std::string>());
                        }
                    for (const auto& p : paths) {
                        bool skipped = false;
                        GameObject* target = ResolveRef(o, p, roots, engineRoots, skipped);
                        std::string where = std::string(c->TypeName()) + "." + f.name;
                        if (skipped) continue;
                        if (!target)
                            errors.push_back({file, PathFromRoot(o), where + ": path '" + p + "' finds nothing"});
                        else if (f.refOk && !f.refOk(target))
                            errors.push_back({file, PathFromRoot(o),
                                              where + ": '" + p + "' has no " + f.refType});
                    }
                }
            }
        });
    }
}

namespace {

struct ErrorLog {
    // Texts already printed. Neither TakeErrors nor ClearCache empties this set, so an error with
    // the same text stays silent after a reload.
    std::set<std::string> printed;
    std::vector<LayoutError> pending;
};

ErrorLog& Log() {
    static ErrorLog log;
    return log;
}

// Templates whose references have been checked once.
std::set<std::string>& RefChecked() {
    // Keyed by Resources::PathOf, so the same template under a different Resources::root is
    // checked again.
    static std::set<std::string> s;
    return s;
}

}  // namespace

void ClearTemplateFiles();  // LayoutExpand.cpp

void Layouts::ClearCache() {
    ClearTemplateFiles();
    RefChecked().clear();
}

void Layouts::Report(const std::vector<LayoutError>& errors) {
    for (const auto& e : errors) {
        std::string text = e.ToString();
        // The key is the full text with file and object path, so one message on two objects at
        // different paths is printed twice. A repeat is not added to pending either.
        if (!Log().printed.insert(text).second) continue;
        std::fprintf(stderr, "layout: %s\n", text.c_str());
        Log().pending.push_back(e);
    }
}

std::vector<LayoutError> Layouts::TakeErrors() {
    std::vector<LayoutError> out;
    out.swap(Log().pending);
    return out;
}

Template Layouts::LoadTemplate(const std::string& path) {
    Template t;
    t.path = path;
    std::vector<LayoutError> errors;
    // Loads the file by way of a placement, so that Expand treats it just as it would a child that
    // places this template.
    json placement = {{"template", path}};
    json raw;
    // raw serves only for this test. A missing or unparsable file, or one with "objects", gives a
    // Template whose tree is null, with nothing reported.
    if (!LoadFile(Resources::PathOf(path + ".json"), raw) || !raw.is_object() || raw.contains("objects"))
        return t;
    json tree = Expand(placement, path + ".json", errors);
    if (RefChecked().insert(Resources::PathOf(path)).second) {
        // A throwaway tree, built once per path until ClearCache and freed at the end of this
        // block. As it is the sole root, absolute paths that start at another name are skipped.
        std::unique_ptr<GameObject> trial(BuildInactive(tree, nullptr));
        CheckRefs({trial.get()}, path + ".json", errors, false);
    }
    Report(errors);
    // Copies of the Template share this one tree, so it is const; Instantiate changes its own
    // copy.
    t.tree = std::make_shared<const json>(std::move(tree));
    t.expanded = true;
    return t;
}

// Errors are returned and not passed to Report, so those gathered here do not enter the log.
std::vector<LayoutError> Layouts::Check(const std::string& file) {
    std::vector<LayoutError> errors;
    json raw;
    std::string full = Resources::PathOf(file);
    {
        std::ifstream in(full, std::ios::binary);
        if (!in) return {{file, "", "cannot read the file"}};
        std::stringstream ss;
        ss << in.rdbuf();
        try {
            // Parses with exceptions, unlike LoadFile, so that the parser's own account of the
            // failure reaches the message.
            raw = json::parse(ss.str());
        } catch (const json::parse_error& e) {
            return {{file, "", std::string("not JSON: ") + e.what()}};
        }
    }
    std::vector<std::unique_ptr<GameObject>> built;
    if (raw.is_object() && raw.contains("objects")) {
        if (!raw["objects"].is_array()) return {{file, "", "\"objects\" must be a list"}};
        // The whole list is built before CheckRefs runs, so a path such as "/B" in the first
        // object can find a later one.
        for (const auto& o : raw["objects"]) built.emplace_back(BuildInactive(Expand(o, file, errors), nullptr));
    } else {
        // Placements name templates without the extension: "Prefabs/X.json" loses its last five
        // characters and becomes "Prefabs/X".
        std::string tpl = file.size() > 5 && file.ends_with(".json") ? file.substr(0, file.size() - 5) : file;
        built.emplace_back(BuildInactive(Expand(json{{"template", tpl}}, file, errors), nullptr));
    }
    std::vector<GameObject*> roots;
    // These pointers are borrowed; built keeps ownership and frees the trees on return.
    for (auto& b : built) roots.push_back(b.get());
    CheckRefs(roots, file, errors, false);
    return errors;
}

GameObject* Instantiate(const GameObject* source, GameObject* parent) {
    if (!source) return nullptr;
    // The copy goes through JSON, so a component carries over only what its WriteLayout gives.
    // Destroyed components and children awaiting destruction are left behind.
    json j = Layouts::Serialize(source);
    j["name"] = source->name + "(Clone)";
    if (!parent) parent = Engine::Get().sceneRoot();
    GameObject* obj = Layouts::BuildInactive(j, nullptr);
    obj->SetParent(parent);
    return obj;
}

GameObject* Instantiate(const Template& source, GameObject* parent) {
    if (!source.tree) return nullptr;
    json j;
    if (source.expanded) {
        // A deep copy, so the edits to name and active below do not reach the shared tree.
        j = *source.tree;
    } else {
        std::vector<LayoutError> errors;
        // A tree not yet expanded goes through this on each call, but Report prints a given error
        // only once. "<template>" fills in for the file name when there is no path.
        j = Layouts::Expand(*source.tree, source.path.empty() ? "<template>" : source.path + ".json", errors);
        Layouts::Report(errors);
    }
    j["name"] = j.value("name", std::string("GameObject")) + "(Clone)";
    // Can only switch the copy off: when source.active is true, the "active" value in the tree
    // stands.
    if (!source.active) j["active"] = false;
    if (!parent) parent = Engine::Get().sceneRoot();
    GameObject* obj = Layouts::BuildInactive(j, nullptr);
    obj->SetParent(parent);
    return obj;
}

}  // namespace platform
