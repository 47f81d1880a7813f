#pragma once

#include "core/Prelude.h"

namespace quorvane {

/// Tells the player to log in, if that is needed first.
bool refuseWithoutLogin(Layer& screen);

void logAccountError(const char* report, const char* code, const char* message);

} // namespace quorvane
