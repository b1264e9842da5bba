// Routines: C++20 coroutines owned by a component, resumed by the frame loop.
// co_await Wait(s) pauses for s game seconds, NextFrame() until the next frame,
// WaitUntil(pred) until pred() holds; co_await another Routine runs it to its end first.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

class Routine {
public:
    struct promise_type;
    using handle_type = std::coroutine_handle<promise_type>;

    struct promise_type {
        float waitLeft = 0.0f;        // seconds still to wait
        bool waiting = false;         // suspended on a wait of some kind
        std::function<bool()> until;  // resumes when it holds
        handle_type child;            // an awaited routine, stepped in place of this one
        bool childOwned = false;

        Routine get_return_object() { return Routine(handle_type::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    explicit Routine(handle_type h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Done() const { return !h_ || h_.done(); }
    // Runs the routine up to its next pause: from its start, or once its wait is over.
    // dt is the frame time that passed since the last step.
    void Step(float dt);
    // Starts it: runs synchronously until the first pause.
    void Begin() { Step(0.0f); }

    // co_await of a routine inside a routine: the inner one runs to its end first.
    bool await_ready() const noexcept { return Done(); }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> outer) {
        // Start the inner routine at once, as a plain call would; go on if it ends at once.
        if (StepHandle(h_, 0.0f)) return false;
        auto& p = outer.promise();
        p.child = std::exchange(h_, {});
        p.childOwned = true;
        p.waiting = true;
        return true;
    }
    void await_resume() const noexcept {}

    void Destroy();

private:
    static bool StepHandle(handle_type h, float dt);  // true when finished
    handle_type h_;
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
        h.promise().waitLeft = seconds;
        h.promise().waiting = true;
    }
    void await_resume() const noexcept {}
};

struct WaitPredicate {
    std::function<bool()> pred;
    bool await_ready() const { return pred(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        h.promise().until = std::move(pred);
        h.promise().waiting = true;
    }
    void await_resume() const noexcept {}
};

inline WaitSeconds Wait(float seconds) { return WaitSeconds{seconds}; }
inline WaitSeconds NextFrame() { return WaitSeconds{0.0f}; }
inline WaitPredicate WaitUntil(std::function<bool()> pred) { return WaitPredicate{std::move(pred)}; }

// A value that arrives later on the main thread (HTTP results, SDK answers).
// co_await pending yields the value once Set has been called.
template <class T>
class Pending {
public:
    Pending() : state_(std::make_shared<State>()) {}
    void Set(T value) const {
        state_->value = std::move(value);
        state_->ready = true;
    }
    bool Ready() const { return state_->ready; }
    const T& Value() const { return state_->value; }

    bool await_ready() const noexcept { return state_->ready; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        auto s = state_;
        h.promise().until = [s] { return s->ready; };
        h.promise().waiting = true;
    }
    T await_resume() const { return state_->value; }

private:
    struct State {
        bool ready = false;
        T value{};
    };
    std::shared_ptr<State> state_;
};

}  // namespace platform
