// Tweens, pauses and callbacks one after the other (Append) or side by side (Join, Insert).
// A sequence loops as a whole; each part starts from the value it captured the first time.
#pragma once

#include <memory>
#include <vector>

#include "platform/world/Tween.h"

namespace platform {

class Sequence : public Tween {
public:
    Sequence() { ease_ = Ease::Linear; }
    // Takes a tween made by Tweens (it leaves the running list and plays inside the sequence).
    Sequence& Append(Tween& t);
    Sequence& Join(Tween& t);
    Sequence& Insert(double at, Tween& t);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> fn);

protected:
    double LoopDuration() const override { return duration_; }
    void GotoLocal(double t, bool restart) override;

private:
    struct Part {
        double start = 0;
        std::unique_ptr<Tween> tween;  // null for a callback
        std::function<void()> callback;
        bool done = false;  // reached its end in this loop
    };
    Sequence& Add(double at, Tween& t);
    std::vector<Part> parts_;
    double duration_ = 0;
    double lastStart_ = 0;
};

}  // namespace platform
