#pragma once

#include "engine/Runtime.h"

namespace quorvane {

class GameApp : public engine::Application {
public:
    /// Lets go of the singletons, so that one process can launch the game again.
    ~GameApp() override;

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    engine::SurfaceFormat surfaceFormat() const override;
};

} // namespace quorvane

/// The library's entry: gives the game to the runtime. The host makes the runtime and sets the platform first.
extern "C" void quorvane_app_init();
