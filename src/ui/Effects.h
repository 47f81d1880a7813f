#pragma once

#include "core/Prelude.h"

namespace quorvane {

/// The two sounds that mark a selection or a purchase.
void playSelectChime();

/// A short burst of small yellow copies of the picture.
Node* addSparkle(Node& parent, std::string_view pictureFile, Vec2 position);

/// Brings the node to where it stands now, from `startX`.
void slideIn(Node& node, float startX, float delaySeconds);
/// Grows the node from a speck in one turn, and leaves it wobbling.
void spinIn(Node& node);

/// Shows the node and turns it once a second, as a sandglass does while the game waits.
void startSpinning(Node& node);
void stopSpinning(Node& node);

} // namespace quorvane
