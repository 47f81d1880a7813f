#pragma once

#include "platform/Platform.h"

#include <string>

namespace quorvane {

/// Reads the optional `settings.json` of the data folder. Every member is optional too:
///
///     {"timeService": "...", "storePages": {"9": "..."}, "socialPage": "...", "privacyPage": "...",
///      "billingClientId": "...", "billingSecretKey": "..."}
///
/// A file that cannot be understood is logged and counts as empty.
HostSettings readSettingsFile(const std::string& dataFolder);

} // namespace quorvane
