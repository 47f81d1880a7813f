/*
 * Collects scene changes during a frame and carries them out in finishFrame. push, replace and pop
 * only edit the stack and the requested transition; running_ stays as it is until bringTopToFront
 * swaps it for the top scene.
 */
#include "engine/scene/SceneStack.h"

#include "engine/scene/ActionStep.h"

#include <utility>

namespace engine {

void SceneStack::push(std::shared_ptr<Scene> scene, std::optional<Transition> transition) {
    if (scene) {
        stack_.push_back(std::move(scene));
        requested_ = transition;
    }
}

void SceneStack::replace(std::shared_ptr<Scene> scene, std::optional<Transition> transition) {
    if (scene && !stack_.empty()) {
        dropTop();
    }
    push(std::move(scene), transition);
}

void SceneStack::pop(int count) {
    for (; count > 0 && stack_.size() > 1; --count) {
        dropTop();
    }
    requested_.reset();
}

void SceneStack::dropTop() {
    leaving_.push_back(std::move(stack_.back()));
    stack_.pop_back();
}

void SceneStack::finishFrame(float dt) {
    if (change_) {
        change_->elapsed += dt;
        if (change_->elapsed + timeToleranceSeconds >= change_->transition.seconds) {
            change_.reset();
        }
    }
    if (hasPendingChange()) {
        bringTopToFront();
    }
    // Dropped scenes last until here, since the change may have been asked for by a callback of
    // one of their own nodes.
    leaving_.clear();
}

void SceneStack::bringTopToFront() {
    const auto outgoing = std::exchange(running_, stack_.back());
    // Taken before any onEnter runs, so a scene pushed from there keeps its own transition for the
    // next frame's end.
    const auto transition = std::exchange(requested_, std::nullopt);
    change_.reset();
    if (outgoing) {
        outgoing->setRunning(false);
        if (transition) {
            change_ = Change{outgoing, *transition};
        }
    }
    running_->setRunning(true);
}

void SceneStack::clear() {
    if (running_) {
        running_->setRunning(false);
    }
    *this = {};
}

} // namespace engine
