#pragma once

#include <memory>

namespace quorvane {

/// Holds a service's one listener for as long as that lives.
template <class Listener> class ListenedTo {
public:
    /// `owner` is both a Listener and engine::Watchable, as a screen is. It replaces the listener before it.
    template <class Owner> void setListener(Owner* owner) {
        listener_ = owner;
        lifetime_ = owner->lifetime();
    }
    void removeListener() { lifetime_.reset(); }
    Listener* listener() const { return lifetime_.expired() ? nullptr : listener_; }

protected:
    template <class Report, class... Arguments> void tell(Report report, const Arguments&... arguments) const {
        if (Listener* current = listener()) {
            (current->*report)(arguments...);
        }
    }

private:
    Listener* listener_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

} // namespace quorvane
