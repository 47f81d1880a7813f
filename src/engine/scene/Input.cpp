/*
 * Routes touches, released keys and wheel turns to the nodes of the running scene. A finger that
 * goes down becomes a Contact, which remembers either the widget that claimed it or the listeners
 * that accepted it; later events for that finger go only to those. Handlers may call back into
 * this class or change the scene, so lists are copied before they are walked and a contact is
 * removed before its end is told.
 */
#include "engine/scene/Input.h"

#include "engine/Runtime.h"
#include "engine/scene/SceneStack.h"
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

using Listeners = std::vector<std::weak_ptr<RegisteredListener>>;

/// The frontmost visible node that `accepts`. With a point, what is clipped away there is passed over.
Node* frontmost(Node& node, std::optional<Vec2> point, const std::function<bool(Node&)>& accepts) {
    // An invisible node hides its whole subtree. Without a point, as for keys, clipping plays no
    // part.
    if (!node.isVisible() || (point && node.clipsChildren() && !node.containsScreenPoint(*point))) {
        return nullptr;
    }
    // A copy, since a node that is asked may add and remove others.
    const auto children = node.children();
    // Relies on the children being sorted by z. Walking backwards asks those at z 0 and above
    // first, then the node itself, then those below 0, which lie behind it.
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->z() >= 0; ++child) {
        if (Node* found = frontmost(**child, point, accepts)) {
            return found;
        }
    }
    if (accepts(node)) {
        return &node;
    }
    for (; child != children.rend(); ++child) {
        if (Node* found = frontmost(**child, point, accepts)) {
            return found;
        }
    }
    return nullptr;
}

ScrollView* scrollViewAround(const Node& node) {
    // Begins at the parent, so a scroll view that already follows the touch finds only one further
    // out.
    for (Node* outer = node.parent(); outer; outer = outer->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(outer)) {
            return view;
        }
    }
    return nullptr;
}

/// The listener, if it should hear touches now.
TouchSubscription hearing(const std::weak_ptr<RegisteredListener>& entry) {
    auto registered = entry.lock();
    return registered && registered->owner && registered->owner->isRunning() ? registered : nullptr;
}

void tell(Handle<Node> widget, const Listeners& listeners, TouchPhase phase, const Touch& touch) {
    if (widget) {
        // A widget that is no longer running hears a cancellation instead of the actual phase.
        widget->followTouch(widget->isRunning() ? phase : TouchPhase::Cancelled, touch);
    }
    for (const auto& entry : listeners) {
        // The locked pointer keeps the listener alive during its handler, even if the handler
        // gives up the subscription.
        if (const auto registered = hearing(entry)) {
            const TouchListener& listener = registered->listener;
            // Began does not come here, as offerToListeners asks `began` itself. Whatever is
            // neither Moved nor Ended counts as cancelled.
            const auto& handler = phase == TouchPhase::Moved   ? listener.moved
                                  : phase == TouchPhase::Ended ? listener.ended
                                                               : listener.cancelled;
            if (handler) {
                handler(touch);
            }
        }
    }
}

} // namespace

TouchSubscription listenToTouches(Node& owner, TouchListener listener) {
    return runtime().input().listen(owner, std::move(listener));
}

// The input keeps only a weak pointer. The subscription returned is what owns the listener, and
// dropping it ends the listening.
TouchSubscription Input::listen(Node& owner, TouchListener listener) {
    // Must come before the search, which locks every entry it looks at and uses the result
    // unchecked.
    std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
    // Keeps the list in rising priority, with equals in order of arrival: a new 0 among -1, 0 and
    // 5 goes just before the 5.
    const auto place = std::ranges::upper_bound(listeners_, listener.priority, {},
                                                [](const auto& entry) { return entry.lock()->listener.priority; });
    auto registered = std::make_shared<RegisteredListener>(RegisteredListener{&owner, std::move(listener)});
    listeners_.insert(place, registered);
    return registered;
}

bool Input::isOpen() const {
    return scenes_.running() && !scenes_.isChanging() && runtime().isLoopRunning();
}

void Input::touch(TouchPhase phase, const Touch& touch) {
    if (!isOpen()) {
        finish(TouchPhase::Cancelled, touch);
    } else if (phase == TouchPhase::Began) {
        // A finger that is still known under this id has lost its end. Cancelling it first keeps
        // at most one contact per id.
        finish(TouchPhase::Cancelled, touch);
        begin(touch);
    } else if (phase != TouchPhase::Moved) {
        finish(phase, touch);
    } else if (Contact* contact = contactOf(touch.id)) {
        move(*contact, touch);
    }
}

void Input::begin(const Touch& touch) {
    Node* widget = frontmost(*scenes_.running(), touch.location, [&](Node& node) { return node.claimTouch(touch); });
    Contact contact{touch, touch.location, widget, {}};
    // Listeners hear of a touch only when no widget has claimed it.
    if (!widget) {
        offerToListeners(contact);
    }
    contacts_.push_back(std::move(contact));
}

void Input::offerToListeners(Contact& contact) const {
    // A copy, since `began` may add listeners and so change the list.
    for (const auto& entry : Listeners(listeners_)) {
        const auto registered = hearing(entry);
        if (registered && registered->listener.began(contact.touch)) {
            contact.listeners.push_back(entry);
            if (registered->listener.swallows) {
                // Listeners later in the order do not learn of this touch.
                return;
            }
        }
    }
}

void Input::move(Contact& contact, const Touch& touch) {
    contact.touch = touch;
    ScrollView* view = contact.widget ? scrollViewAround(*contact.widget) : nullptr;
    // Once the finger has moved far enough to be a drag, the scroll view takes the touch away from
    // the widget inside it, which hears a cancellation.
    if (view && view->isDrag(contact.start, touch.location)) {
        contact.widget->followTouch(TouchPhase::Cancelled, touch);
        // The claim is made at the point where the finger came down, not where it is now. If the
        // view refuses, nobody follows this touch any more.
        contact.widget = view->claimTouch({touch.id, contact.start}) ? view : nullptr;
    }
    // A handler may end this touch, which destroys the contact, so the list is copied and the
    // contact is not used afterwards.
    tell(contact.widget, Listeners(contact.listeners), TouchPhase::Moved, touch);
}

void Input::finish(TouchPhase phase, const Touch& touch) {
    if (Contact* found = contactOf(touch.id)) {
        // Taken out before anyone is told, so that a handler that cancels touches does not end
        // this one twice.
        const Contact contact = std::move(*found);
        contacts_.erase(contacts_.begin() + (found - contacts_.data()));
        tell(contact.widget, contact.listeners, phase, touch);
    }
}

Input::Contact* Input::contactOf(int id) {
    const auto found = std::ranges::find(contacts_, id, [](const Contact& contact) { return contact.touch.id; });
    return found != contacts_.end() ? &*found : nullptr;
}

void Input::cancelTouches() {
    while (!contacts_.empty()) {
        // Each pass removes one contact, and handlers may remove more, so the list is looked at
        // afresh. The touch is copied because finish() still needs it after erasing the contact it
        // came from.
        finish(TouchPhase::Cancelled, Touch(contacts_.back().touch));
    }
}

void Input::releaseKey(KeyCode key) {
    if (isOpen()) {
        // The search itself does the work: layers are asked from the front until one returns true,
        // and the node found is not needed.
        frontmost(*scenes_.running(), std::nullopt, [key](Node& node) {
            auto* layer = dynamic_cast<Layer*>(&node);
            return layer && layer->hearsKeys() && layer->onKeyReleased(key);
        });
    }
}

void Input::turnWheel(Vec2 point, float notches) {
    const auto isScrollView = [](Node& node) { return dynamic_cast<ScrollView*>(&node) != nullptr; };
    if (Node* view = isOpen() ? frontmost(*scenes_.running(), point, isScrollView) : nullptr) {
        // The cast holds because the search accepts nothing but scroll views.
        static_cast<ScrollView*>(view)->turnWheel(notches);
    }
}

} // namespace engine
