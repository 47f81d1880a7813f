#pragma once

#include "core/Prelude.h"
#include "engine/widgets/Menu.h"

namespace quorvane {

/// A short burst of small yellow copies of the picture.
Node* addSparkle(Node& parent, std::string_view pictureFile, Vec2 position);

/// Brings the node to where it stands now, from `startX`.
void slideIn(Node& node, float startX, float delaySeconds);
/// Has the panel slid in at once, and each of its menus a moment after the one before.
void slideInByTurns(Node& panel, const std::vector<Handle<Menu>>& menus,
                    const std::function<void(Node&, float delaySeconds)>& slide);

/// Grows the node from a speck in one turn.
void spinIn(Node& node);
/// Wobbles a node that spins in about the size it ends at. While both run, the one started later sets the size.
void wobbleAtFullSize(Node& node);

/// Shows the node and turns it once a second, as a sandglass does while the game waits.
void startSpinning(Node& node);
void stopSpinning(Node& node);

} // namespace quorvane
