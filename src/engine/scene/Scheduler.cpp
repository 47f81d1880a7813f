/*
 * Advances actions, timers and later calls by the frame time. An entry whose owner is null has
 * ended: tick clears it when the work is done, the node clears it to stop early, and pass skips
 * such entries and drops them at its end. Entries whose node is not ticking keep their remaining
 * time.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/ActionStep.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

void tick(RunningAction& running, float dt) {
    ActionStep& step = running.action.step();
    if (!std::exchange(running.started, true)) {
        step.start(*running.owner);
    }
    running.elapsed += dt;
    if (step.advanceTo(running.owner, running.elapsed)) {
        running.owner = nullptr;
    }
}

void tick(RunningTimer& timer, float dt) {
    timer.sinceLastRun += dt;
    timer.secondsLeft -= dt;
    if (timer.secondsLeft > timeToleranceSeconds) {
        return;
    }
    // Lateness carries over to keep the beat: 0.1 late with interval 0.3 leaves 0.2. After a delay
    // longer than the interval it stops at 0, so a timer runs at most once per pass and missed
    // runs are not made up.
    timer.secondsLeft = std::max(timer.secondsLeft + timer.interval, 0.0);
    Node& owner = *timer.owner;
    if (timer.repeatsLeft != Node::forever && timer.repeatsLeft-- == 0) {
        timer.owner = nullptr; // Before the call, which may schedule it again.
    }
    timer.function(owner, static_cast<float>(std::exchange(timer.sinceLastRun, 0)));
}

template <class Running> void pass(std::vector<std::shared_ptr<Running>>& list, float dt) {
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Running& running = *list[i];
        if (running.owner && running.owner->isTicking()) {
            tick(running, dt);
        }
    }
    std::erase_if(list, [](const auto& running) { return !running->owner; });
}

} // namespace

void Scheduler::add(std::shared_ptr<RunningAction> action) {
    actions_.push_back(std::move(action));
    ++started_;
}

void Scheduler::add(std::shared_ptr<RunningTimer> timer) {
    timers_.push_back(std::move(timer));
    ++started_;
}

void Scheduler::advance(float dt) {
    pass(actions_, dt);
    pass(timers_, dt);
    makeDueCalls(dt);
}

void Scheduler::makeDueCalls(float dt) {
    // Moved out before any is called, since a call may use callLater and so grow the list being
    // walked.
    std::vector<std::function<void()>> due;
    for (LaterCall& later : laterCalls_) {
        later.secondsLeft -= dt;
        if (later.secondsLeft <= timeToleranceSeconds) {
            due.push_back(std::exchange(later.call, nullptr));
        }
    }
    std::erase_if(laterCalls_, [](const LaterCall& later) { return !later.call; });
    for (const auto& call : due) {
        call();
    }
}

void Scheduler::releaseRemoved() {
    while (!removed_.empty()) {
        // Taken off the list before it is destroyed, as a destructor may add further nodes to it.
        const auto last = std::move(removed_.back());
        removed_.pop_back();
    }
}

} // namespace engine
