#pragma once

// The ways out of a stage. Beneath its scene lie the stage list, the theme list and the title, in that order.

namespace quorvane {

void leaveForStageList();
void leaveForThemeList();
void leaveForTitle();
/// When the stage can no longer be loaded, the player is left on the stage list.
void replayStage();

} // namespace quorvane
