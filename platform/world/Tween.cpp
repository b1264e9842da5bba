/*
 * Turns frame time into a place within a delayed, looped run. Step adds dt to elapsed_, takes off
 * the delay and hands the rest to GotoTime, which picks the loop and passes its local time to the
 * subclass's GotoLocal. Natural ends and kills both go through Finish, which marks the tween dead
 * before it calls back.
 */
#include "platform/world/Tween.h"

#include <cmath>

namespace platform {

Tween& Tween::SetTarget(const void* key, const Trackable* lifetime) {
    key_ = key;
    hasLifetime_ = lifetime != nullptr;
    if (lifetime) alive_ = lifetime->AliveToken();
    return *this;
}

bool Tween::TargetAlive() const {
    if (!hasLifetime_) return true;
    auto t = alive_.lock();
    return t && *t;
}

double Tween::fullDuration() const { return loops_ < 0 ? -1 : LoopDuration() * loops_; }

double Tween::EasedProgress(double t, double d) const {
    double p = d <= 0 ? 1 : t / d;
    if (reversed_) p = 1 - p;
    return Evaluate(ease_, p);
}

void Tween::GotoTime(double t) {
    double d = LoopDuration();
    int loop = 0;
    double local = t;
    if (d > 0) {
        loop = static_cast<int>(std::floor(t / d));
        // The end belongs to the last loop: with d = 2 and loops_ = 3, t = 6 gives floor 3, so
        // loop becomes 2 and local 2, not the start of a fourth loop.
        if (loops_ >= 0 && loop >= loops_) {
            loop = loops_ - 1;
            local = d;
        } else {
            local = t - loop * d;
        }
    } else {
        local = 0;
    }
    bool restart = loop != lastLoop_;
    lastLoop_ = loop;
    reversed_ = loopType_ == LoopType::Yoyo && (loop % 2) == 1;
    GotoLocal(local, restart);
}

bool Tween::Step(double dt) {
    if (dead_) return true;
    if (!TargetAlive()) {
        Finish(false);
        return true;
    }
    elapsed_ += dt;
    if (elapsed_ < delay_) return false;
    double t = elapsed_ - delay_;
    double full = fullDuration();
    // Durations come in as floats: a frame that ends within a microsecond of the end ends the tween.
    if (full >= 0 && t >= full - 1e-6) {
        GotoTime(full);
        Finish(true);
        return true;
    }
    GotoTime(t);
    return dead_;
}

void Tween::Kill(bool complete) {
    if (dead_) return;
    if (complete && TargetAlive()) {
        double full = fullDuration();
        // An endless tween has no end, so it jumps to the end of one loop.
        GotoTime(full >= 0 ? full : LoopDuration());
        Finish(true);
        return;
    }
    Finish(false);
}

void Tween::Finish(bool callback) {
    if (dead_) return;
    dead_ = true;
    if (callback && onComplete_) {
        // Moved to a local because the callback may call Tweens::Kill, which can destroy this
        // tween; nothing after fn() touches a member.
        auto fn = std::move(onComplete_);
        onComplete_ = nullptr;
        fn();
    }
}

}  // namespace platform
