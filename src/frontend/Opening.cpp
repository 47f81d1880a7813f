/*
 * Plays the talk that precedes the very first stage and then gives way to that stage. The base
 * class asks script for the lines by number, and goStage is the way out. Callers come in through
 * sceneThatStarts, which decides whether the talk is shown at all.
 */
#include "frontend/Opening.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "ui/widgets/Pieces.h"

namespace quorvane {
namespace {

constexpr float pictureScale = 2;

} // namespace

Opening::Opening() : Conversation(160) {
    addChild(makeBackground("openingBackground.png", pictureScale))->setFilter(Filter::Nearest);
    hero = addFigure("pimoTalk1.png", 320);
    king = addFigure("kingTalk1.png", -320);
    addSkipButton(koreanOrEnglish("건너뛰기", "SKIP"), 40, {winSize.width - 150, 70});
}

std::shared_ptr<Opening> Opening::create() {
    return std::make_shared<Opening>();
}

std::shared_ptr<Scene> Opening::scene() {
    return Scene::holding(create());
}

Sprite* Opening::addFigure(std::string_view frame, float offsetX) {
    Sprite* figure = addChildAt(Sprite::fromFrame(frame), winSize.centre() + Vec2{offsetX, -100});
    figure->setScale(pictureScale);
    return figure;
}

DialogueScript Opening::script(int number) const {
    // Number 0 gives Opening1, so the ids of the talk must be consecutive.
    return text(TextId::Opening1 + number);
}

void Opening::goStage(int /*unused*/) {
    // Skipping can fall in the very frame in which the talk runs out.
    if (scenes().hasPendingChange()) {
        return;
    }
    if (auto stage = game().getStageScene(0)) {
        scenes().replace(std::move(stage));
    } else {
        // With no stage scene to go to, the talk is taken off and the page set to the stage list.
        scenes().pop();
        game().setPage(PAGE_STAGES);
    }
}

std::shared_ptr<Scene> sceneThatStarts(int stage) {
    // Stage 0 of theme 0 gets the talk; stage 0 of theme 1 starts directly.
    return game().currentTheme == 0 && stage == 0 ? Opening::scene() : game().getStageScene(stage);
}

} // namespace quorvane
