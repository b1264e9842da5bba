// Pointer, wheel and text input. Backends (and the script harness) feed events in; the frame
// that next runs sees them: buttons that went down or up in it, the pointer's movement, text.
// Positions are logical screen points (720x1280, y upward), as UI hit tests and cameras use.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/ui/Geometry.h"

namespace platform {

struct InputEvent {
    enum class Kind { Down, Move, Up, Scroll, Text, Backspace, Submit };
    Kind kind = Kind::Move;
    Vector2 pos;       // Down, Move, Up
    float amount = 0;  // Scroll: wheel steps, positive away from the user
    std::string text;  // Text: UTF-8
};

class Input {
public:
    // Queries of the running frame.
    static Vector3 mousePosition();
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);  // held, also in the frame it went down
    static bool GetMouseButtonUp(int button);
    // "Mouse X" / "Mouse Y": the pointer's movement in this frame, 0.1 per screen point.
    static float GetAxis(const std::string& axis);
    static float mouseScrollDelta();
    // Every axis and button reads 0 for the rest of this frame.
    static void ResetInputAxes();
    // The events of this frame, in order (the UI dispatch reads them).
    static const std::vector<InputEvent>& FrameEvents();

    // Feeding: events go to the next frame.
    static void PointerDown(Vector2 p);
    static void PointerMove(Vector2 p);
    static void PointerUp(Vector2 p);
    static void Scroll(float steps);
    static void TextInput(const std::string& utf8);
    static void Backspace();
    static void Submit();
    // Scripted input: one list of events per later frame, played one frame at a time.
    static void QueueFrames(std::vector<std::vector<InputEvent>> frames);
    static bool HasQueuedFrames();

    // Forgets everything (tests).
    static void Reset();
};

}  // namespace platform
