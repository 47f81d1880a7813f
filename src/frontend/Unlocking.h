#pragma once

// What the saved progress opens. Themes and stages count from 0.

#include "core/Codes.h"

namespace quorvane {

/// The last stage of a theme. The next theme opens without it.
inline constexpr int hellStage = stagesPerTheme - 1;
inline constexpr int starsToOpenHell = hellStage * starsPerStage;

bool isThemeOpen(int theme);
bool isHellOpenIn(int theme);

constexpr bool isStageOpen(int stage, int lastCleared) {
    return stage >= 0 && stage <= lastCleared + 1;
}

} // namespace quorvane
