// Template placement and field checks of layout trees: turns a tree as written into one with no
// placements, every field of the kind its component reads; what is wrong is left out and listed.
#include <map>
#include <set>
#include <sys/stat.h>

#include "platform/engine/LayoutSchema.h"
#include "platform/engine/Layouts.h"
#include "platform/engine/Registry.h"

namespace platform {

using nlohmann::json;

namespace {

// One template as last read: either tree is set, or problem says why not. The tree is shared and
// const, so a user can hold on to it while the entry is replaced.
struct CachedFile {
    long long mtime = 0;
    long long size = -1;
    std::shared_ptr<const json> tree;  // null: unreadable
    std::string problem;
};

std::map<std::string, CachedFile>& FileCache() {
    static std::map<std::string, CachedFile> cache;
    return cache;
}

// A template file, read once while it stays the same on disk.
const CachedFile& ReadTemplateFile(const std::string& full) {
    struct stat st {};
    bool exists = ::stat(full.c_str(), &st) == 0;
    long long mtime = exists ? static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec : 0;
    long long size = exists ? static_cast<long long>(st.st_size) : -1;
    // A map keeps its entries in place as others are added, so the returned reference stays valid
    // through nested reads; ClearTemplateFiles ends it.
    CachedFile& c = FileCache()[full];
    // Time and size must both match. A failed read leaves tree null and is tried again at each
    // call, so a mended file is picked up.
    if (c.tree && c.mtime == mtime && c.size == size) return c;
    c = CachedFile{mtime, size, nullptr, ""};
    if (!exists) {
        c.problem = "not found";
        return c;
    }
    json j;
    if (!Layouts::LoadFile(full, j)) {
        c.problem = "not JSON";
        return c;
    }
    if (!j.is_object() || j.contains("objects")) {
        c.problem = "not an object tree (a scene cannot be placed)";
        return c;
    }
    c.tree = std::make_shared<const json>(std::move(j));
    return c;
}

// A key outside this set is a load error. The set lacks template and overrides, so a node that
// carries overrides without a template is reported.
const std::set<std::string> kObjectFields = {"name",     "active", "tag",        "layer",   "position",
                                             "rotation", "scale",  "components", "children", "rect"};

// Where messages go and which templates are open. Each nested template gets its own Ctx with its
// own file name and a copy of stack, while errors points at the one list of the caller.
struct Ctx {
    std::string file;
    std::vector<std::string> stack;  // templates being placed, outermost first
    std::vector<LayoutError>* errors;
    void Error(const std::string& path, std::string msg) const { errors->push_back({file, path, std::move(msg)}); }
};

std::string Join(const std::string& path, const std::string& name) { return path.empty() ? name : path + "/" + name; }

std::string Shown(const json& v) {
    std::string s = v.dump();
    return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

// Object fields other than components and children; bad ones are dropped.
void CheckObjectFields(json& node, const std::string& path, const Ctx& ctx, bool placement) {
    static LayoutSchema schema = [] {
        LayoutSchema s;
        s.String("name").Bool("active").String("tag").Int("layer").Vec3("position").Number("rotation").Vec3("scale");
        return s;
    }();
    // Keys are gathered here and erased after the loop, since erasing the current entry would
    // invalidate the iterator.
    std::vector<std::string> drop;
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        if (placement && (key == "template" || key == "overrides")) continue;
        if (!kObjectFields.count(key)) {
            ctx.Error(path, "unknown object field '" + key + "'");
            drop.push_back(key);
            continue;
        }
        // components, children and rect have no kind in this schema, so their shape is tested
        // below. The code that reads them later relies on that and loops over them without asking
        // again.
        if (const LayoutSchema::Field* f = schema.Find(key); f && !f->ok(*it)) {
            ctx.Error(path, "'" + key + "' must be " + f->what + ", not " + Shown(*it));
            drop.push_back(key);
        }
        if ((key == "components" || key == "children") && !it->is_array()) {
            ctx.Error(path, "'" + key + "' must be a list");
            drop.push_back(key);
        }
        if (key == "rect" && !it->is_object()) {
            ctx.Error(path, "'rect' must be an object of RectTransform fields");
            drop.push_back(key);
        }
    }
    for (const auto& k : drop) node.erase(k);
}

// Checks one component entry, dropping bad fields; false when the entry must go.
bool CheckComponent(json& comp, const std::string& path, const Ctx& ctx) {
    // Without a known type no field can be judged, so the whole entry goes; a bad field further
    // down costs just that field.
    if (!comp.is_object() || !comp.contains("type") || !comp["type"].is_string()) {
        ctx.Error(path, "a component entry needs a \"type\"");
        return false;
    }
    std::string type = comp["type"].get<std::string>();
    const LayoutSchema* schema = ComponentRegistry::Schema(type);
    if (!schema) {
        ctx.Error(path, "unknown component type '" + type + "'");
        return false;
    }
    std::vector<std::string> drop;
    for (auto it = comp.begin(); it != comp.end(); ++it) {
        const std::string& key = it.key();
        if (key == "type") continue;
        if (key == "enabled") {
            if (!it->is_boolean()) {
                ctx.Error(path, type + ".enabled must be true or false, not " + Shown(*it));
                drop.push_back(key);
            }
            continue;
        }
        const LayoutSchema::Field* f = schema->Find(key);
        if (!f) {
            ctx.Error(path, type + " has no field '" + key + "'");
            drop.push_back(key);
        } else if (!f->ok(*it)) {
            ctx.Error(path, type + "." + key + " must be " + f->what + ", not " + Shown(*it));
            drop.push_back(key);
        }
    }
    for (const auto& k : drop) comp.erase(k);
    return true;
}

// Checked component entries of a node's "components" (and its "rect" as a RectTransform entry).
json CheckedComponents(json& node, const std::string& path, const Ctx& ctx) {
    json out = json::array();
    if (auto it = node.find("components"); it != node.end())
        for (auto& c : *it)
            if (CheckComponent(c, path, ctx)) out.push_back(c);
    if (auto it = node.find("rect"); it != node.end()) {
        // Shorthand for a component: the type is written in, over any given one, and the entry
        // then passes the same check and goes to the front.
        json rt = *it;
        rt["type"] = "RectTransform";
        if (CheckComponent(rt, path, ctx)) out.insert(out.begin(), rt);
    }
    node.erase("components");
    node.erase("rect");
    return out;
}

// Entries of the same type as one already there merge into it (fields replaced); others are added.
void MergeComponents(json& target, const json& entries) {
    json& comps = target["components"];
    if (!comps.is_array()) comps = json::array();
    for (const auto& e : entries) {
        bool merged = false;
        for (auto& c : comps)
            if (c.value("type", std::string()) == e["type"].get<std::string>()) {
                // Fields are replaced whole, not merged deeper: a field {"a": 1, "b": 2}
                // overridden by {"a": 5} ends as {"a": 5}. The first entry of the type takes them,
                // and its fields not named in e stay.
                for (auto it = e.begin(); it != e.end(); ++it) c[it.key()] = it.value();
                merged = true;
                break;
            }
        if (!merged) comps.push_back(e);
    }
}

json ExpandNode(const json& in, const std::string& parentPath, Ctx& ctx);

// The child of a built tree at "A/B#2"; null when a step is missing.
json* FindChild(json& node, std::string_view path) {
    // Walks the steps as GameObject::Find does, so a path means the same here as in the built
    // scene. An empty path gives node itself, so an override keyed "" reaches the template's root.
    json* cur = &node;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (step.empty()) continue;
        auto kids = cur->find("children");
        if (kids == cur->end() || !kids->is_array()) return nullptr;
        json* next = nullptr;
        for (auto& k : *kids)
            if (k.value("name", std::string()) == step) {
                next = &k;
                break;
            }
        std::string_view name;
        int index = 0;
        // An exact name wins; failing that, "B#2" counts the children named B and takes the
        // second.
        if (!next && GameObject::SplitIndex(step, name, index))
            for (auto& k : *kids)
                if (k.value("name", std::string()) == name && --index == 0) {
                    next = &k;
                    break;
                }
        if (!next) return nullptr;
        cur = next;
    }
    return cur;
}

// Applies a placement's (or an override's) fields to an expanded tree.
void ApplyOverride(json& target, json over, const std::string& path, Ctx& ctx, bool placement) {
    CheckObjectFields(over, path, ctx, placement);
    json comps = CheckedComponents(over, path, ctx);
    MergeComponents(target, comps);
    for (const char* key : {"name", "active", "tag", "layer", "position", "rotation", "scale"})
        if (auto it = over.find(key); it != over.end()) target[key] = *it;
    if (auto it = over.find("children"); it != over.end()) {
        json& kids = target["children"];
        if (!kids.is_array()) kids = json::array();
        // Children are added after the template's own, not merged by name, and may be placements
        // in turn.
        for (const auto& k : *it) kids.push_back(ExpandNode(k, path, ctx));
    }
}

// Stands in for a placement that cannot be expanded, so the parent keeps an object in that spot
// and later siblings keep their order.
json Stub(const json& in, const std::string& name) {
    json out = {{"name", name}};
    if (auto it = in.find("active"); it != in.end() && it->is_boolean()) out["active"] = *it;
    return out;
}

// Builds from the inside out: the template is expanded first, then the placement's own fields go
// over it, then its overrides, so the outer file has the last word.
json ExpandPlacement(const json& in, const std::string& parentPath, Ctx& ctx) {
    const json& tv = in["template"];
    std::string tpl = tv.is_string() ? tv.get<std::string>() : std::string();
    // "UI/Button" gives Button, used in messages and stubs when the placement has no name. The
    // expanded root still keeps the template's own name.
    std::string shortName = tpl.substr(tpl.rfind('/') == std::string::npos ? 0 : tpl.rfind('/') + 1);
    std::string name = in.contains("name") && in["name"].is_string() ? in["name"].get<std::string>() : shortName;
    std::string path = Join(parentPath, name.empty() ? "GameObject" : name);
    if (tpl.empty()) {
        ctx.Error(path, "'template' must be a resource path");
        return Stub(in, name.empty() ? "GameObject" : name);
    }
    // The stack holds just the templates still open, so placing one twice side by side is no
    // cycle. With A placing B and B placing A, the message ends in "A -> B -> A".
    for (const auto& s : ctx.stack)
        if (s == tpl) {
            std::string chain;
            for (const auto& t : ctx.stack) chain += t + " -> ";
            ctx.Error(path, "template cycle: " + chain + tpl);
            return Stub(in, name);
        }
    const CachedFile& f = ReadTemplateFile(Resources::PathOf(tpl + ".json"));
    if (!f.tree) {
        ctx.Error(path, "missing template '" + tpl + "' (" + f.problem + ")");
        return Stub(in, name);
    }
    std::shared_ptr<const json> raw = f.tree;  // the cache may change while nested templates load
    Ctx inner{tpl + ".json", ctx.stack, ctx.errors};
    inner.stack.push_back(tpl);
    json base = ExpandNode(*raw, "", inner);
    json over = in;
    over.erase("template");
    json overrides = over.contains("overrides") ? over["overrides"] : json();
    over.erase("overrides");
    // Children the placement adds are in the tree before the overrides run, so override paths can
    // reach them too.
    ApplyOverride(base, over, path, ctx, true);
    if (!overrides.is_null()) {
        if (!overrides.is_object()) {
            ctx.Error(path, "'overrides' must map child paths to fields");
        } else {
            // Keys come in sorted order, each looked up in the tree as the earlier ones left it:
            // once "A" renames its child to B, that child's C is found by "B/C" and no longer by
            // "A/C".
            for (auto it = overrides.begin(); it != overrides.end(); ++it) {
                json* child = FindChild(base, it.key());
                std::string childPath = Join(path, it.key());
                if (!child) {
                    ctx.Error(path, "override '" + it.key() + "' finds nothing in template '" + tpl + "'");
                    continue;
                }
                if (!it->is_object()) {
                    ctx.Error(childPath, "an override must be an object");
                    continue;
                }
                ApplyOverride(*child, *it, childPath, ctx, false);
            }
        }
    }
    return base;
}

json ExpandNode(const json& in, const std::string& parentPath, Ctx& ctx) {
    if (!in.is_object()) {
        ctx.Error(parentPath, "an object must be a JSON object, not " + Shown(in));
        return json{{"name", "GameObject"}};
    }
    // Placements branch off before the field check, which would report template as unknown.
    if (in.contains("template")) return ExpandPlacement(in, parentPath, ctx);
    json node = in;
    std::string name = node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>()
                                                                          : std::string("GameObject");
    std::string path = Join(parentPath, name);
    CheckObjectFields(node, path, ctx, false);
    json comps = CheckedComponents(node, path, ctx);
    if (!comps.empty()) node["components"] = std::move(comps);
    if (auto it = node.find("children"); it != node.end()) {
        json kids = json::array();
        for (const auto& k : *it) kids.push_back(ExpandNode(k, path, ctx));
        *it = std::move(kids);
    }
    return node;
}

}  // namespace

// The input stays as it is; the result is a new tree. file is used for messages alone and is not
// put on the stack, so a template that is expanded directly and places itself is caught one level
// further in.
json Layouts::Expand(const json& tree, const std::string& file, std::vector<LayoutError>& errors) {
    Ctx ctx{file, {}, &errors};
    return ExpandNode(tree, "", ctx);
}

// Trees still held elsewhere live on through their shared_ptr; the next placement reads from disk
// again.
void ClearTemplateFiles() { FileCache().clear(); }

}  // namespace platform
