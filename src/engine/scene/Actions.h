#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Node;
class ActionStep;

/// A recipe for changing a node over time. It is a value: running it, or putting it in another, takes a copy.
class Action {
public:
    explicit Action(std::unique_ptr<ActionStep> step);
    Action(const Action& other);
    Action(Action&& other) noexcept;
    Action& operator=(Action other) noexcept;
    ~Action();

    ActionStep& step() const { return *step_; }

private:
    std::unique_ptr<ActionStep> step_;
};

Action delay(float seconds);
Action call(std::function<void()> function);
/// The function receives the node that the action runs on.
Action call(std::function<void(Node&)> function);

/// Moves that overlap in time add up.
Action moveBy(float seconds, Vec2 offset);
Action moveTo(float seconds, Vec2 position);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action rotateBy(float seconds, float degrees);
/// Fades start from the node's opacity at the time.
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
/// Plays an animation of the animation list once, on a sprite. The last frame stays.
Action animate(std::string_view animation);

/// Covers t^rate of the way at time t.
Action easeIn(Action action, float rate);
/// Covers t^(1/rate) of the way at time t.
Action easeOut(Action action, float rate);

Action sequence(std::vector<Action> actions);
Action repeatForever(Action action);

template <class... More> Action sequence(Action first, Action second, More&&... more) {
    std::vector<Action> actions;
    actions.reserve(2 + sizeof...(more));
    actions.push_back(std::move(first));
    actions.push_back(std::move(second));
    (actions.push_back(std::forward<More>(more)), ...);
    return sequence(std::move(actions));
}

} // namespace engine
