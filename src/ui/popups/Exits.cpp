/*
 * Leaves a stage by popping one, two or three scenes and then recording the page now on top; a
 * replay returns to the stage list and enters the same stage from there.
 */
#include "ui/popups/Exits.h"

#include "core/GameManager.h"
#include "frontend/StageSelectScene.h"

namespace quorvane {

void leaveForStageList() {
    scenes().pop(1);
    game().setPage(PAGE_STAGES);
}

void leaveForThemeList() {
    scenes().pop(2);
    game().setPage(PAGE_THEMES);
}

void leaveForTitle() {
    scenes().pop(3);
    game().setPage(PAGE_TITLE);
}

void replayStage() {
    leaveForStageList();
    game().getStageSelectLayer(false)->goStage(game().currentTheme, game().currentStage);
}

} // namespace quorvane
