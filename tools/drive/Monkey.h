#pragma once

#include "drive/Driver.h"
#include "engine/base/Random.h"

#include <array>

namespace quorvane {

/// Plays at random, seeded from the game's generator. It never confirms quitting.
class Monkey {
public:
    explicit Monkey(Driver& driver);

    /// Leaves no finger down, no key held and the game in the foreground.
    void play(int frames);

private:
    void act();
    void tapSomething();
    void moveFinger();
    void toggleKey();
    void pressBack();
    void answerHost();
    void visitBackground();
    void liftFingers();
    engine::Vec2 anywhere();

    Driver& driver;
    engine::Random random;
    std::array<std::optional<engine::Vec2>, 3> fingers;
};

} // namespace quorvane
