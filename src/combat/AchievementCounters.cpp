/*
 * Keeps achievement counters in the saved integers, under each goal's key. A step is saved first,
 * then passed to the games service if that is ready, and last sent on as a percentage; a complete
 * counter stops all three.
 */
#include "combat/AchievementCounters.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "platform/Platform.h"
#include "ui/hud/HudLayer.h"

namespace quorvane {

void bumpAchievement(AchievementId id) {
    const Achievement& goal = achievement(id);
    const int before = game().getIntegerForKey(goal.key, 0);
    if (before >= goal.target) {
        return;
    }
    const int count = before + 1;
    game().setIntegerForKey(goal.key, count);

    GamesService& service = platform().games;
    if (service.isReady()) {
        service.incrementAchievement(goal.serviceId, 1);
    }
    if (count == goal.target) {
        if (HudLayer* hud = game().getHudLayer()) {
            hud->showAchievementComplete(text(goal.title));
        }
        if (service.isReady()) {
            service.unlockAchievement(goal.serviceId);
        }
    }
    // The cast comes before the division, so fractions survive: 3 steps of 8 are sent as 37.5.
    game().SendAchievement(goal.key, static_cast<float>(count) * 100 / static_cast<float>(goal.target));
}

void breakStarStreak() {
    const Achievement& goal = achievement(AchievementId::StarCollector);
    if (game().getIntegerForKey(goal.key, 0) < goal.target) {
        game().setIntegerForKey(goal.key, 0);
    }
}

} // namespace quorvane
