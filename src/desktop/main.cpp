/*
 * Runs the game on a desktop, from the command line to the exit code. The arguments fill the host
 * options; unless they end the run early, a host is made from them, the window and audio device
 * are opened, the application is launched and its first frame is shown. After that one loop
 * handles events, steps the game at a fixed interval and draws once per pass, until the runtime is
 * told to quit.
 */
#include "desktop/Events.h"
#include "engine/base/Log.h"
#include "engine/graphics/Display.h"
#include "engine/services/Audio.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <iostream>
#include <thread>

namespace quorvane {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int defaultWidth = 1280;
constexpr int defaultHeight = 720;
/// After a longer stall the game goes on from where it was, rather than racing to catch up.
constexpr int mostStepsPerDraw = 4;

constexpr const char* keysHelp = R"(Keys:
  Left, Right   run                 Z     fire
  X or Up       jump, swim, fly     C     get off a vehicle
  Down          drop off a plank    Esc   pause, go back
The mouse is a finger. On a game-pad, A fires, B jumps and Start pauses.)";

std::string userDataFolder() {
    // SDL allocates this path, so SDL_free has to release it; a null path means that no folder
    // could be found or made.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "quorvane"), SDL_free);
    if (!path) {
        throw std::runtime_error("there is no folder for the save; name one with --data-dir");
    }
    return path.get();
}

void connectToDesktop(StandIns& standIns) {
    standIns.openUrl = [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) {
            engine::logWarning("cannot open %s: %s", url.c_str(), SDL_GetError());
        }
    };
    standIns.showMessageBox = [](const std::string& text, const std::string& title) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
    };
}

void showFrame(engine::Runtime& runtime) {
    runtime.draw();
    runtime.display().present();
}

/// In the background there is nothing else to do, so there it waits for one.
bool takeEvent(const engine::Runtime& runtime, SDL_Event& event) {
    // A quit is checked before each event, so one raised by an event leaves the rest of the queue
    // unread. An event that starts the loop again also ends the blocking, since the next call
    // polls.
    return !runtime.isQuitting() && (runtime.isLoopRunning() ? SDL_PollEvent(&event) : SDL_WaitEvent(&event));
}

void runFrames(Host& host) {
    // Read once, so a frame interval set after this point does not change the pace of the loop.
    const auto interval =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(host.runtime.frameInterval()));
    Events events(host);
    Clock::time_point nextStep = Clock::now();
    while (!host.runtime.isQuitting()) {
        for (SDL_Event event; takeEvent(host.runtime, event);) {
            events.handle(event);
        }
        const Clock::time_point now = Clock::now();
        // After a stall of ten intervals, nextStep moves up to three intervals before now. Steps
        // then run for -3, -2, -1 and 0, four in all, and nextStep ends one interval ahead of now.
        for (nextStep = std::max(nextStep, now - (mostStepsPerDraw - 1) * interval); nextStep <= now;
             nextStep += interval) {
            host.step();
        }
        showFrame(host.runtime);
        std::this_thread::sleep_until(nextStep);
    }
}

int play(HostOptions options) {
    if (options.dataFolder.empty()) {
        options.dataFolder = userDataFolder();
    }
    Host host(options);
    connectToDesktop(host.standIns);
    host.runtime.openWindow("Quorvane");
    host.runtime.audio().openDevice();
    if (!host.runtime.launch()) {
        return EXIT_FAILURE;
    }
    showFrame(host.runtime);
    engine::logInfo("first frame shown");
    // Looking for pads is slow, so the first frame does not wait for it.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    runFrames(host);
    return EXIT_SUCCESS;
}

int run(int argc, char** argv) {
    HostOptions options;
    options.width = defaultWidth;
    options.height = defaultHeight;
    options.language = localeLanguage();

    CLI::App app("Quorvane, a run-and-shoot platform game.", "quorvane");
    app.footer(keysHelp);
    addHostOptions(app, options);
    const auto earlyExit = parseCommandLine(app, argc, argv);
    return earlyExit ? *earlyExit : play(options);
}

} // namespace
} // namespace quorvane

int main(int argc, char** argv) try {
    // The host is destroyed inside run, so its window and audio are gone before SDL shuts down.
    const int exitCode = quorvane::run(argc, argv);
    SDL_Quit();
    return exitCode;
} catch (const std::exception& error) {
    std::cerr << "quorvane: " << error.what() << '\n';
    return EXIT_FAILURE;
}
