/*
 * Builds a timeline of tweens and callbacks and plays it from a single local time. The adding
 * methods place parts using the total length and the start of the last part; GotoLocal() then
 * visits the parts in the order they were added, giving each its own time.
 */
#include "platform/world/Sequence.h"

#include <algorithm>

#include "platform/world/Tweens.h"

namespace platform {

Sequence& Sequence::Add(double at, Tween& t) {
    Part p;
    p.start = at;
    // The sequence takes ownership here. If nothing comes back, it stays unchanged.
    p.tween = Tweens::Detach(t);
    if (!p.tween) return *this;
    double full = p.tween->fullDuration();
    // Only a part that ends later extends the total: 1 second inserted at 0.5 leaves a 2 second
    // sequence at 2. A negative length adds nothing.
    duration_ = std::max(duration_, at + std::max(0.0, full));
    lastStart_ = at;
    parts_.push_back(std::move(p));
    return *this;
}

Sequence& Sequence::Append(Tween& t) { return Add(duration_, t); }
Sequence& Sequence::Join(Tween& t) { return Add(lastStart_, t); }
Sequence& Sequence::Insert(double at, Tween& t) { return Add(at, t); }

Sequence& Sequence::AppendInterval(double seconds) {
    // lastStart_ stays put, so a Join() after a pause still lines up with the part before the
    // pause.
    duration_ += std::max(0.0, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    Part p;
    p.start = duration_;
    p.callback = std::move(fn);
    lastStart_ = duration_;
    parts_.push_back(std::move(p));
    return *this;
}

void Sequence::GotoLocal(double t, bool restart) {
    if (reversed_) t = duration_ - t;
    if (restart) {
        // A new loop: finish what the last one left, then start over from the beginning.
        for (auto& p : parts_) p.done = false;
    }
    for (auto& p : parts_) {
        if (!IsActive()) return;  // a callback killed the sequence
        if (p.done || t < p.start) continue;
        if (p.callback) {
            // Marked before the call, so the callback runs once per loop even if it leads back
            // into this method.
            p.done = true;
            p.callback();
            continue;
        }
        Tween* tw = p.tween.get();
        // A part whose target is gone is skipped, but its time still counts in the total.
        if (!tw->TargetAlive()) {
            p.done = true;
            continue;
        }
        double local = t - p.start;
        double full = tw->fullDuration();
        // The small tolerance absorbs rounding in the summed time. The part is then set to its
        // exact end before completion is announced; a negative length never gets here.
        if (full >= 0 && local >= full - 1e-6) {
            tw->GotoTime(full);
            p.done = true;
            tw->NotifyComplete();
        } else {
            tw->GotoTime(local);
        }
    }
}

}  // namespace platform
