#pragma once

#include "core/Achievements.h"

namespace quorvane {

/// Counts one step towards an achievement during play. The step that reaches the target shows the toast; after that
/// the counter is left alone.
void bumpAchievement(AchievementId id);

/// Stars must be collected without dying, so a death starts their count again unless it is complete.
void breakStarStreak();

} // namespace quorvane
