// Script commands acting through the UI and input: click, tap, drag, type, slide, expect. A PATH with
// spaces goes in double quotes; in expect's TEXT "\n" is a line break. Clicks, taps and drags play
// over the next frames as a pointer would; the script goes on when they are done.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/headless/Harness.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTree.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Camera.h"
#include "platform/world/TextMesh.h"

namespace platform {

namespace {

InputEvent Ev(InputEvent::Kind k, Vector2 p) { return {k, p, 0, {}}; }

// Where the centre of a UI object lies on the screen; false when it is not on a canvas.
bool CentreOf(GameObject* obj, Vector2& out) {
    // Layout is brought up to date first, otherwise the corners could still be those from before a
    // change made by an earlier command.
    Canvas::ForceUpdateCanvases();
    bool found = false;
    UiTree::Walk([&](const UiNode& n) {
        if (n.obj != obj) return;
        Vector2 c[4];
        n.Corners(n.rect, c);
        // Corners 0 and 2 are opposite, so their mean is the centre even of a turned rectangle:
        // (100, 40) and (300, 80) give (200, 60).
        out = {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
        found = true;
    });
    return found;
}

// Depth-first search by name, scene before persistent objects, first match wins. Inactive objects
// are passed over with their whole subtree. The roots are walked without a test of their own state
// and are never matches themselves. A match must carry a BoxCollider, which is why Tap uses that
// component without a null check.
GameObject* FindLayer(const std::string& name) {
    GameObject* found = nullptr;
    std::function<void(GameObject*)> walk = [&](GameObject* o) {
        // Once something is found, each remaining call returns here at once, so the walk of the
        // persistent root cannot replace a match from the scene.
        if (found || (!o->isSceneRoot_ && !o->activeSelf())) return;
        if (!o->isSceneRoot_ && o->name == name && o->tag == "Layer" && o->GetComponent<BoxCollider>()) {
            found = o;
            return;
        }
        for (auto& k : o->children()) walk(k.get());
    };
    walk(Engine::Get().sceneRoot());
    walk(Engine::Get().persistentRoot());
    return found;
}

// Returns an empty string on success and the reason otherwise, as the other commands here do. The
// checks run from the object to the pointer, so the message names the first thing that would stop
// a real click.
std::string Click(Harness& h, const std::string& args) {
    std::string path = Harness::WholePath(args);
    GameObject* obj = Engine::Get().Find(path);
    if (!obj) return "no object at '" + path + "'";
    if (!obj->activeInHierarchy()) return "'" + path + "' is not active";
    auto* sel = obj->GetComponent<Selectable>();
    if (!sel) return "no button or toggle at '" + path + "'";
    if (!sel->IsInteractable()) return "'" + path + "' is not interactable";
    Vector2 c;
    if (!CentreOf(obj, c)) return "'" + path + "' is not on a canvas";
    // The topmost object at the centre is often a child such as a label, so the test compares the
    // Selectable that would receive the click, not the object that was hit.
    GameObject* top = UiTree::HitTest(c);
    if (!top || EventSystem::ClickTarget(top) != sel)
        return "'" + path + "' is covered by '" + (top ? top->name : std::string("nothing")) + "'";
    // Each inner list is one frame, so press and release land in different frames. The wait is one
    // less than the number of frames queued, as in Drag.
    Input::QueueFrames({{Ev(InputEvent::Kind::Down, c)}, {Ev(InputEvent::Kind::Up, c)}});
    h.waitFrames = 1;
    return "";
}

std::string Tap(Harness& h, const std::string& args) {
    std::string name = Harness::WholePath(args);
    GameObject* layer = FindLayer(name);
    if (!layer) return "no layer '" + name + "'";
    Camera* cam = Camera::main();
    if (!cam) return "no main camera";
    Vector3 lo, hi;
    layer->GetComponent<BoxCollider>()->WorldBounds(lo, hi);
    // The centre of the collider's world box is what gets tapped, so a layer whose centre lies
    // outside the screen is refused even if an edge of it is visible.
    Vector3 s = cam->WorldToScreenPoint({(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, (lo.z + hi.z) * 0.5f});
    if (s.x < 0 || s.x > Screen::width || s.y < 0 || s.y > Screen::height)
        return "layer '" + name + "' is off screen";
    Vector2 p{s.x, s.y};
    Input::QueueFrames({{Ev(InputEvent::Kind::Down, p)}, {Ev(InputEvent::Kind::Up, p)}});
    h.waitFrames = 1;
    return "";
}

// Drags vertically from the middle of the screen. A distance of 200 gives one press, ten moves at
// +20, +40 and so on up to +200, and a release at +200: 12 frames, with a wait of 11.
std::string Drag(Harness& h, const std::string& args) {
    char* end = nullptr;
    double dy = std::strtod(args.c_str(), &end);
    // Text left after the number is refused, as in "120px". The isfinite test is needed because
    // strtod also accepts "inf" and "nan".
    if (args.empty() || (end && *end) || !std::isfinite(dy)) return "drag needs a distance in screen points";
    const int steps = 10;
    Vector2 c{Screen::width * 0.5f, Screen::height * 0.5f};
    std::vector<std::vector<InputEvent>> frames;
    frames.push_back({Ev(InputEvent::Kind::Down, c)});
    for (int i = 1; i <= steps; ++i)
        frames.push_back({Ev(InputEvent::Kind::Move, {c.x, c.y + static_cast<float>(dy * i / steps)})});
    frames.push_back({Ev(InputEvent::Kind::Up, {c.x, c.y + static_cast<float>(dy)})});
    // Must be read before the next line moves the list away.
    h.waitFrames = static_cast<int>(frames.size()) - 1;
    Input::QueueFrames(std::move(frames));
    return "";
}

// Replaces the content of the field at once, without pointer or key events, so no frames are
// waited for.
std::string Type(Harness&, const std::string& args) {
    std::string path, text;
    Harness::SplitPath(args, path, text);
    GameObject* obj = Engine::Get().Find(path);
    if (!obj) return "no object at '" + path + "'";
    auto* field = obj->GetComponent<InputField>();
    if (!field) return "no input field at '" + path + "'";
    if (!field->IsInteractable()) return "'" + path + "' is not interactable";
    // A quoted text is typed as it stands, leading spaces included.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    // The old text is cleared only after activation and the new text is added before deactivation,
    // so the change happens within one editing session.
    field->ActivateInputField();
    field->text.clear();
    field->AppendText(Harness::Unescape(text));
    field->DeactivateInputField();
    return "";
}

std::string Slide(Harness&, const std::string& args) {
    std::string path, rest;
    Harness::SplitPath(args, path, rest);
    char* end = nullptr;
    double v = std::strtod(rest.c_str(), &end);
    // The range test is written as a negated "inside", which also refuses NaN; testing for below 0
    // or above 1 would let it through.
    if (rest.empty() || (end && *end) || !(v >= 0 && v <= 1)) return "slide needs a value from 0 to 1";
    GameObject* obj = Engine::Get().Find(path);
    if (!obj) return "no object at '" + path + "'";
    if (!obj->activeInHierarchy()) return "'" + path + "' is not active";
    auto* slider = obj->GetComponent<Slider>();
    if (!slider) return "no slider at '" + path + "'";
    if (!slider->IsInteractable()) return "'" + path + "' is not interactable";
    slider->SetValue(static_cast<float>(v));
    return "";
}

// The first component found decides, in the order Text, InputField, TextMesh.
std::string Expect(Harness&, const std::string& args) {
    std::string path, want;
    Harness::SplitPath(args, path, want);
    want = Harness::Unescape(want);
    GameObject* obj = Engine::Get().Find(path);
    if (!obj) return "no object at '" + path + "'";
    std::string raw, shown;
    if (auto* t = obj->GetComponent<Text>()) {
        raw = t->text;
        // A Text can display something other than its stored string, and either form satisfies the
        // command. The failure message quotes the stored one.
        shown = t->shownText();
    } else if (auto* f = obj->GetComponent<InputField>()) {
        raw = shown = f->text;
    } else if (auto* m = obj->GetComponent<TextMesh>()) {
        raw = shown = m->text;
    } else {
        return "no text label at '" + path + "'";
    }
    if (raw == want || shown == want) return "";
    return "'" + path + "' shows '" + raw + "', not '" + want + "'";
}

// The initialiser runs during static initialisation, which puts the commands in the Harness table
// without an explicit call. The returned value only gives the constant something to hold.
const bool g_registered = [] {
    Harness::AddCommand("click", Click);
    Harness::AddCommand("tap", Tap);
    Harness::AddCommand("drag", Drag);
    Harness::AddCommand("type", Type);
    Harness::AddCommand("slide", Slide);
    Harness::AddCommand("expect", Expect);
    return true;
}();

}  // namespace

}  // namespace platform
