#include "desktop/Host.h"

#include "core/GameApp.h"
#include "core/GameManager.h"
#include "desktop/SettingsFile.h"
#include "engine/scene/Input.h"

#include <malloc.h>

#include <filesystem>
#include <utility>

namespace quorvane {
namespace {

/// Blocks this large go straight back to the system. Left alone, malloc keeps what decoding a backdrop once took.
constexpr int largeAllocationBytes = 256 * 1024;

std::string bakedAssets() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / ASSETS_FROM_PROGRAM).lexically_normal();
}

engine::RuntimeOptions runtimeOptions(const HostOptions& options) {
    std::vector folders{bakedAssets()};
    if (!options.extraAssets.empty()) {
        folders.insert(folders.begin(), options.extraAssets);
    }
    return {options.width, options.height, options.language, options.dataFolder, folders};
}

HostSettings hostSettings(const HostOptions& options) {
    HostSettings settings = readSettingsFile(options.dataFolder);
    if (!options.timeService.empty()) {
        settings.timeService = options.timeService;
    }
    settings.seed = options.seed;
    return settings;
}

} // namespace

Host::Host(const HostOptions& options) : runtime(runtimeOptions(options)), standIns(hostSettings(options)) {
    mallopt(M_MMAP_THRESHOLD, largeAllocationBytes);
    quorvane_app_init();
}

void Host::step() {
    if (runtime.isLoopRunning()) {
        standIns.update();
        repeatKeysWhenPlayStarts();
        runtime.step();
    }
}

// The game forgets its keys at a stage's start and hears none between scenes, but the player still holds them.
void Host::repeatKeysWhenPlayStarts() {
    const bool playing = runtime.input().isOpen() && game().stageRunning;
    if (!std::exchange(wasPlaying, playing) && playing) {
        gamepad.repeatHeld();
        keyboard.repeatHeld();
    }
}

} // namespace quorvane
