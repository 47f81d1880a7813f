#pragma once

#include "engine/Runtime.h"
#include "engine/scene/SceneStack.h"
#include "support/LogWatch.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace engine {

/// The engine alone, 100 x 100, running one empty scene, with its assets in a scratch folder.
class EngineTest : public testing::Test, protected quorvane::LogWatch {
protected:
    EngineTest() {
        scenes().push(scene);
        engine.applySceneChanges();
    }

    void step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            engine.step();
        }
    }

    /// A callback that adds a letter to `heard`.
    auto note(char letter) {
        return [this, letter](auto&&...) { heard += letter; };
    }

    quorvane::ScratchFolder scratch;
    Runtime engine{{100, 100, "en", "", {scratch.path()}}};
    std::shared_ptr<Scene> scene = std::make_shared<Scene>();
    std::string heard;
};

} // namespace engine
