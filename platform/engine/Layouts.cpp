#include "platform/engine/Layouts.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"

namespace platform {

using nlohmann::json;

static Vector3 ReadVec(const json& j, Vector3 def) {
    if (!j.is_array() || j.size() < 2) return def;
    return {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : def.z};
}

GameObject* Layouts::BuildInactive(const json& tree, GameObject* parent) {
    auto* obj = new GameObject(tree.value("name", std::string("GameObject")));
    obj->activeSelf_ = tree.value("active", true);
    obj->tag = tree.value("tag", std::string("Untagged"));
    obj->layer = tree.value("layer", 0);
    Transform* t = obj->transform();
    if (auto it = tree.find("position"); it != tree.end()) t->localPosition = ReadVec(*it, {});
    if (auto it = tree.find("scale"); it != tree.end()) t->localScale = ReadVec(*it, {1, 1, 1});
    t->localRotationZ = tree.value("rotation", 0.0f);
    if (parent) {
        obj->parent_ = parent;
        parent->children_.emplace_back(obj);
    }
    if (auto it = tree.find("components"); it != tree.end()) {
        for (const auto& cj : *it) {
            std::string type = cj.value("type", std::string());
            auto c = ComponentRegistry::Create(type);
            if (!c) {
                std::fprintf(stderr, "layout: unknown component type '%s' on '%s'\n", type.c_str(),
                             obj->name.c_str());
                continue;
            }
            json props = cj;
            props.erase("type");
            c->owner_ = obj;
            c->enabled_ = props.value("enabled", true);
            props.erase("enabled");
            c->layoutProps = props;
            c->ReadLayout(props);
            obj->components_.push_back(std::move(c));
        }
    }
    if (auto it = tree.find("children"); it != tree.end())
        for (const auto& kid : *it) BuildInactive(kid, obj);
    return obj;
}

GameObject* Layouts::Build(const json& tree, GameObject* parent) {
    if (!parent) parent = Engine::Get().sceneRoot();
    // Built detached so that no hook fires before the whole tree stands.
    GameObject* obj = BuildInactive(tree, nullptr);
    obj->SetParent(parent);
    return obj;
}

json Layouts::Serialize(const GameObject* obj) {
    json j;
    j["name"] = obj->name;
    j["active"] = obj->activeSelf_;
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

bool Layouts::LoadFile(const std::string& file, json& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    out = json::parse(ss.str(), nullptr, false);
    return !out.is_discarded();
}

Template Layouts::LoadTemplate(const std::string& path) {
    Template t;
    json j;
    if (LoadFile(Resources::PathOf(path + ".json"), j) && j.is_object())
        t.tree = std::make_shared<const json>(std::move(j));
    return t;
}

GameObject* Instantiate(const GameObject* source, GameObject* parent) {
    if (!source) return nullptr;
    json j = Layouts::Serialize(source);
    j["name"] = source->name + "(Clone)";
    return Layouts::Build(j, parent);
}

GameObject* Instantiate(const Template& source, GameObject* parent) {
    if (!source.tree) return nullptr;
    json j = *source.tree;
    j["name"] = j.value("name", std::string("GameObject")) + "(Clone)";
    if (!source.active) j["active"] = false;
    return Layouts::Build(j, parent);
}

}  // namespace platform
