// A tween: a value driven to an end over a duration through an easing curve, with delay, loops and
// a completion callback. It dies with its target; a killed tween never calls back. Owned by Tweens:
// hold a Handle<Tween> to keep a reference.
#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Handle.h"
#include "platform/world/Ease.h"

namespace platform {

enum class LoopType { Restart, Yoyo };

class Tween : public Trackable {
public:
    virtual ~Tween() = default;

    Tween& SetEase(Ease e) {
        ease_ = e;
        return *this;
    }
    // loops: how many times it runs (-1 = for ever).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart) {
        loops_ = loops == 0 ? 1 : loops;
        loopType_ = type;
        return *this;
    }
    Tween& SetDelay(double seconds) {
        delay_ = seconds;
        return *this;
    }
    Tween& OnComplete(std::function<void()> fn) {
        onComplete_ = std::move(fn);
        return *this;
    }
    // The key Tweens::Kill finds it by, and the object it dies with.
    Tween& SetTarget(const void* key, const Trackable* lifetime);

    // Stops it; with complete, it jumps to its end first and calls its completion callback.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    bool IsActive() const { return !dead_; }
    const void* target() const { return key_; }

    double duration() const { return LoopDuration(); }
    // Loops included; a negative value for endless loops.
    double fullDuration() const;

    // Internal: advances by dt seconds; true once it is over (completed or killed).
    bool Step(double dt);
    // Internal: puts the tween in its state at t seconds after its delay (loops included).
    void GotoTime(double t);
    bool TargetAlive() const;
    // Internal: runs the completion callback without ending the tween (parts of a sequence).
    void NotifyComplete() {
        if (onComplete_) {
            auto fn = onComplete_;
            fn();
        }
    }
    long createdFrame = 0;

protected:
    virtual double LoopDuration() const = 0;
    // Applies the state at local time t of one loop; restart is set when a new loop began.
    virtual void GotoLocal(double t, bool restart) = 0;
    double EasedProgress(double t, double d) const;
    Ease ease_ = Ease::OutQuad;
    bool reversed_ = false;

private:
    void Finish(bool callback);
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    double delay_ = 0;
    double elapsed_ = 0;
    int lastLoop_ = 0;
    bool dead_ = false;
    std::function<void()> onComplete_;
    const void* key_ = nullptr;
    std::weak_ptr<bool> alive_;
    bool hasLifetime_ = false;
};

}  // namespace platform
