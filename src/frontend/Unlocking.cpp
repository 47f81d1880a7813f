/*
 * Works out from the saved progress which themes and hell stages are open.
 */
#include "frontend/Unlocking.h"

#include "core/SavedKeys.h"

namespace quorvane {
namespace {

// True once the stage just before hell is cleared.
bool reachedHell(int theme) {
    return isStageOpen(hellStage, saved::lastClearedStage(theme));
}

} // namespace

bool isThemeOpen(int theme) {
    return theme == 0 || reachedHell(theme - 1);
}

bool isHellOpenIn(int theme) {
    return reachedHell(theme) && saved::starsInTheme(theme) >= starsToOpenHell;
}

} // namespace quorvane
