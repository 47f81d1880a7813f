#pragma once

#include "core/Market.h"

namespace quorvane {

// The addresses are host settings. A page whose address is not set logs that and opens nothing.

/// The game's page in that market's store, if it has one.
void openStorePage(MarketId market);
void openSocialPage();
void openPrivacyPage();

} // namespace quorvane
