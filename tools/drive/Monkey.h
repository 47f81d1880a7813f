#pragma once

#include "drive/Driver.h"
#include "engine/base/Random.h"

#include <array>

namespace quorvane {

/// Plays at random, seeded from the game's generator. It never confirms quitting.
class Monkey {
public:
    explicit Monkey(Driver& driver);

    /// Ends with `letGo`.
    void play(int frames);
    void playFrame();
    /// Leaves no finger down, no key held and the host answering by itself.
    void letGo();

private:
    void act();
    void tapInFront();
    void tapAnywhere();
    void moveFinger();
    void turnWheel();
    void toggleKey();
    void pressBack();
    void answerHost();
    void visitBackground();
    /// Unless that could confirm quitting.
    void putFingerDown(int id, engine::Vec2 point);
    void tap(engine::Vec2 point);
    /// Of the screen or popup in front.
    engine::Vec2 someButton();
    engine::Vec2 anywhere();
    bool oneIn(int odds) { return random.below(odds) == 0; }

    Driver& driver;
    engine::Random random;
    std::array<std::optional<engine::Vec2>, 3> fingers;
};

} // namespace quorvane
