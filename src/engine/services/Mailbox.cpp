/*
 * Collects calls under a lock and runs them in the order they were posted.
 */
#include "engine/services/Mailbox.h"

namespace engine {

void Mailbox::post(std::function<void()> call) {
    const std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

void Mailbox::deliver() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(mutex_);
        // The calls run with the lock released, so one of them may post again; that call waits for
        // the next delivery.
        due.swap(calls_);
    }
    for (const auto& call : due) {
        call();
    }
}

} // namespace engine
