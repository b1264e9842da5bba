/*
 * Binds handlers to buttons and toggles in two steps: a helper finds the component and clears its
 * listeners, then the overload adds one lambda holding its own copies of handler, value and sound.
 * Because the clearing comes first, binding the same control again replaces the handler and a
 * click never runs it twice. A transform that is null or lacks the component makes the whole
 * binding a quiet no-op.
 */
#include "Common/ToolsListener.h"

#include "Controls/AudioSourceControl.h"
#include "platform/engine/GameObject.h"

using platform::Button;
using platform::Toggle;
using platform::Transform;

void ToolsListener::PlayClick(AudioClipType type) {
    if (type != AudioClipType::Empty && AudioSourceControl::Instance)
        AudioSourceControl::Instance->Play(type);
}

static Button* ButtonOn(Transform* tr) { return tr ? tr->gameObject()->GetComponent<Button>() : nullptr; }
static Toggle* ToggleOn(Transform* tr) { return tr ? tr->gameObject()->GetComponent<Toggle>() : nullptr; }

// Leaves the button without a listener; the overloads with int values build on it and add theirs
// to the button it returns.
Button* ToolsListener::OnClickAddListener(Transform* tr) {
    Button* b = ButtonOn(tr);
    if (!b) return nullptr;
    b->onClick.RemoveAllListeners();
    b->SetEnabled(true);
    return b;
}

Button* ToolsListener::OnRemoveAllListeners(Transform* tr) {
    Button* b = ButtonOn(tr);
    if (b) b->onClick.RemoveAllListeners();
    return b;
}

Toggle* ToolsListener::OnClickToggleAddListener(Transform* tr) {
    Toggle* t = ToggleOn(tr);
    if (t) t->onValueChanged.RemoveAllListeners();
    return t;
}

void ToolsListener::OnClickAddListener(Transform* tr, _MyDelegateFun func, AudioClipType type) {
    // Uses the plain removal, so a button whose component was disabled stays disabled after this
    // binding.
    Button* b = OnRemoveAllListeners(tr);
    if (!b) return;
    b->onClick.AddListener([func, type] {
        // Tested at click time and ahead of the sound, so a button bound to a null handler stays
        // silent too.
        if (!func) return;
        PlayClick(type);
        func();
    });
}

void ToolsListener::OnClickAddListener(Transform* tr, _MyDelegate1 func, ViewType viewType,
                                       AudioClipType type) {
    Button* b = OnRemoveAllListeners(tr);
    if (!b) return;
    b->onClick.AddListener([func, viewType, type] {
        if (!func) return;
        PlayClick(type);
        func(viewType);
    });
}

void ToolsListener::OnClickAddListener(Transform* tr, _MyDelegateFun1 func, int value, AudioClipType type) {
    Button* b = OnClickAddListener(tr);
    if (!b) return;
    b->onClick.AddListener([func, value, type] {
        if (!func) return;
        PlayClick(type);
        func(value);
    });
}

void ToolsListener::OnClickAddListener(Transform* tr, _MyDelegateFun2 func, int value1, int value2,
                                       AudioClipType type) {
    Button* b = OnClickAddListener(tr);
    if (!b) return;
    b->onClick.AddListener([func, value1, value2, type] {
        if (!func) return;
        PlayClick(type);
        func(value1, value2);
    });
}

void ToolsListener::OnClickToggleAddListener(Transform* tr, _MyDelegate1 func, ViewType viewType,
                                             AudioClipType type) {
    Toggle* t = OnClickToggleAddListener(tr);
    if (!t) return;
    t->onValueChanged.AddListener([func, viewType, type](bool on) {
        // Turning a toggle off also raises the value change; without this test, switching between
        // two toggles could run the handler of the one being left.
        if (!on || !func) return;
        PlayClick(type);
        func(viewType);
    });
}

void ToolsListener::OnClickToggleAddListener(Transform* tr, _MyDelegateFun1 func, int value,
                                             AudioClipType type) {
    Toggle* t = OnClickToggleAddListener(tr);
    if (!t) return;
    t->onValueChanged.AddListener([func, value, type](bool on) {
        if (!on || !func) return;
        PlayClick(type);
        func(value);
    });
}
