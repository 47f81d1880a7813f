#pragma once

#include <memory>

namespace engine {

class Node;

/// Frame times never add up to a round duration exactly.
inline constexpr double timeToleranceSeconds = 1e-5;

/// The node that an action runs on. It turns null when the action is stopped, even in the middle of a step.
using ActionTarget = Node* const&;

/// The working part of an Action.
class ActionStep {
public:
    explicit ActionStep(double seconds) : seconds_(seconds) {}
    virtual ~ActionStep() = default;

    double seconds() const { return seconds_; }
    bool isOverAt(double time) const { return time + timeToleranceSeconds >= seconds_; }

    virtual std::unique_ptr<ActionStep> clone() const = 0;
    /// Takes note of where the node starts from.
    virtual void start(Node& node) = 0;
    /// Brings the node to `time`, from 0 to `seconds()`. The end is asked for exactly once.
    virtual void seek(ActionTarget node, double time) = 0;

    /// Seeks to `time` or to the end, whichever is earlier; true at the end.
    bool advanceTo(ActionTarget node, double time) {
        const bool over = isOverAt(time);
        seek(node, over ? seconds_ : time);
        return over;
    }

private:
    double seconds_;
};

} // namespace engine
