// Weak references to engine objects: a Handle reads null once its target is destroyed.
#pragma once

#include <memory>

namespace platform {

// Base of everything a Handle may point at; the token dies with the object.
class Trackable {
public:
    Trackable() : alive_(std::make_shared<bool>(true)) {}
    Trackable(const Trackable&) : alive_(std::make_shared<bool>(true)) {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() { *alive_ = false; }

    // Marks the object dead before it is freed (Destroy); Handles read null from here on.
    void KillToken() { *alive_ = false; }
    bool IsAlive() const { return *alive_; }
    const std::shared_ptr<bool>& AliveToken() const { return alive_; }

private:
    std::shared_ptr<bool> alive_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) { Reset(p); }

    void Reset(T* p = nullptr) {
        ptr_ = p;
        token_ = p ? std::weak_ptr<bool>(static_cast<const Trackable*>(p)->AliveToken()) : std::weak_ptr<bool>();
    }
    T* get() const {
        if (!ptr_) return nullptr;
        auto t = token_.lock();
        return (t && *t) ? ptr_ : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<bool> token_;
};

}  // namespace platform
