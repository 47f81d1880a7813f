#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shared by its node and the scheduler. Either ends it by clearing `owner`.
struct RunningAction {
    Node* owner;
    Action action;
    int tag;
    double elapsed = 0;
    bool started = false;
};

struct RunningTimer {
    Node* owner;
    Node::TimerFunction function;
    float interval;
    int repeatsLeft;
    double secondsLeft;
    double sinceLastRun = 0;
};

/// Runs the actions and then the timers, each in the order started. What a pass starts waits for the next one.
class Scheduler {
public:
    void add(std::shared_ptr<RunningAction> action);
    void add(std::shared_ptr<RunningTimer> timer);
    /// How many actions and timers have been added so far.
    long started() const { return started_; }
    /// For what belongs to no node: it runs after the timers, whichever scene is showing.
    void callLater(float seconds, std::function<void()> call) { laterCalls_.push_back({seconds, std::move(call)}); }
    void advance(float dt);

    /// A removed node may be the one whose callback is running.
    void keepUntilFrameEnds(std::shared_ptr<Node> node) { removed_.push_back(std::move(node)); }
    void releaseRemoved();

private:
    struct LaterCall {
        double secondsLeft;
        std::function<void()> call;
    };

    void makeDueCalls(float dt);

    long started_ = 0;
    std::vector<LaterCall> laterCalls_;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::vector<std::shared_ptr<RunningTimer>> timers_;
    std::vector<std::shared_ptr<Node>> removed_;
};

} // namespace engine
