/*
 * Steps a chain of coroutines from the outermost one: each step descends to the innermost awaited
 * child, and a parent resumes in the same step in which its child ends.
 */
#include "platform/engine/Routine.h"

namespace platform {

bool Routine::StepHandle(handle_type h, float dt) {
    if (!h || h.done()) return true;
    auto& p = h.promise();
    if (p.child) {
        if (!StepHandle(p.child, dt)) return false;
        if (p.childOwned) p.child.destroy();
        p.child = {};
        p.waiting = false;
        dt = 0.0f;
    } else if (p.waiting) {
        if (p.until) {
            if (!p.until()) return false;
            p.until = nullptr;
        } else {
            // Wait(0.05) at 0.02 a frame leaves 0.03, 0.01, then -0.01 and resumes on the third
            // step; the excess is dropped.
            p.waitLeft -= dt;
            if (p.waitLeft > 0.0f) return false;
        }
        p.waiting = false;
    }
    h.resume();
    return h.done();
}

void Routine::Step(float dt) { StepHandle(h_, dt); }

void Routine::Destroy() {
    if (!h_) return;
    // Free awaited children first; their frames belong to this routine.
    handle_type cur = h_;
    while (cur) {
        // The child is read before destroy because the promise dies with its frame.
        handle_type next = cur.promise().childOwned ? cur.promise().child : handle_type{};
        cur.promise().child = {};
        cur.destroy();
        cur = next;
    }
    h_ = {};
}

}  // namespace platform
