/*
 * Keeps the current platform, which stays owned by the host, and the game's video handler, and
 * passes reports of watched videos to the main thread.
 */
#include "platform/Platform.h"

#include "engine/Runtime.h"

#include <cassert>

namespace quorvane {
namespace {

Platform* currentPlatform = nullptr;
std::function<void()> videoWatchedHandler;

} // namespace

void setPlatform(Platform* platform) {
    currentPlatform = platform;
}

bool hasPlatform() {
    return currentPlatform != nullptr;
}

Platform& platform() {
    assert(currentPlatform);
    return *currentPlatform;
}

void setVideoWatchedHandler(std::function<void()> handler) {
    videoWatchedHandler = std::move(handler);
}

void reportVideoWatched() {
    if (!engine::hasRuntime()) {
        return;
    }
    // The handler is looked up when the task runs, so one set or replaced after the report still
    // counts.
    engine::runtime().runOnMainThread([] {
        if (videoWatchedHandler) {
            videoWatchedHandler();
        }
    });
}

} // namespace quorvane
