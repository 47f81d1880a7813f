#pragma once

#include <cstddef>
#include <memory>

namespace engine {

/// Base of whatever a Handle can point to. Unlike weak_from_this, it already works inside a constructor.
class Watchable {
public:
    Watchable() = default;
    Watchable(const Watchable&) = delete;
    Watchable& operator=(const Watchable&) = delete;

    std::weak_ptr<const void> lifetime() const {
        if (!alive_) {
            alive_ = std::make_shared<char>();
        }
        return alive_;
    }

protected:
    ~Watchable() = default;

private:
    mutable std::shared_ptr<const void> alive_;
};

/// A pointer that owns nothing and turns null when its target is destroyed. T may be only declared where the handle
/// is stored or read.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), lifetime_(target ? target->lifetime() : std::weak_ptr<const void>()) {}
    template <class U> Handle(const std::shared_ptr<U>& target) : Handle(target.get()) {}

    T* get() const { return lifetime_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

} // namespace engine
