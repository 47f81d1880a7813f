#pragma once

#include "frontend/StoryScene.h"

namespace quorvane {

/// The hero meets the girl, she turns into the dragon, and the view rises to the credits.
class Ending : public StoryScene {
public:
    Ending();

    static std::shared_ptr<Ending> create();
    static std::shared_ptr<Scene> scene();

private:
    Sprite* addFigure(std::string_view picture, Vec2 offset, float scale);
    void runStep(int number) override;
    void getChange();
    void changeToDragon();
    void waitingDone();
    void scrollUp();

    static void spriteMoveDone(Node& sprite);
    static void goCredit();

    Sprite* background = nullptr;
    Sprite* hero = nullptr;
    /// After the change, the dragon.
    Sprite* girl = nullptr;
    SpriteBatch* flashBatch = nullptr;
};

} // namespace quorvane
