// A list of listeners that a control calls: click, value change, end of editing.
// Listeners may rebind the event while it runs; the call in progress finishes with the old list.
#pragma once

#include <functional>
#include <vector>

namespace platform {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener fn) {
        if (fn) listeners_.push_back(std::move(fn));
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int GetListenerCount() const { return static_cast<int>(listeners_.size()); }
    void Invoke(Args... args) {
        auto calls = listeners_;
        for (auto& fn : calls) fn(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace platform
