#pragma once

#include "core/Prelude.h"

namespace quorvane {

/// A short burst of small yellow copies of the picture.
Node* addSparkle(Node& parent, std::string_view pictureFile, Vec2 position);

/// Between one button of a panel and the next.
inline constexpr float slideInStaggerSeconds = 0.05f;

/// Brings the node to where it stands now, from `startX`.
void slideIn(Node& node, float startX, float delaySeconds);
/// Grows the node from a speck in one turn, and leaves it wobbling.
void spinIn(Node& node);

/// Shows the node and turns it once a second, as a sandglass does while the game waits.
void startSpinning(Node& node);
void stopSpinning(Node& node);

} // namespace quorvane
