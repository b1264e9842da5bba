// The enabled instances of one component type, in the order they were enabled: a component adds
// itself in OnEnable and removes itself in OnDisable and OnDestroy.
#pragma once

#include <algorithm>
#include <vector>

namespace platform {

template <class T>
class LiveList {
public:
    LiveList() = delete;

    static const std::vector<T*>& All() { return Items(); }
    static void Add(T* item) {
        auto& items = Items();
        if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    }
    static void Remove(T* item) { std::erase(Items(), item); }

private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace platform
