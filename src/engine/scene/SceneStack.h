#pragma once

#include "engine/scene/Layer.h"

#include <optional>

namespace engine {

struct Transition {
    enum class Kind { FadeThroughBlack, CrossFade };

    Kind kind;
    float seconds;
};

constexpr Transition fadeThroughBlack(float seconds) {
    return {Transition::Kind::FadeThroughBlack, seconds};
}

constexpr Transition crossFade(float seconds) {
    return {Transition::Kind::CrossFade, seconds};
}

/// The changes of one frame take effect together at its end.
class SceneStack {
public:
    /// What is on screen while a transition runs.
    struct Change {
        std::shared_ptr<Scene> outgoing;
        Transition transition;
        float elapsed = 0;
    };

    /// A null scene, one that could not be built, changes nothing.
    void push(std::shared_ptr<Scene> scene, std::optional<Transition> transition = {});
    void replace(std::shared_ptr<Scene> scene, std::optional<Transition> transition = {});
    /// The last scene stays.
    void pop(int count = 1);

    /// With this frame's changes counted.
    int depth() const { return static_cast<int>(stack_.size()); }
    Scene* running() const { return running_.get(); }
    bool hasPendingChange() const { return !stack_.empty() && stack_.back() != running_; }
    /// No input is delivered meanwhile.
    bool isChanging() const { return hasPendingChange() || change_.has_value(); }
    const std::optional<Change>& change() const { return change_; }

    void finishFrame(float dt);
    void clear();

private:
    void dropTop();
    void bringTopToFront();

    std::vector<std::shared_ptr<Scene>> stack_;
    std::vector<std::shared_ptr<Scene>> leaving_;
    std::shared_ptr<Scene> running_;
    std::optional<Transition> requested_;
    std::optional<Change> change_;
};

} // namespace engine
