#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Touch.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class DrawList;
struct RunningAction;
struct RunningTimer;

/// A place in the scene tree. y points up and rotation is clockwise, in degrees. A node's position is where its
/// anchor lies in its parent; its children count from its bottom-left corner.
///
/// Nodes are made with std::make_shared and owned by their parent. One that is removed lives on until the end of the
/// frame, so any callback may remove any node, its own included.
class Node : public Watchable, public std::enable_shared_from_this<Node> {
public:
    static constexpr int noTag = -1;
    static constexpr int forever = -1;

    Node() = default;
    virtual ~Node();

    // Tree. Children below z 0 draw behind their parent; equal z draws in order of adding.

    template <class T> T* addChild(std::shared_ptr<T> child, int z = 0) {
        T* added = child.get();
        adopt(std::move(child), z);
        return added;
    }
    template <class T> T* addChildAt(std::shared_ptr<T> child, Vec2 position, int z = 0) {
        child->setPosition(position);
        return addChild(std::move(child), z);
    }
    /// Also ends the actions and timers of this node and all below it. Harmless without a parent.
    void removeFromParent();
    /// Leaves the parent but keeps actions and timers, for adding elsewhere.
    std::shared_ptr<Node> detach();
    void removeAllChildren();

    Node* parent() const { return parent_; }
    /// Back to front. Walk a copy if the loop adds or removes children.
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    Node* childByTag(int tag) const;
    /// The nearest node of that name at any depth below; null when there is none or it is no T.
    template <class T = Node> T* find(std::string_view name) const { return dynamic_cast<T*>(findNode(name)); }

    int z() const { return z_; }
    /// Counts as adding the node anew.
    void setZ(int z);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Placement

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// Unscaled.
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float scaleX, float scaleY) { scale_ = {scaleX, scaleY}; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// Turns the horizontal axis alone, clockwise: upright edges stay upright.
    void setTilt(float degrees) { tilt_ = degrees; }

    Transform toParent() const;
    Transform toScreen() const;
    /// In the parent's coordinates, with scale and rotation.
    Rect boundingBox() const;
    Vec2 fromScreen(Vec2 point) const { return toScreen().inverse()(point); }
    bool containsScreenPoint(Vec2 point) const;

    // Look

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    Color color() const { return color_.withAlpha(255); }
    /// Tints the node; the colour's alpha is not used.
    void setColor(Color color) { color_ = color.withAlpha(color_.a); }
    int opacity() const { return color_.a; }
    void setOpacity(int opacity) { color_.a = static_cast<std::uint8_t>(opacity); }
    /// Passes colour and opacity on to the children.
    void setCascading(bool cascading) { cascading_ = cascading; }

    /// Draws this node and all below it.
    void drawTree(DrawList& list, const Transform& parentToView, Color inherited = white) const;

    // Time. Actions and timers run only while the node is in the running scene and not paused.

    void run(Action action, int tag = noTag);
    void stopAction(int tag);
    void stopAllActions();

    /// A timer is known by its node and function: a member taking the seconds since its last run or nothing, or a
    /// free function taking the node and the seconds. Scheduling it again only sets the interval.
    /// `schedule<&Wolf::look>(0.3f)`; an interval of 0 means every frame.
    template <auto Function> void schedule(float interval = 0) { schedule<Function>(interval, forever, 0); }
    /// Runs `repeats` + 1 times; the first after `firstDelay`, or after `interval` if that is 0.
    template <auto Function> void schedule(float interval, int repeats, float firstDelay) {
        startTimer(&fire<Function>, interval, repeats, firstDelay);
    }
    template <auto Function> void scheduleOnce(float seconds) { schedule<Function>(0, 0, seconds); }
    template <auto Function> void unschedule() { stopTimer(&fire<Function>); }

    /// Holds this node's actions and timers, not its children's.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isRunning() const { return running_; }
    bool isTicking() const { return running_ && !paused_; }

    // Input, for menus and widgets. The frontmost node that claims a touch follows it to its end.

    virtual bool claimTouch(const Touch& /*touch*/) { return false; }
    virtual void followTouch(TouchPhase /*phase*/, const Touch& /*touch*/) {}
    /// Children are neither drawn nor touched outside this node's box.
    virtual bool clipsChildren() const { return false; }

    using TimerFunction = void (*)(Node&, float);

protected:
    virtual void draw(DrawList& /*list*/, const Transform& /*toView*/, Color /*tint*/) const {}
    /// The node has joined the running scene, or its scene has come to the front.
    virtual void onEnter() {}
    /// The position then names the bottom-left corner; the anchor is only what the node scales about.
    void placeByCorner() { placedByCorner_ = true; }

private:
    friend class SceneStack;

    template <class Owner, class... Seconds>
    static void invoke(void (Owner::*member)(Seconds...), Node& node, [[maybe_unused]] float dt) {
        (static_cast<Owner&>(node).*member)(static_cast<Seconds>(dt)...);
    }
    template <class Owner> static void invoke(void (*function)(Owner&, float), Node& node, float dt) {
        function(static_cast<Owner&>(node), dt);
    }
    template <auto Function> static void fire(Node& node, float dt) { invoke(Function, node, dt); }

    void adopt(std::shared_ptr<Node> child, int z);
    void insertChild(std::shared_ptr<Node> child);
    std::shared_ptr<Node> takeChild(const Node& child);
    Node* findNode(std::string_view name) const;
    void setRunning(bool running);
    void stopEverything();
    void startTimer(TimerFunction function, float interval, int repeats, float firstDelay);
    void stopTimer(TimerFunction function);
    void stopAllTimers();

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float tilt_ = 0;
    Color color_;
    int z_ = 0;
    int tag_ = noTag;
    bool visible_ = true;
    bool cascading_ = false;
    bool placedByCorner_ = false;
    bool running_ = false;
    bool paused_ = false;
    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::vector<std::shared_ptr<RunningTimer>> timers_;
    std::string name_;
};

/// A share in the ownership of a node that is already owned.
template <class T> std::shared_ptr<T> share(T& node) {
    return std::static_pointer_cast<T>(node.shared_from_this());
}

} // namespace engine
