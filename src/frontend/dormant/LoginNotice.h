#pragma once

#include "core/Prelude.h"

namespace quorvane {

/// Tells the player to log in, if that is needed first.
bool refuseWithoutLogin(Layer& screen);

} // namespace quorvane
