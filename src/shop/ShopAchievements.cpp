/*
 * Completes an achievement by setting its saved counter straight to the target, then reports it to
 * the games service if that is ready.
 */
#include "shop/ShopAchievements.h"

#include "core/GameManager.h"
#include "platform/Platform.h"

namespace quorvane {

void unlockAtGamesService(AchievementId id) {
    if (GamesService& games = platform().games; games.isReady()) {
        games.unlockAchievement(achievement(id).serviceId);
    }
}

void completeAchievement(AchievementId id) {
    game().setIntegerForKey(achievement(id).key, achievement(id).target);
    unlockAtGamesService(id);
}

} // namespace quorvane
