#pragma once

#include "core/Prelude.h"

// Popups open with GameManager::pushLayer and close with GameManager::popLayer. The backdrop between a popup and its
// parent swallows every touch, and a popup that is closing takes none, so no button acts twice or from underneath.
// Fingers that are already down when a popup opens or closes are cancelled.

namespace quorvane {

inline constexpr int popupBackdropTag = 7899;

/// Whether the popup is playing its pop-out.
bool isClosing(const Node& popup);
/// Whether a popup lies directly over this layer.
bool hasPopup(const Node& layer);

} // namespace quorvane
