// A tween of one value: the start is captured when it first runs, then each step applies the
// eased progress (the caller's apply sets start + (end - start) * progress).
#pragma once

#include <functional>

#include "platform/world/Tween.h"

namespace platform {

class Tweener : public Tween {
public:
    using Capture = std::function<void()>;      // reads the start value
    using Apply = std::function<void(double)>;  // sets the value at eased progress

    Tweener(double duration, Capture capture, Apply apply)
        : duration_(duration), capture_(std::move(capture)), apply_(std::move(apply)) {}

protected:
    double LoopDuration() const override { return duration_; }
    void GotoLocal(double t, bool restart) override;

private:
    double duration_;
    Capture capture_;
    Apply apply_;
    bool captured_ = false;
};

}  // namespace platform
