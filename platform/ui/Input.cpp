/*
 * Collects pointer and text events and serves them a frame at a time from one shared State. The
 * push functions only fill pending; the first read in a frame runs Sync, which latches them and
 * derives position, button flags, delta and scroll, and later reads in that frame reuse the
 * result. An event pushed after that first read therefore waits for the next frame.
 */
#include "platform/ui/Input.h"

#include <deque>

#include "platform/engine/Engine.h"

namespace platform {

namespace {

struct State {
    std::vector<InputEvent> pending;
    std::deque<std::vector<InputEvent>> queued;
    std::vector<InputEvent> frame;
    long latchedFrame = -1;
    Vector2 pos{360, 640};
    bool held = false;
    // this frame
    bool down = false, up = false, heldInFrame = false;
    Vector2 delta;
    float scroll = 0;
};

State& S() {
    static State s;
    return s;
}

// Takes the events meant for the running frame, once per frame.
void Sync() {
    State& s = S();
    if (s.latchedFrame == Time::frameCount) return;
    s.latchedFrame = Time::frameCount;
    s.frame = std::move(s.pending);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    s.pending.clear();
    // One queued batch is used per frame, after the pending events; an empty batch just lets a
    // frame pass.
    if (!s.queued.empty()) {
        for (auto& e : s.queued.front()) s.frame.push_back(std::move(e));
        s.queued.pop_front();
    }
    s.down = s.up = false;
    s.delta = {};
    s.scroll = 0;
    for (const InputEvent& e : s.frame) {
        switch (e.kind) {
            case InputEvent::Kind::Down:
                s.pos = e.pos;
                s.down = true;
                s.held = true;
                break;
            case InputEvent::Kind::Move:  // only movement while held counts for the axes
                // Measured before pos is updated. A press at x 100, a move to 130 and a release at
                // 140 add up to 40, which GetAxis reports as 4.
                if (s.held) s.delta = s.delta + (e.pos - s.pos);
                s.pos = e.pos;
                break;
            case InputEvent::Kind::Up:
                if (s.held) s.delta = s.delta + (e.pos - s.pos);
                s.pos = e.pos;
                s.up = true;
                s.held = false;
                break;
            case InputEvent::Kind::Scroll:
                s.scroll += e.amount;
                break;
            default:
                break;
        }
    }
    // A press and release within one frame leave held false, so down is added to let a quick tap
    // read as held once.
    s.heldInFrame = s.held || s.down;
}

void Push(InputEvent e) { S().pending.push_back(std::move(e)); }

}  // namespace

Vector3 Input::mousePosition() {
    Sync();
    return {S().pos.x, S().pos.y, 0};
}

bool Input::GetMouseButtonDown(int b) {
    Sync();
    return b == 0 && S().down;
}

bool Input::GetMouseButton(int b) {
    Sync();
    return b == 0 && S().heldInFrame;
}

bool Input::GetMouseButtonUp(int b) {
    Sync();
    return b == 0 && S().up;
}

float Input::GetAxis(const std::string& axis) {
    Sync();
    if (axis == "Mouse X") return S().delta.x * 0.1f;
    if (axis == "Mouse Y") return S().delta.y * 0.1f;
    return 0;
}

float Input::mouseScrollDelta() {
    Sync();
    return S().scroll;
}

void Input::ResetInputAxes() {
    // Latches first; otherwise a later read in this frame could run Sync and set the flags again.
    // held is kept, so a button still down reads as held again next frame.
    Sync();
    State& s = S();
    s.down = s.up = s.heldInFrame = false;
    s.delta = {};
    s.scroll = 0;
}

const std::vector<InputEvent>& Input::FrameEvents() {
    Sync();
    return S().frame;
}

void Input::PointerDown(Vector2 p) { Push({InputEvent::Kind::Down, p, 0, {}}); }
void Input::PointerMove(Vector2 p) { Push({InputEvent::Kind::Move, p, 0, {}}); }
void Input::PointerUp(Vector2 p) { Push({InputEvent::Kind::Up, p, 0, {}}); }
void Input::Scroll(float steps) { Push({InputEvent::Kind::Scroll, {}, steps, {}}); }
void Input::TextInput(const std::string& utf8) { Push({InputEvent::Kind::Text, {}, 0, utf8}); }
void Input::Backspace() { Push({InputEvent::Kind::Backspace, {}, 0, {}}); }
void Input::Submit() { Push({InputEvent::Kind::Submit, {}, 0, {}}); }

void Input::QueueFrames(std::vector<std::vector<InputEvent>> frames) {
    for (auto& f : frames) S().queued.push_back(std::move(f));
}

bool Input::HasQueuedFrames() { return !S().queued.empty(); }

// This also resets latchedFrame, so the next read latches again even within the same frame.
void Input::Reset() { S() = State{}; }

}  // namespace platform
