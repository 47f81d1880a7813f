#pragma once

#include "core/Prelude.h"

namespace quorvane {

/// Slides an achievement's title down from the screen's top edge and, a second later, up again. The toast runs
/// `arrived` when it is down and `left` when it is out of sight.
Node* addToast(Node& screen, std::string_view text, Action arrived, Action left);

/// Stamps the check mark on a toast, with a chime and a sparkle.
void tickToast(Node& toast);

} // namespace quorvane
