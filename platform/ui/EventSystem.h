// The UI's pointer dispatch, once a frame: a click goes to the topmost object taking hits and the
// control above it, only when interactable (a disabled control on top swallows it); a press that
// moves past dragThreshold drags the scroll view or slider instead.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"

namespace platform {

class InputField;
class Selectable;

class EventSystem {
public:
    static inline float dragThreshold = 10;  // canvas units
    // The window turns these on: the control under the mouse shows its highlighted look while the
    // pointer is inside the window. Headless there is no hover.
    static inline bool hover = false;
    static inline bool pointerInWindow = true;

    // Whether the pointer is over something of the UI that takes hits.
    static bool IsPointerOverGameObject();
    // The topmost object taking hits at a canvas point, and the control that would get its click.
    static GameObject* RaycastTop(Vector2 p);
    static Selectable* ClickTarget(GameObject* hit);

    // Handles this frame's pointer and text events (a frame hook calls it).
    static void Process();

    static InputField* focused();
    static void SetFocus(InputField* field);
    // Whether the window should deliver text input (a field is focused).
    static bool WantsTextInput();

    // Forgets the press, drag and focus (tests, scene changes).
    static void Reset();

private:
    static void DispatchEvents();
};

}  // namespace platform
