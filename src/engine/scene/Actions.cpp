/*
 * Provides the actions that change nodes over time: each factory function wraps an ActionStep in
 * an Action, and the step does the work. A step is started on a node, where it notes the initial
 * state, and is then sought to later and later times up to its end. Ease, Sequence and Forever
 * hold further actions and translate their own time into that of the inner step. Because they hold
 * them as values, cloning an outer step clones the whole tree.
 */
#include "engine/scene/Actions.h"

#include "engine/Runtime.h"
#include "engine/scene/ActionStep.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Assets.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace engine {
namespace {

// Gives a step its clone() through its own copy constructor. `Self` must be the class that derives
// from this, or the cast is invalid.
template <class Self> class Cloneable : public ActionStep {
public:
    using ActionStep::ActionStep;

    std::unique_ptr<ActionStep> clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

/// `begin(node)` gives a state; `apply(node, state, progress)` then runs with progress from 0 to 1.
template <class Begin, class Apply> class Tween : public Cloneable<Tween<Begin, Apply>> {
public:
    // A negative duration is treated as 0.
    Tween(float seconds, Begin begin, Apply apply)
        : Cloneable<Tween>(std::max(0.0f, seconds)), begin_(std::move(begin)), apply_(std::move(apply)) {}

    void start(Node& node) override { state_ = begin_(node); }
    void seek(ActionTarget node, double time) override {
        // The comparison also keeps a duration of 0 from being divided by: 0 < 0 is false, so
        // progress is 1 at once. The end gives exactly 1, free of rounding.
        apply_(*node, state_, time < this->seconds() ? static_cast<float>(time / this->seconds()) : 1.0f);
    }

private:
    Begin begin_;
    Apply apply_;
    // Holds a value before start() too, so whatever `begin` returns must be default constructible.
    std::invoke_result_t<Begin, Node&> state_{};
};

template <class Begin, class Apply> Action tween(float seconds, Begin begin, Apply apply) {
    return Action(std::make_unique<Tween<Begin, Apply>>(seconds, std::move(begin), std::move(apply)));
}

// For changes that need no starting state; the int only fills its place.
template <class Apply> Action tween(float seconds, Apply apply) {
    return tween(
        seconds, [](Node&) { return 0; }, [apply = std::move(apply)](Node& node, int, float t) { apply(node, t); });
}

/// A way from `start` by `offset`. Whatever else moves the node meanwhile shifts the start.
struct Path {
    Vec2 start;
    Vec2 offset;
    // Equal to the start at first, so that the first move sees no shift.
    Vec2 reached = start;

    void moveAlong(Node& node, float progress, float lift = 0) {
        // The node's distance from where this path last put it is the work of others. If the path
        // left it at 10 and it is now at 13, the start moves by 3 and the path goes on from there.
        // The lift is part of `reached`, so it is not mistaken for such a shift.
        start += node.position() - reached;
        reached = start + offset * progress + Vec2{0, lift};
        node.setPosition(reached);
    }
};

void followPath(Node& node, Path& path, float progress) {
    path.moveAlong(node, progress);
}

// Keeps the duration of the inner action but bends the time it is shown.
class Ease : public Cloneable<Ease> {
public:
    Ease(Action inner, double exponent)
        : Cloneable(inner.step().seconds()), inner_(std::move(inner)), exponent_(exponent) {}

    void start(Node& node) override { inner_.step().start(node); }
    void seek(ActionTarget node, double time) override {
        // With exponent 2 and 2 seconds, time 1 becomes 0.5 squared times 2, which is 0.5. The end
        // is passed on unchanged, and a duration of 0 is never divided by.
        inner_.step().seek(node, time < seconds() ? std::pow(time / seconds(), exponent_) * seconds() : seconds());
    }

private:
    Action inner_;
    double exponent_;
};

// Runs its actions one after another. Each is started only when its turn comes, so it notes the
// state that the one before it left behind.
class Sequence : public Cloneable<Sequence> {
public:
    explicit Sequence(std::vector<Action> actions) : Cloneable(totalSeconds(actions)), actions_(std::move(actions)) {}

    void start(Node& node) override {
        startedAt_ = 0;
        startAction(0, node);
    }
    void seek(ActionTarget node, double time) override {
        // One long frame can finish several actions. With steps of 0.1 and 0.3 seconds, a seek to
        // 0.25 ends the first, starts the second and brings that to 0.15.
        while (current_ < actions_.size()) {
            ActionStep& step = actions_[current_].step();
            // A step may count as over slightly before its time, which puts `startedAt_` just
            // after `time`; hence the lower bound of 0. The node is checked again because a step
            // can stop the very action it belongs to.
            if (!step.advanceTo(node, std::max(time - startedAt_, 0.0)) || !node) {
                return;
            }
            startedAt_ += step.seconds();
            startAction(current_ + 1, *node);
        }
    }

private:
    static double totalSeconds(const std::vector<Action>& actions) {
        return std::accumulate(actions.begin(), actions.end(), 0.0,
                               [](double sum, const Action& action) { return sum + action.step().seconds(); });
    }
    void startAction(std::size_t index, Node& node) {
        // An index equal to the number of actions marks the end, and seek() then does nothing. An
        // empty sequence is there from the start.
        current_ = index;
        if (index < actions_.size()) {
            actions_[index].step().start(node);
        }
    }

    std::vector<Action> actions_;
    std::size_t current_ = 0;
    double startedAt_ = 0;
};

class Forever : public Cloneable<Forever> {
public:
    // An infinite duration means that this step is never over, and neither is a sequence that
    // contains it.
    explicit Forever(Action inner) : Cloneable(std::numeric_limits<double>::infinity()), inner_(std::move(inner)) {}

    void start(Node& node) override {
        startedAt_ = 0;
        inner_.step().start(node);
    }
    void seek(ActionTarget node, double time) override {
        ActionStep& step = inner_.step();
        while (step.advanceTo(node, std::max(time - startedAt_, 0.0)) && node) {
            // Advances by the exact duration and not to `time`, so the rest of the frame counts
            // for the next round and rounds do not drift.
            startedAt_ += step.seconds();
            step.start(*node);
            // Such a step is over each time it is asked, so the loop would not end.
            if (step.isOverAt(0)) {
                return; // What takes no time repeats once a frame.
            }
        }
    }

private:
    Action inner_;
    double startedAt_ = 0;
};

class Animate : public Cloneable<Animate> {
public:
    explicit Animate(std::shared_ptr<const Animation> animation)
        : Cloneable(static_cast<double>(animation->frames.size()) * animation->secondsPerFrame),
          animation_(std::move(animation)) {}

    void start(Node& node) override {
        // Null for a node that is not a sprite; seek() then does nothing, though the time still
        // passes.
        sprite_ = dynamic_cast<Sprite*>(&node);
        next_ = 0;
    }
    // Only a change of frame touches the sprite, so that a second animation can play over this one.
    void seek(ActionTarget /*node*/, double time) override {
        const auto& frames = animation_->frames;
        // Frame i is due at i times the frame duration. At 0.1 seconds each, a first seek to 0.25
        // sets frames 0, 1 and 2 in turn, and the last one stays.
        while (sprite_ && next_ < frames.size() &&
               time + timeToleranceSeconds >= static_cast<double>(next_) * animation_->secondsPerFrame) {
            sprite_->setFrame(frames[next_++]);
        }
    }

private:
    std::shared_ptr<const Animation> animation_;
    Sprite* sprite_ = nullptr;
    std::size_t next_ = 0;
};

} // namespace

Action::Action(std::unique_ptr<ActionStep> step) : step_(std::move(step)) {}
// A moved-from action has no step, so it must not be copied or run, only assigned to or destroyed.
Action::Action(const Action& other) : step_(other.step_->clone()) {}
// Defaulted here and not in the header, where ActionStep is incomplete and its unique_ptr could
// not be destroyed.
Action::Action(Action&& other) noexcept = default;
Action::~Action() = default;

// Takes its argument by value, so this one operator serves both copies and moves, and assigning an
// action to itself works.
Action& Action::operator=(Action other) noexcept {
    step_ = std::move(other.step_);
    return *this;
}

Action delay(float seconds) {
    return tween(seconds, [](Node&, float) {});
}

Action call(std::function<void()> function) {
    // With a duration of 0 the only seek is the one to the end, so the function runs once per run
    // of the action.
    return tween(0, [function = std::move(function)](Node&, float) { function(); });
}

Action call(std::function<void(Node&)> function) {
    return tween(0, [function = std::move(function)](Node& node, float) { function(node); });
}

Action moveBy(float seconds, Vec2 offset) {
    const auto begin = [=](Node& node) { return Path{node.position(), offset}; };
    return tween(seconds, begin, followPath);
}

Action moveTo(float seconds, Vec2 position) {
    // The offset is measured when the action starts. If something else moves the node meanwhile,
    // it ends beside `position` by that much.
    const auto begin = [=](Node& node) { return Path{node.position(), position - node.position()}; };
    return tween(seconds, begin, followPath);
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    const auto begin = [=](Node& node) { return Path{node.position(), offset}; };
    return tween(seconds, begin, [=](Node& node, Path& path, float t) {
        const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
        // A parabola that is 0 at both ends of a jump and `height` in its middle. With 2 jumps, t
        // = 0.25 gives phase 0.5 and a lift of 4 * height * 0.25 = height. At t = 1 the phase is 0
        // again, so the node lands exactly.
        path.moveAlong(node, t, 4 * height * phase * (1 - phase));
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    const auto begin = [](Node& node) { return Vec2{node.scaleX(), node.scaleY()}; };
    return tween(seconds, begin, [=](Node& node, Vec2 from, float t) {
        node.setScale(std::lerp(from.x, scaleX, t), std::lerp(from.y, scaleY, t));
    });
}

Action rotateBy(float seconds, float degrees) {
    // Drops full turns, so that a rotation repeated forever does not grow until floats lose
    // precision: a node at 370 degrees starts again from 10.
    const auto begin = [](Node& node) { return std::fmod(node.rotation(), 360.0f); };
    return tween(seconds, begin, [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Action fadeTo(float seconds, int opacity) {
    const auto begin = [](Node& node) { return static_cast<float>(node.opacity()); };
    return tween(seconds, begin, [=](Node& node, float from, float t) {
        node.setOpacity(static_cast<int>(std::lerp(from, static_cast<float>(opacity), t)));
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action animate(std::string_view animation) {
    auto found = assets().animation(animation);
    // An unknown animation becomes an action that takes no time, so a sequence around it carries
    // on.
    return found ? Action(std::make_unique<Animate>(std::move(found))) : delay(0);
}

Action easeIn(Action action, float rate) {
    return Action(std::make_unique<Ease>(std::move(action), rate));
}

Action easeOut(Action action, float rate) {
    return Action(std::make_unique<Ease>(std::move(action), 1.0 / rate));
}

Action sequence(std::vector<Action> actions) {
    return Action(std::make_unique<Sequence>(std::move(actions)));
}

Action repeatForever(Action action) {
    return Action(std::make_unique<Forever>(std::move(action)));
}

} // namespace engine
