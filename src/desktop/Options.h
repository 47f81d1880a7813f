#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace quorvane {

/// What the player's program and the developers' tools all take.
struct HostOptions {
    int width = 960;
    int height = 640;
    std::string language = "en";
    /// Empty keeps nothing.
    std::string dataFolder;
    /// Searched before the baked assets.
    std::string extraAssets;
    std::string timeService;
    std::optional<std::uint64_t> seed;
};

/// The user's language, if the game speaks it; else English.
std::string localeLanguage();

void addHostOptions(CLI::App& app, HostOptions& options);
/// The exit code when the program should end at once: after `--help`, or after one line about a bad option.
std::optional<int> parseCommandLine(CLI::App& app, int argc, char** argv);

} // namespace quorvane
