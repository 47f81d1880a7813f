/*
 * Builds the numbered keys of the saved game and keeps the progress records on top of
 * GameManager's integer access. The readers clamp whatever is stored, and the recorders compare a
 * new result with those clamped values before they write.
 */
#include "core/SavedKeys.h"

#include "core/GameManager.h"
#include "core/Saturate.h"

namespace quorvane::saved {

std::string bestStarsKey(int theme, int stage) {
    // Theme 0, stage 3 gives "T0S3C".
    return formatText("T%dS%dC", theme, stage);
}

std::string lastClearedKey(int theme) {
    return formatText("LCST%d", theme);
}

std::string rewardTakenKey(std::string_view achievementKey) {
    // A view need not end in a null character, which %s relies on, so it is copied into a string
    // first.
    return formatText("%s_RewardsTaken", std::string(achievementKey).c_str());
}

int bestStars(int theme, int stage) {
    return std::clamp(game().getIntegerForKey(bestStarsKey(theme, stage), 0), 0, starsPerStage);
}

int starsInTheme(int theme) {
    int stars = 0;
    for (int stage = 0; stage < stagesPerTheme; ++stage) {
        stars += bestStars(theme, stage);
    }
    return stars;
}

int lastClearedStage(int theme) {
    return std::clamp(game().getIntegerForKey(lastClearedKey(theme), -1), -1, stagesPerTheme - 1);
}

void recordStars(int theme, int stage, int stars) {
    const int best = bestStars(theme, stage);
    const int reached = std::min(stars, starsPerStage);
    // With 1 star stored and 5 passed in, reached is 3 and the total rises by 2. An equal or lower
    // result writes nothing, so repeating a stage cannot add the same stars twice.
    if (reached > best) {
        game().setIntegerForKey(bestStarsKey(theme, stage), reached);
        game().setIntegerForKey(totalStars, saturatingSum(game().getIntegerForKey(totalStars, 0), reached - best));
    }
}

void recordStageCleared(int theme, int stage) {
    if (stage > lastClearedStage(theme)) {
        game().setIntegerForKey(lastClearedKey(theme), stage);
    }
}

} // namespace quorvane::saved
