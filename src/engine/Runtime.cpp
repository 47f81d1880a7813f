/*
 * Owns the engine's systems and sets the order in which they work. A step delivers calls from
 * other threads, advances the scheduler and then lets the scene stack carry out its pending
 * changes; drawing is separate and turns the running scene, or the two scenes of a transition,
 * into a draw list for the display. The systems sit in one struct whose member order decides their
 * lifetimes. A global pointer, set by the constructor and cleared by the destructor, gives the
 * rest of the program access.
 */
#include "engine/Runtime.h"

#include "engine/graphics/Atlas.h"
#include "engine/graphics/Display.h"
#include "engine/scene/Input.h"
#include "engine/scene/SceneStack.h"
#include "engine/scene/Scheduler.h"
#include "engine/services/Assets.h"
#include "engine/services/Audio.h"
#include "engine/services/Http.h"
#include "engine/services/Mailbox.h"
#include "engine/services/Store.h"
#include "engine/text/Fonts.h"

namespace engine {
namespace {

Runtime* instance = nullptr;

} // namespace

/// Later ones may use earlier ones, also while they are destroyed.
struct Runtime::Systems {
    explicit Systems(const RuntimeOptions& options) : store(options.dataFolder), assets(options.assetFolders) {}

    // Empty until a window is opened or something first asks for the display, so a runtime can
    // build draw lists without one.
    std::optional<Display> display;
    Atlas atlas;
    DrawList drawList{&atlas};
    Mailbox mailbox;
    Store store;
    Assets assets;
    Audio audio{assets};
    Fonts fonts{assets};
    HttpClient http{mailbox};
    Scheduler scheduler;
    SceneStack scenes;
    Input input{scenes};
    std::unique_ptr<Application> application;
};

Runtime& runtime() {
    return *instance;
}

bool hasRuntime() {
    return instance != nullptr;
}

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)), designSize_(screenSize()), systems_(std::make_unique<Systems>(options_)) {
    // The systems are already built here, so their constructors cannot reach this runtime through
    // runtime().
    instance = this;
}

Runtime::~Runtime() {
    // The store is committed first, while everything still exists. Scenes and the application go
    // next, while the systems they may use are still alive, and the global pointer is cleared only
    // when all are gone.
    store().flush();
    scenes().clear();
    systems_->application.reset();
    scheduler().releaseRemoved();
    systems_.reset();
    instance = nullptr;
}

Size Runtime::screenSize() const {
    return {static_cast<float>(options_.width), static_cast<float>(options_.height)};
}

void Runtime::runOnMainThread(std::function<void()> call) {
    if (systems_->mailbox.isMainThread()) {
        call();
    } else {
        systems_->mailbox.post(std::move(call));
    }
}

SceneStack& Runtime::scenes() const {
    return systems_->scenes;
}

Assets& Runtime::assets() const {
    return systems_->assets;
}

Fonts& Runtime::fonts() const {
    return systems_->fonts;
}

Audio& Runtime::audio() const {
    return systems_->audio;
}

Store& Runtime::store() const {
    return systems_->store;
}

HttpClient& Runtime::http() const {
    return systems_->http;
}

Scheduler& Runtime::scheduler() const {
    return systems_->scheduler;
}

Input& Runtime::input() const {
    return systems_->input;
}

Display& Runtime::display() {
    if (!systems_->display) {
        systems_->display.emplace(Display::Kind::Offscreen, "", options_.width, options_.height, SurfaceFormat{});
    }
    return *systems_->display;
}

void Runtime::setApplication(std::unique_ptr<Application> application) {
    systems_->application = std::move(application);
}

void Runtime::openWindow(const std::string& title) {
    // The application must be set before the window opens, or the window gets the default format.
    const SurfaceFormat format = systems_->application ? systems_->application->surfaceFormat() : SurfaceFormat{};
    systems_->display.emplace(Display::Kind::Window, title, options_.width, options_.height, format);
}

bool Runtime::launch() {
    const bool launched = systems_->application->onLaunch();
    // Scenes requested during launch become current here, so that the first draw has something to
    // show without a step.
    applySceneChanges();
    return launched;
}

void Runtime::step() {
    // While the loop is stopped, posted calls stay in the mailbox until it runs again.
    if (loopRunning_) {
        systems_->mailbox.deliver();
        scheduler().advance(frameInterval_);
        finishFrame(frameInterval_);
    }
}

void Runtime::finishFrame(float dt) {
    // This has to come before the change: touches are cancelled while the old scene is still
    // current, and the emptied atlas is filled again by whatever is drawn next.
    if (scenes().hasPendingChange()) {
        input().cancelTouches();
        assets().unloadLargePictures();
        systems_->atlas.clear();
    }
    scenes().finishFrame(dt);
    scheduler().releaseRemoved();
}

void Runtime::enterBackground() {
    input().cancelTouches();
    systems_->application->onEnterBackground();
    // Comes last, so that what the application stores on its way to the background is committed
    // too.
    store().flush();
}

void Runtime::enterForeground() {
    systems_->application->onEnterForeground();
}

DrawList& Runtime::listFor(const Scene* scene) {
    DrawList& list = systems_->drawList;
    // All callers share this one list, so a returned reference holds its content only until the
    // next call.
    list.reset(designSize_, systems_->display ? systems_->display->pixelsPerPoint(designSize_) : 1);
    if (scene) {
        scene->drawTree(list, {});
    }
    return list;
}

const DrawList& Runtime::buildDrawList() {
    return listFor(scenes().running());
}

int Runtime::draw() {
    display().clear();
    if (scenes().change()) {
        return drawTransition();
    }
    return display().draw(buildDrawList());
}

int Runtime::drawTransition() {
    const auto& [outgoing, transition, elapsed] = *scenes().change();
    const float progress = elapsed / transition.seconds;
    if (transition.kind == Transition::Kind::CrossFade) {
        // The running scene is drawn in full with the outgoing one over it, at strength 0.75 when
        // progress is 0.25. The first list must be drawn before the second is built, as both use
        // the same storage.
        const int drawCalls = display().draw(buildDrawList());
        return drawCalls + display().drawFaded(listFor(outgoing.get()), 1 - progress);
    }
    DrawList& list = listFor(progress < 0.5f ? outgoing.get() : scenes().running());
    // Darkness rises to 1 at the halfway point, where the scenes swap unseen, and falls again. At
    // progress 0.25 it is 0.5, which gives an alpha of 127.
    const float darkness = 1 - std::abs(2 * progress - 1);
    list.fill({}, list.clip(), black.withAlpha(static_cast<std::uint8_t>(darkness * 255)));
    return display().draw(list);
}

} // namespace engine
