/*
 * Puts a test's own map into the scratch folder under the file name of a real stage, then starts
 * that stage. The scratch folder is searched before the baked assets, so the file must be written
 * first.
 */
#include "support/StageTest.h"

#include "world/StageFile.h"

namespace quorvane {

void StageTest::playSettled(const TextMap& map, int theme, int number) {
    play(map, theme, number);
    step(settlingFrames);
}

void StageTest::playTmx(const std::string& tmx, int theme, int number) {
    driver().host();
    scratch.write(stageFileName(theme, number, game().marketId, deviceLanguage()), tmx);
    // The driver counts from 1: theme 0, number 3 starts as 1 and 4.
    driver().startStage(theme + 1, number + 1);
}

void StageTest::hold(KeyStates keys, int frames) {
    game().keyStates = keys;
    step(frames);
}

void StageTest::swipe(Vec2 stroke) {
    const Vec2 start = windowSize().centre();
    driver().touch(TouchPhase::Began, 0, start);
    driver().touch(TouchPhase::Ended, 0, start + stroke);
}

} // namespace quorvane
