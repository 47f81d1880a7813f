/*
 * Keeps the scene tree, with its placement, drawing and per-node timing. A parent holds its
 * children sorted by z; adopt, detach and setZ go through insertChild and takeChild to keep that
 * order, on which drawTree relies. Joining or leaving a running tree passes down through
 * setRunning, which calls onEnter on joining. Actions and timers are shared with the scheduler:
 * the node creates them and clears their owner to stop them, while the scheduler advances them.
 */
#include "engine/scene/Node.h"

#include "engine/Runtime.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;

/// Ends and drops the entries that match, and drops those that have ended by themselves.
template <class Running, class Matches> void stopWhere(std::vector<std::shared_ptr<Running>>& list, Matches matches) {
    // The scheduler holds the same entries and may be in the middle of a pass, so clearing the
    // owner is what ends them; it drops them from its own list later.
    for (const auto& running : list) {
        if (matches(*running)) {
            running->owner = nullptr;
        }
    }
    std::erase_if(list, [](const auto& running) { return !running->owner; });
}

constexpr auto all = [](const auto&) { return true; };
constexpr auto none = [](const auto&) { return false; };

} // namespace

Node::~Node() {
    stopAllActions();
    stopAllTimers();
    for (const auto& child : children_) {
        // Others may still share the child, so it must not keep a pointer to this node.
        child->parent_ = nullptr;
        child->setRunning(false);
    }
}

void Node::adopt(std::shared_ptr<Node> child, int z) {
    Node& added = *child;
    // Leaving the old parent first keeps a node from being listed twice, and z_ has to be set
    // before insertChild sorts by it. Running comes last, so that onEnter finds the node already
    // in the tree.
    added.detach();
    added.parent_ = this;
    added.z_ = z;
    insertChild(std::move(child));
    added.setRunning(running_);
}

void Node::insertChild(std::shared_ptr<Node> child) {
    // Lands after those of equal z: a new 0 among -1, 0, 0, 2 goes just before the 2.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, [](const auto& other) { return other->z_; });
    children_.insert(place, std::move(child));
}

std::shared_ptr<Node> Node::takeChild(const Node& child) {
    const auto place = std::ranges::find(children_, &child, [](const auto& other) { return other.get(); });
    auto taken = std::move(*place);
    children_.erase(place);
    return taken;
}

std::shared_ptr<Node> Node::detach() {
    if (!parent_) {
        return weak_from_this().lock();
    }
    auto self = parent_->takeChild(*this);
    parent_ = nullptr;
    setRunning(false);
    runtime().scheduler().keepUntilFrameEnds(self);
    return self;
}

void Node::removeFromParent() {
    stopEverything();
    detach();
}

void Node::removeAllChildren() {
    while (!children_.empty()) {
        children_.back()->removeFromParent();
    }
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](const auto& child) { return child->tag_; });
    return found != children_.end() ? found->get() : nullptr;
}

Node* Node::findNode(std::string_view name) const {
    std::vector<const Node*> queue{this};
    // Breadth first, so nearer nodes win. It goes by index because push_back may move the queue's
    // storage.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children_) {
            if (child->name_ == name) {
                return child.get();
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

void Node::setZ(int z) {
    z_ = z;
    if (parent_) {
        parent_->insertChild(parent_->takeChild(*this));
    }
}

void Node::setRunning(bool running) {
    if (running_ == running) {
        return;
    }
    running_ = running;
    if (!children_.empty()) {
        // A copy, since onEnter may add and remove nodes.
        for (const auto& child : std::vector(children_)) {
            if (child->parent_ == this) {
                child->setRunning(running_);
            }
        }
    }
    // A child's onEnter may have taken this node out again, which clears running_, so the field is
    // asked here and not the argument.
    if (running_) {
        onEnter();
    }
}

Transform Node::toParent() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}, position_};
    if (rotation_ != 0 || tilt_ != 0) {
        const float xTurn = (rotation_ + tilt_) * radiansPerDegree;
        const float yTurn = rotation_ * radiansPerDegree;
        transform.xAxis = Vec2{std::cos(xTurn), -std::sin(xTurn)} * scale_.x;
        transform.yAxis = Vec2{std::sin(yTurn), std::cos(yTurn)} * scale_.y;
    }
    // The anchor point has to land on position_. With size 100 by 50, anchor 0.5, scale 2 and
    // position (10, 10) the origin becomes (-90, -40). Placed by corner, the unscaled pivot (50,
    // 25) is added back, which gives (-40, -15).
    const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    transform.origin -= transform.direction(pivot) - (placedByCorner_ ? pivot : Vec2{});
    return transform;
}

Transform Node::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

Rect Node::boundingBox() const {
    return toParent().bounds({0, 0, size_.width, size_.height});
}

bool Node::containsScreenPoint(Vec2 point) const {
    return Rect{0, 0, size_.width, size_.height}.contains(fromScreen(point));
}

void Node::drawTree(DrawList& list, const Transform& parentToView, Color inherited) const {
    if (!visible_) {
        return;
    }
    const Transform toView = parentToView * toParent();
    const Color tint = inherited == white ? color_ : color_ * inherited;
    if (children_.empty()) {
        draw(list, toView, tint);
        return;
    }
    const Rect outerClip = list.clip();
    if (clipsChildren()) {
        list.setClip(toView.bounds({0, 0, size_.width, size_.height}).within(outerClip));
    }
    // White also stops what this node inherited, so a tint travels only through an unbroken chain
    // of cascading nodes.
    const Color passedOn = cascading_ ? tint : white;
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) {
        (*child)->drawTree(list, toView, passedOn);
    }
    draw(list, toView, tint);
    for (; child != children_.end(); ++child) {
        (*child)->drawTree(list, toView, passedOn);
    }
    list.setClip(outerClip);
}

void Node::run(Action action, int tag) {
    stopWhere(actions_, none);
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{this, std::move(action), tag}));
    runtime().scheduler().add(actions_.back());
}

void Node::stopAction(int tag) {
    stopWhere(actions_, [tag](const RunningAction& running) { return running.tag == tag; });
}

void Node::stopAllActions() {
    stopWhere(actions_, all);
}

void Node::startTimer(TimerFunction function, float interval, int repeats, float firstDelay) {
    // A timer on its last run has already lost its owner. Dropping it here lets its callback
    // schedule the same function afresh instead of finding the old entry.
    stopWhere(timers_, none);
    const auto known = std::ranges::find(timers_, function, [](const auto& timer) { return timer->function; });
    // Keeps the time already waited: going from interval 2 with 0.5 left to interval 3 leaves 1.5.
    // The repeats and first delay passed in are not used.
    if (known != timers_.end()) {
        (*known)->secondsLeft += interval - (*known)->interval;
        (*known)->interval = interval;
        return;
    }
    const float firstRun = firstDelay > 0 ? firstDelay : interval;
    timers_.push_back(std::make_shared<RunningTimer>(RunningTimer{this, function, interval, repeats, firstRun}));
    runtime().scheduler().add(timers_.back());
}

void Node::stopTimer(TimerFunction function) {
    stopWhere(timers_, [function](const RunningTimer& timer) { return timer.function == function; });
}

void Node::stopAllTimers() {
    stopWhere(timers_, all);
}

void Node::stopEverything() {
    stopAllActions();
    stopAllTimers();
    for (const auto& child : children_) {
        child->stopEverything();
    }
}

} // namespace engine
