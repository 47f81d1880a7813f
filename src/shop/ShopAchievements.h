#pragma once

#include "core/Achievements.h"

namespace quorvane {

/// Tells the games service, if the player is signed in.
void unlockAtGamesService(AchievementId id);
/// For the achievements that one purchase completes. Does not flush.
void completeAchievement(AchievementId id);

} // namespace quorvane
