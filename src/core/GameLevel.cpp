/*
 * Builds the logo screen in its constructor and leaves it on a timer. The logo pictures are added
 * off screen, hidden, slid into place unseen and then shown by fades that run on their own. goMain
 * does not wait for those fades, so their lengths must fit within the timer.
 */
#include "core/GameLevel.h"

#include "core/GameManager.h"

namespace quorvane {
namespace {

constexpr Color backdrop{27, 26, 25};
// Must outlast the longest animation, which ends after 2.2 + 0.12 + 0.1 + 0.12 = 2.54 seconds.
constexpr float logoSeconds = 3.2f;
constexpr float handOverSeconds = 1;
constexpr float instantSeconds = 0.01f;

Action appear() {
    return sequence(delay(0.5f), fadeIn(1.3f));
}

Action flash() {
    return sequence(fadeIn(instantSeconds), delay(0.1f), fadeOut(instantSeconds));
}

} // namespace

GameLevel::GameLevel() : ColorLayer(backdrop) {
    showLogo();
    scheduleOnce<&GameLevel::goMain>(logoSeconds);
}

std::shared_ptr<GameLevel> GameLevel::create() {
    return std::make_shared<GameLevel>();
}

void GameLevel::showLogo() {
    removeAllChildren();
    const Size window = windowSize();
    const Vec2 centre = window.centre();

    Sprite* background = addChildAt(Sprite::fromFile("logoBackground.png"), centre);
    background->setScale(window.width / background->size().width, window.height / background->size().height);

    const Vec2 dragonPlace = centre + Vec2{-1, 107};
    addHidden("logo.png", centre + Vec2{0, -59}, -window.height)->run(appear());
    addHidden("logoDragon1.png", dragonPlace, window.height)->run(appear());
    addHidden("logoDragon2.png", dragonPlace, window.height)->run(sequence(delay(2.2f), flash(), delay(0.1f), flash()));
}

/// The picture starts off screen, and has faded out by the time it reaches its place.
Sprite* GameLevel::addHidden(const char* file, Vec2 position, float offsetY) {
    Sprite* sprite = addChildAt(Sprite::fromFile(file), position + Vec2{0, offsetY});
    sprite->setFilter(Filter::Smooth);
    sprite->run(fadeOut(instantSeconds));
    // Cancels the offset within 0.02 seconds. The callers' actions run alongside, so they must
    // open with a longer delay or the slide would show.
    sprite->run(moveBy(2 * instantSeconds, {0, -offsetY}));
    return sprite;
}

void GameLevel::goMain() {
    scenes().replace(game().getTitleScene(), fadeThroughBlack(handOverSeconds));
}

} // namespace quorvane
