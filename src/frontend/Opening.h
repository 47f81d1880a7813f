#pragma once

#include "frontend/StoryScene.h"

namespace quorvane {

/// The king hires the hero. It plays before stage 1-1 and then gives its place to that stage.
class Opening : public Conversation {
public:
    Opening();

    static std::shared_ptr<Opening> create();
    static std::shared_ptr<Scene> scene();

    /// Goes back to the stage list if the stage cannot be loaded.
    void goStage(int unused) override;

private:
    DialogueScript script(int number) const override;
    Sprite* addFigure(std::string_view frame, float offsetX);
};

/// The opening for the very first stage, otherwise that stage of the current theme; null when it cannot be loaded.
std::shared_ptr<Scene> sceneThatStarts(int stage);

} // namespace quorvane
