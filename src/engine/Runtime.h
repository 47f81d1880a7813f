#pragma once

#include "engine/base/Geometry.h"
#include "engine/graphics/SurfaceFormat.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Assets;
class Audio;
class Display;
class DrawList;
class Fonts;
class HttpClient;
class Input;
class Scene;
class SceneStack;
class Scheduler;
class Store;

/// What the engine runs.
class Application {
public:
    virtual ~Application() = default;

    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
    virtual SurfaceFormat surfaceFormat() const = 0;
};

struct RuntimeOptions {
    int width = 960;
    int height = 640;
    /// Two letters, ISO 639-1.
    std::string language = "en";
    /// Where the store lives; empty keeps nothing.
    std::string dataFolder;
    /// Earlier folders win.
    std::vector<std::string> assetFolders;
};

/// The engine as a whole. The host makes one, launches the application in it and then steps and draws it.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    /// Commits the store.
    ~Runtime();

    // For the application

    /// In pixels, at launch.
    Size screenSize() const;
    /// The area that the game lays itself out in; all of it is shown, scaled evenly.
    Size designSize() const { return designSize_; }
    void setDesignSize(Size size) { designSize_ = size; }
    const std::string& language() const { return options_.language; }
    void setLanguage(std::string language) { options_.language = std::move(language); }
    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    /// While the frame loop is stopped, `step` does nothing.
    void setLoopRunning(bool running) { loopRunning_ = running; }
    bool isLoopRunning() const { return loopRunning_; }
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }
    /// From any thread: at once on the main one, otherwise at the start of the next frame.
    void runOnMainThread(std::function<void()> call);

    SceneStack& scenes() const;
    Assets& assets() const;
    Fonts& fonts() const;
    Audio& audio() const;
    Store& store() const;
    HttpClient& http() const;
    Scheduler& scheduler() const;

    // For the host

    void setApplication(std::unique_ptr<Application> application);
    /// Throws std::runtime_error when there is no display. Without this call, drawing happens off screen.
    void openWindow(const std::string& title);
    bool launch();
    /// One frame: calls from other threads, actions, timers, then the scene changes.
    void step();
    /// The end of a frame alone, for a host that has changed the scenes itself.
    void applySceneChanges() { finishFrame(0); }
    /// Returns the number of draw calls. Show the result with `display().present()`.
    int draw();
    /// What `draw` would show of the running scene; needs no display.
    const DrawList& buildDrawList();
    /// Cancels the touches, tells the application and commits the store.
    void enterBackground();
    void enterForeground();

    Input& input() const;
    Display& display();

private:
    struct Systems;

    void finishFrame(float dt);
    DrawList& listFor(const Scene* scene);
    int drawTransition();

    RuntimeOptions options_;
    Size designSize_;
    float frameInterval_ = 1.0f / 60;
    bool loopRunning_ = true;
    bool quitting_ = false;
    std::unique_ptr<Systems> systems_;
};

/// The one runtime, which must exist.
Runtime& runtime();
bool hasRuntime();

inline Size windowSize() {
    return runtime().designSize();
}
inline SceneStack& scenes() {
    return runtime().scenes();
}
inline Assets& assets() {
    return runtime().assets();
}
inline Audio& audio() {
    return runtime().audio();
}
inline Store& store() {
    return runtime().store();
}

} // namespace engine
