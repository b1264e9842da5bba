/*
 * Turns the frame's input events into presses, drags, clicks, scrolling and text edits. Process
 * dispatches the events first and then updates the hover look, so hover reflects the press state
 * they leave. OnDown records the pressed control and a possible drag target in one shared
 * PressState, OnMove may hand the press over to a drag, and OnUp ends both, clicking only if the
 * same control is still under the pointer. Text events go to the focused field.
 */
#include "platform/ui/EventSystem.h"

#include <cmath>

#include "platform/engine/Component.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiTree.h"

namespace platform {

namespace {

struct PressState {
    Handle<Selectable> press;      // control pressed
    Handle<Component> dragTarget;  // scroll view or slider a drag would go to
    Vector2 downPos, lastPos;
    bool down = false;
    bool dragging = false;
    Handle<InputField> focus;
    Handle<Selectable> hovered;
};

PressState& P() {
    static PressState s;
    return s;
}

// Finds the nearest enabled T on the object or its ancestors, leaving out the scene root. A null
// start gives null, which OnScroll relies on when nothing is hit.
template <class T>
T* FirstUp(GameObject* o) {
    for (; o && !o->isSceneRoot_; o = o->parent())
        if (T* t = o->GetComponent<T>(); t && t->enabled()) return t;
    return nullptr;
}

// The nearest object wins, so a slider inside a scroll view takes the drag; on one object the
// slider is preferred.
Component* DragTargetOf(GameObject* hit) {
    for (GameObject* o = hit; o && !o->isSceneRoot_; o = o->parent()) {
        if (auto* s = o->GetComponent<Slider>(); s && s->enabled()) return s;
        if (auto* s = o->GetComponent<ScrollRect>(); s && s->enabled()) return s;
    }
    return nullptr;
}

void OnDown(Vector2 p) {
    PressState& s = P();
    GameObject* hit = UiTree::HitTest(p);
    s.down = true;
    s.dragging = false;
    s.downPos = s.lastPos = p;
    s.press = hit ? EventSystem::ClickTarget(hit) : nullptr;
    s.dragTarget = hit ? DragTargetOf(hit) : nullptr;
    // A press anywhere but on the focused field ends its edit.
    if (InputField* f = s.focus.get(); f && s.press.get() != f) f->DeactivateInputField();
    if (Selectable* sel = s.press.get()) sel->OnPointerDown(p);
}

void OnMove(Vector2 p) {
    PressState& s = P();
    if (!s.down) return;
    Vector2 d = p - s.lastPos;
    s.lastPos = p;
    Component* target = s.dragTarget.get();
    // A slider that was itself pressed follows the pointer from the first move, with no threshold,
    // and keeps its press.
    if (auto* slider = dynamic_cast<Slider*>(target); slider && s.press.get() == slider) {
        slider->OnPointerDrag(p);
        return;
    }
    if (!s.dragging) {
        Vector2 total = p - s.downPos;
        if (!target || std::hypot(total.x, total.y) < EventSystem::dragThreshold) return;
        s.dragging = true;
        // The drag takes over: the pressed control will not be clicked.
        if (Selectable* sel = s.press.get()) sel->OnPointerUp(p);
        s.press = nullptr;
        // Uses the whole distance since the press so that movement held back below the threshold
        // is not lost: with a threshold of 10, moves of 6 and 6 in one direction scroll by 12.
        d = total;
    }
    if (auto* sr = dynamic_cast<ScrollRect*>(target)) {
        sr->dragging = true;
        sr->ScrollBy(d);
    } else if (auto* slider = dynamic_cast<Slider*>(target)) {
        slider->OnPointerDrag(p);
    }
}

void OnUp(Vector2 p) {
    PressState& s = P();
    if (!s.down) return;
    s.down = false;
    if (auto* sr = dynamic_cast<ScrollRect*>(s.dragTarget.get())) sr->dragging = false;
    Selectable* sel = s.press.get();
    // Cleared before the control's callbacks, so code they run sees no press in progress.
    s.press = nullptr;
    s.dragTarget = nullptr;
    if (!sel) return;
    sel->OnPointerUp(p);
    if (s.dragging) return;
    // Hit-tests again at the release point: letting go over another control still sends
    // OnPointerUp but no click.
    GameObject* hit = UiTree::HitTest(p);
    if (hit && EventSystem::ClickTarget(hit) == sel) sel->OnPointerClick();
}

// The control under the pointer shows its highlighted look; a press elsewhere keeps it from others.
void UpdateHover() {
    PressState& s = P();
    Selectable* now = nullptr;
    if (EventSystem::pointerInWindow) {
        Vector3 m = Input::mousePosition();
        if (GameObject* hit = UiTree::HitTest({m.x, m.y})) now = EventSystem::ClickTarget(hit);
        // Once a drag has taken over, press is null, so nothing is highlighted until the release.
        if (s.down && now != s.press.get()) now = nullptr;
    }
    Selectable* old = s.hovered.get();
    if (old == now) return;
    if (old) old->SetHovered(false);
    s.hovered = now;
    if (now) now->SetHovered(true);
}

void OnScroll(float steps) {
    GameObject* hit = UiTree::HitTest({Input::mousePosition().x, Input::mousePosition().y});
    if (ScrollRect* sr = FirstUp<ScrollRect>(hit)) sr->ScrollBy({0, -steps * sr->scrollSensitivity});
}

}  // namespace

GameObject* EventSystem::RaycastTop(Vector2 p) { return UiTree::HitTest(p); }

Selectable* EventSystem::ClickTarget(GameObject* hit) { return FirstUp<Selectable>(hit); }

bool EventSystem::IsPointerOverGameObject() {
    Vector3 m = Input::mousePosition();
    Canvas::ForceUpdateCanvases();
    return UiTree::HitTest({m.x, m.y}) != nullptr;
}

void EventSystem::Process() {
    DispatchEvents();
    if (hover) UpdateHover();
}

void EventSystem::DispatchEvents() {
    const auto& events = Input::FrameEvents();
    if (events.empty() && !P().down) return;
    if (!events.empty()) Canvas::ForceUpdateCanvases();
    // Handlers may run code that replaces Input's own vector, as Input::Reset does, so the loop
    // walks a copy.
    auto copy = events;
    for (const InputEvent& e : copy) {
        switch (e.kind) {
            case InputEvent::Kind::Down:
                OnDown(e.pos);
                break;
            case InputEvent::Kind::Move:
                OnMove(e.pos);
                break;
            case InputEvent::Kind::Up:
                OnUp(e.pos);
                break;
            case InputEvent::Kind::Scroll:
                OnScroll(e.amount);
                break;
            case InputEvent::Kind::Text:
                if (InputField* f = P().focus.get()) f->AppendText(e.text);
                break;
            case InputEvent::Kind::Backspace:
                if (InputField* f = P().focus.get()) f->Backspace();
                break;
            case InputEvent::Kind::Submit:
                if (InputField* f = P().focus.get()) f->DeactivateInputField();
                break;
        }
    }
}

InputField* EventSystem::focused() { return P().focus.get(); }

void EventSystem::SetFocus(InputField* field) {
    InputField* old = P().focus.get();
    // The new focus is stored before the old field is deactivated, so code run by that
    // deactivation already sees the new one.
    P().focus = field;
    if (old && old != field) old->DeactivateInputField();
}

bool EventSystem::WantsTextInput() { return P().focus.get() != nullptr; }

void EventSystem::Reset() { P() = PressState{}; }

}  // namespace platform
