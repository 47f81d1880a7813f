/*
 * Defines the command line shared by the programs and checks its values. addHostOptions binds each
 * option to a field, then parseCommandLine fills the fields or returns an exit code. A bad size is
 * thrown as a CLI11 validation error, so it takes the same way out as other bad options.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>
#include <SDL.h>

#include <iostream>
#include <set>

namespace quorvane {
namespace {

// Both limits are allowed sizes themselves and apply to width and height alike.
constexpr int shortestSide = 120;
constexpr int longestSide = 8192;
constexpr int usageError = 2;

const std::set<std::string> languages{"en", "ko", "zh", "pt"};

void readSize(const std::string& text, HostOptions& options) {
    const auto fits = [](int side) { return side >= shortestSide && side <= longestSide; };
    std::istringstream stream(text);
    char times = 0;
    stream >> options.width >> times >> options.height;
    // The end of the text must come right after the height, so "1280x720p" is refused, as are
    // "1280X720" and "100x720".
    if (stream.fail() || !stream.eof() || times != 'x' || !fits(options.width) || !fits(options.height)) {
        throw CLI::ValidationError("--size", text + " is not a size such as 1280x720");
    }
}

} // namespace

std::string localeLanguage() {
    // SDL allocates the list and the caller must free it. Only the first entry, the most preferred
    // one, is looked at.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language && languages.contains(locales->language) ? locales->language : "en";
}

// The options are bound by reference and must stay alive until parsing is done.
void addHostOptions(CLI::App& app, HostOptions& options) {
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { readSize(text, options); }, "The screen's size in pixels")
        ->option_text("WxH");
    app.add_option("--language", options.language, "The game's language; by default that of your locale")
        ->check(CLI::IsMember(languages))
        ->option_text("en|ko|zh|pt");
    app.add_option("--data-dir", options.dataFolder, "Where the save and the optional settings.json live")
        ->option_text("DIR");
    app.add_option("--assets", options.extraAssets, "Assets to use before the baked ones")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    app.add_option("--time-service", options.timeService, "A web clock to ask instead of the system's")
        ->option_text("URL");
}

std::optional<int> parseCommandLine(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        std::cerr << app.get_name() << ": " << error.what() << " (see --help)\n";
        return usageError;
    }
}

} // namespace quorvane
