// Script checks of what a screen shows: expect-active PATH true|false, expect-interactable PATH
// true|false, expect-sprite PATH NAME, absent PATH. Each fails with a message (the script then
// stops with exit 1); the first three also fail when nothing is at PATH.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/headless/Harness.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/world/SpriteRenderer.h"

namespace platform {

namespace {

// "true" / "false" -> want; an error message otherwise.
std::string ReadFlag(const std::string& text, bool& want) {
    if (text == "true" || text == "false") {
        want = text == "true";
        return "";
    }
    return "expected true or false, not '" + text + "'";
}

std::string ExpectActive(Harness&, const std::string& args) {
    std::string path, flag;
    Harness::SplitPath(args, path, flag);
    bool want = false;
    if (std::string e = ReadFlag(flag, want); !e.empty()) return e;
    GameObject* obj = Engine::Get().Find(path);
    if (!obj) return "no object at '" + path + "'";
    bool shown = obj->activeInHierarchy();
    if (shown == want) return "";
    if (shown) return "'" + path + "' is active";
    return "'" + path + "' is not active" + (obj->activeSelf() ? " (a parent is inactive)" : "");
}

std::string ExpectInteractable(Harness&, const std::string& args) {
    std::string path, flag;
    Harness::SplitPath(args, path, flag);
    bool want = false;
    if (std::string e = ReadFlag(flag, want); !e.empty()) return e;
    GameObject* obj = Engine::Get().Find(path);
    if (!obj) return "no object at '" + path + "'";
    auto* sel = obj->GetComponent<Selectable>();
    if (!sel) return "no button, toggle, slider or input field at '" + path + "'";
    if (sel->interactable == want) return "";
    return "'" + path + "' is " + (sel->interactable ? "interactable" : "not interactable");
}

// A sprite matches by its resource name ("Art/Common/GC") or the last part of it ("GC");
// "none" matches no sprite.
bool SpriteMatches(const SpritePtr& s, const std::string& want) {
    if (!s) return want == "none";
    if (s->name == want) return true;
    size_t slash = s->name.rfind('/');
    return slash != std::string::npos && s->name.compare(slash + 1, std::string::npos, want) == 0;
}

std::string ExpectSprite(Harness&, const std::string& args) {
    std::string path, want;
    Harness::SplitPath(args, path, want);
    if (want.empty()) return "expect-sprite needs a sprite name (or none)";
    GameObject* obj = Engine::Get().Find(path);
    if (!obj) return "no object at '" + path + "'";
    SpritePtr shown;
    if (auto* img = obj->GetComponent<Image>())
        shown = img->overrideSprite ? img->overrideSprite : img->sprite;
    else if (auto* sr = obj->GetComponent<SpriteRenderer>())
        shown = sr->sprite;
    else
        return "no image or sprite at '" + path + "'";
    if (SpriteMatches(shown, want)) return "";
    return "'" + path + "' shows sprite '" + (shown ? shown->name : std::string("none")) + "', not '" + want + "'";
}

// Whether any active object lies at path: every same-named object is tried at each step.
bool AnyActiveAt(const std::vector<GameObject*>& from, std::string_view path) {
    size_t slash = path.find('/');
    std::string_view step = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (GameObject* parent : from) {
        std::vector<GameObject*> next;
        for (auto& c : parent->children())
            if (c->name == step && !c->IsBeingDestroyed()) next.push_back(c.get());
        if (next.empty())
            if (GameObject* nth = parent->FindChild(step)) next.push_back(nth);
        for (GameObject* n : next) {
            if (!n->activeInHierarchy()) continue;
            if (rest.empty() || AnyActiveAt({n}, rest)) return true;
        }
    }
    return false;
}

std::string Absent(Harness&, const std::string& args) {
    std::string path = Harness::WholePath(args);
    if (path.empty()) return "absent needs a path";
    if (AnyActiveAt({Engine::Get().sceneRoot(), Engine::Get().persistentRoot()}, path))
        return "'" + path + "' is there and active";
    return "";
}

const bool g_registered = [] {
    Harness::AddCommand("expect-active", ExpectActive);
    Harness::AddCommand("expect-interactable", ExpectInteractable);
    Harness::AddCommand("expect-sprite", ExpectSprite);
    Harness::AddCommand("absent", Absent);
    return true;
}();

}  // namespace

}  // namespace platform
