/*
 * Runs the whole game inside the test through a driver, and turns waits, drags and key presses
 * into frames. The driver is built from the options, so a changed option takes effect only through
 * a restart, which also replaces the running game.
 */
#include "support/GameTest.h"

#include "drive/Commands.h"
#include "engine/services/Audio.h"

#include <algorithm>
#include <sstream>

namespace quorvane {
namespace {

constexpr float logoSeconds = 4.3f;
constexpr float settleSeconds = 0.6f;
constexpr int dragFrames = 10;

} // namespace

GameTest::GameTest() {
    options.seed = 1;
    restart();
}

void GameTest::restart() {
    running.emplace(options);
    // The observer is set again for each new game; the sounds heard before a restart stay in the
    // list.
    audio().setObserver([this](std::string_view file) { sounds.emplace_back(file); });
}

void GameTest::keepSave() {
    options.dataFolder = scratch.path();
    restart();
}

void GameTest::useScratchAssets() {
    options.extraAssets = scratch.path();
    restart();
}

void GameTest::run(const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        const Reply reply = execute(driver(), line);
        // A failed assertion leaves this function only: the rest of the script is skipped, but the
        // calling test goes on.
        ASSERT_FALSE(reply.failed) << line << ": " << reply.json;
    }
}

void GameTest::wait(float seconds) {
    step(static_cast<int>(std::lround(seconds / runtime().frameInterval())));
}

void GameTest::settle() {
    // The fixed wait covers popups and the balance bar, which the loop on scene changes does not
    // ask about.
    wait(settleSeconds);
    while (scenes().isChanging()) {
        step();
    }
}

void GameTest::pressAndSettle(std::string_view name) {
    press(name);
    settle();
}

void GameTest::drag(Vec2 from, Vec2 to) {
    driver().touch(TouchPhase::Began, 0, from);
    for (int frame = 1; frame <= dragFrames; ++frame) {
        // The fraction runs from 0.1 to 1, so the last move lands on the target before the finger
        // lifts.
        driver().touch(TouchPhase::Moved, 0, from + (to - from) * (static_cast<float>(frame) / dragFrames));
        step();
    }
    driver().touch(TouchPhase::Ended, 0, to);
    step();
}

void GameTest::pressBack() {
    driver().keyDown(Key::Back);
    driver().keyUp(Key::Back);
    step();
}

void GameTest::goToTitle() {
    wait(logoSeconds);
}

int GameTest::countOf(std::string_view name) {
    return static_cast<int>(
        std::ranges::count_if(visibleNodes(), [name](const Seen& seen) { return seen.isCalled(name); }));
}

} // namespace quorvane
