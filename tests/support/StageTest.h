#pragma once

#include "support/GameTest.h"
#include "support/TextMap.h"
#include "world/HelloWorld.h"

namespace quorvane {

/// The game, playing stages that the test writes itself.
class StageTest : public GameTest {
protected:
    /// Long enough for the hero to drop from his marker onto a floor a few cells below.
    static constexpr int settlingFrames = 30;

    StageTest() { useScratchAssets(); }

    /// Starts the map in place of that stage; both numbers count from 0. No frame of it has run.
    void play(const TextMap& map, int theme = 0, int number = 3) { playTmx(map.toTmx(), theme, number); }
    void playSettled(const TextMap& map, int theme = 0, int number = 3);
    void playTmx(const std::string& tmx, int theme = 0, int number = 3);

    /// The keys stay as given afterwards.
    void hold(KeyStates keys, int frames);
    /// A stroke from the middle of the screen, within one frame.
    void swipe(Vec2 stroke);

    static HelloWorld& stage() { return *game().getCurrentStageLayer(); }
    static Droppable& hero() { return *stage().player; }
};

} // namespace quorvane
