/*
 * Turns local time into an apply_ call, capturing the start once so that later loops reuse it.
 */
#include "platform/world/Tweener.h"

namespace platform {

void Tweener::GotoLocal(double t, bool) {
    if (!captured_) {
        captured_ = true;
        if (capture_) capture_();
    }
    apply_(EasedProgress(t, duration_));
}

}  // namespace platform
