/*
 * Plays the last scene as numbered steps: talk up to step 12, the girl's change at 13, one more
 * line at 14 and the way to the credits at 15. The change runs on timed actions and sets waiting
 * meanwhile; waitingDone ends that wait. The last step starts a pan whose sequence closes by
 * replacing the scene.
 */
#include "frontend/Ending.h"

#include "core/LanguageManager.h"
#include "frontend/EndingCredit.h"
#include "ui/widgets/Pieces.h"

namespace quorvane {
namespace {

constexpr int changeStep = 13;
constexpr int lastLineStep = 14;
constexpr int closingStep = 15;

/// The flash hides everything at that moment.
constexpr float secondsUntilDragon = 3.4f;
constexpr float secondsUntilDragonSpeaks = 2;
constexpr float panSeconds = 5;
constexpr float sinkSeconds = 2.5f;
constexpr float sinkPoints = 450;
constexpr float shortestWindowPoints = 640;
constexpr float creditsFadeSeconds = 1;

} // namespace

Ending::Ending() : StoryScene(160) {
    background = addChild(makeStandingBackground("endingBackground.png"));
    background->setFilter(Filter::Nearest);
    hero = addFigure("endingPimo.png", {80, -120}, 2.5f);
    girl = addFigure("endingDragonGirl.png", {-80, -120}, 2.5f);
}

std::shared_ptr<Ending> Ending::create() {
    return std::make_shared<Ending>();
}

std::shared_ptr<Scene> Ending::scene() {
    return Scene::holding(create());
}

Sprite* Ending::addFigure(std::string_view picture, Vec2 offset, float scale) {
    Sprite* figure = addChildAt(Sprite::fromFile(picture), winSize.centre() + offset);
    figure->setScale(scale);
    figure->setFlippedX(true);
    figure->setFilter(Filter::Nearest);
    return figure;
}

void Ending::runStep(int number) {
    // The dragon's hovering repeats without end, so it has to be stopped here or it would go on
    // during the sinking in scrollUp.
    girl->stopAllActions();
    hero->stopAllActions();
    if (number < changeStep) {
        // Step 0 shows Ending1 and step 12 the text twelve ids later, so these ids must stay
        // consecutive.
        showDialog(text(TextId::Ending1 + number));
    } else if (number == changeStep) {
        getChange();
    } else if (number == lastLineStep) {
        showDialog(text(TextId::Ending14));
    } else if (number == closingStep) {
        scrollUp();
    }
}

void Ending::getChange() {
    waiting = true;
    flashBatch = addChild(std::make_shared<SpriteBatch>("vantle.png"), 1);
    Sprite* flash = flashBatch->addChildAt(Sprite::fromFrame("whiteExplode4.png"), girl->position(), 1);
    flash->setScale(0.1f);
    // The flash reaches its full size after 1.2 + 1.2 + 0.5 = 2.9 seconds and holds it until 3.9.
    // The figures are swapped at 3.4, in the middle of that hold; a change to these times needs a
    // matching secondsUntilDragon.
    flash->run(sequence(scaleTo(1.2f, 8), delay(1.2f), scaleTo(0.5f, 100), delay(1), fadeOut(1), call(spriteMoveDone)));
    girl->run(sequence(delay(secondsUntilDragon), call([this] { changeToDragon(); })));
}

void Ending::spriteMoveDone(Node& sprite) {
    sprite.removeFromParent();
}

void Ending::changeToDragon() {
    girl->removeFromParent();
    girl = addFigure("endingDragon.png", {-80, -100}, 2);
    girl->run(repeatForever(sequence(moveBy(0.8f, {0, 8}), moveBy(0.7f, {0, -8}))));
    scheduleOnce<&Ending::waitingDone>(secondsUntilDragonSpeaks);
}

void Ending::waitingDone() {
    waiting = false;
    busy = false;
}

void Ending::scrollUp() {
    dialogBox->removeFromParent();
    const float hiddenHeight = background->boundingBox().height - winSize.height;
    // The background sinks by the part taller than the window: 1000 points in a window of 640 move
    // by 360.
    background->run(sequence(moveBy(panSeconds, {0, -hiddenHeight}), delay(1.2f), call(goCredit)));
    // In a tall window the dragon has further to go before she is out of sight.
    const float depth = sinkPoints + (winSize.height - shortestWindowPoints) / 2;
    for (Sprite* figure : {girl, hero}) {
        figure->run(moveBy(sinkSeconds, {0, -depth}));
    }
}

void Ending::goCredit() {
    scenes().replace(EndingCredit::scene(), crossFade(creditsFadeSeconds));
}

} // namespace quorvane
