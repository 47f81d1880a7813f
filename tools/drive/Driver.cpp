/*
 * Plays the game from outside: runs frames, sends touches, starts stages and takes pictures. The
 * operations go through host(), which launches the game the first time it is asked for, so a
 * driver that is never used costs no launch. What cannot be done is thrown as a DriveError with a
 * text for the user.
 */
#include "drive/Driver.h"

#include "core/GameManager.h"
#include "engine/graphics/Display.h"
#include "engine/scene/Input.h"
#include "frontend/TitleScene.h"

#include <utility>

namespace quorvane {
namespace {

constexpr int tappingFinger = 0;

/// The title, the theme list and the stage list, as a player would have come through them.
void stackMenuScenes(int theme) {
    scenes().pop(scenes().depth());
    scenes().replace(game().getTitleScene());
    game().getTitleLayer()->onCloseStarterPackClick();
    scenes().push(game().getThemeSelectScene(true));
    scenes().push(game().getStageSelectScene(theme, true));
}

} // namespace

Host& Driver::host() {
    // exchange sets the flag before the launch begins, so the launch can happen only once.
    if (!std::exchange(launched, true)) {
        unlaunched.runtime.launch();
    }
    return unlaunched;
}

void Driver::step(int frames) {
    // Taken outside the loop, so even a step of 0 frames launches the game.
    Host& running = host();
    for (int frame = 0; frame < frames; ++frame) {
        running.step();
    }
}

void Driver::touch(TouchPhase phase, int finger, Vec2 point) {
    host().runtime.input().touch(phase, {finger, point});
}

void Driver::tap(Vec2 point) {
    touch(TouchPhase::Began, tappingFinger, point);
    // The frame between lets the game see the finger down before it is lifted.
    step();
    touch(TouchPhase::Ended, tappingFinger, point);
    step();
}

void Driver::press(std::string_view name) {
    // The search looks at the running game's screen, so there has to be one.
    host();
    const auto target = findOnScreen(name);
    if (!target) {
        throw DriveError("nothing on screen is called " + std::string(name));
    }
    tap(target->shown.centre());
}

void Driver::startStage(int theme, int stage) {
    host();
    if (theme < 1 || theme > game().themeCount || stage < 1 || stage > stagesPerTheme) {
        throw DriveError(formatText("there is no stage %d-%d", theme, stage));
    }
    // getStageScene is given only the stage, so the theme must be in place before the call. It is
    // put back if loading fails; the menus are not yet touched then, and the player stays where he
    // was.
    const int formerTheme = std::exchange(game().currentTheme, theme - 1);
    const auto scene = game().getStageScene(stage - 1);
    if (!scene) {
        game().currentTheme = formerTheme;
        throw DriveError(formatText("stage %d-%d cannot be loaded", theme, stage));
    }
    // The menus draw numbers and start the title's music; the stage must notice neither.
    const Random generator = gameGenerator();
    stackMenuScenes(theme - 1);
    game().playMusic(MusicId::Stage);
    gameGenerator() = generator;

    // Keys still held from earlier must not move the hero in the new stage.
    game().keyStates = {};
    game().setPage(PAGE_STAGE);
    scenes().push(scene);
    // Carries out the push at once, so the next command already finds the stage without a frame
    // having to pass.
    runtime().applySceneChanges();
}

int Driver::screenshot(const std::string& file) {
    // Drawing comes first, as the capture takes what is on the display. No frame is stepped for
    // it.
    const int drawCalls = host().runtime.draw();
    if (!runtime().display().capture().writePng(file)) {
        throw DriveError("cannot write " + file);
    }
    return drawCalls;
}

} // namespace quorvane
