/*
 * Reads settings.json into HostSettings. Any failure along the way, from bad JSON to a market that
 * is no number, ends in one warning and default settings, never in a half-filled result.
 */
#include "desktop/SettingsFile.h"

#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace quorvane {
namespace {

HostSettings settingsIn(const nlohmann::json& file) {
    HostSettings settings;
    // The fallback covers a missing member only. One of the wrong type throws, and the whole file
    // is then ignored.
    settings.timeService = file.value("timeService", "");
    settings.socialPage = file.value("socialPage", "");
    settings.privacyPage = file.value("privacyPage", "");
    settings.billingClientId = file.value("billingClientId", "");
    settings.billingSecretKey = file.value("billingSecretKey", "");
    for (const auto& [market, address] : file.value("storePages", std::map<std::string, std::string>())) {
        settings.storePages[std::stoi(market)] = address;
    }
    return settings;
}

} // namespace

HostSettings readSettingsFile(const std::string& dataFolder) {
    const std::string path = dataFolder + "/settings.json";
    std::ifstream file(path);
    // An empty folder is tested too, as the path would then be "/settings.json" at the root.
    if (dataFolder.empty() || !file) {
        return {};
    }
    try {
        return settingsIn(nlohmann::json::parse(file));
    } catch (const std::exception&) {
        // The parser's own message quotes the file, which may hold the billing key.
        engine::logWarning("%s is ignored: it must be a JSON object whose settings are texts", path.c_str());
        return {};
    }
}

} // namespace quorvane
