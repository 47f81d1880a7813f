#pragma once

#include "engine/scene/Node.h"

namespace engine {

class SceneStack;
class ScrollView;

struct RegisteredListener {
    Handle<Node> owner;
    TouchListener listener;
};

/// Hands touches and keys to the running scene. A touch goes to its menus and widgets, frontmost first, then to the
/// listeners by priority, until one swallows it.
class Input {
public:
    explicit Input(const SceneStack& scenes) : scenes_(scenes) {}

    void touch(TouchPhase phase, const Touch& touch);
    void cancelTouches();
    void releaseKey(KeyCode key);
    /// Turns the frontmost scroll view under the point.
    void turnWheel(Vec2 point, float notches);

    /// False while scenes change and while the frame loop is stopped.
    bool isOpen() const;

    TouchSubscription listen(Node& owner, TouchListener listener);

private:
    /// A finger that is down, and who follows it.
    struct Contact {
        Touch touch;
        Vec2 start;
        Handle<Node> widget;
        std::vector<std::weak_ptr<RegisteredListener>> listeners;
    };

    void begin(const Touch& touch);
    void offerToListeners(Contact& contact) const;
    void move(Contact& contact, const Touch& touch);
    void finish(TouchPhase phase, const Touch& touch);
    Contact* contactOf(int id);

    const SceneStack& scenes_;
    std::vector<Contact> contacts_;
    std::vector<std::weak_ptr<RegisteredListener>> listeners_;
};

} // namespace engine
