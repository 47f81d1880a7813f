#pragma once

#include "ui/EnableLayer.h"

namespace quorvane {

/// A stage layer with nothing but a pause button.
class StageScene : public EnableLayer {
public:
    StageScene();

    static std::shared_ptr<StageScene> create();
    static std::shared_ptr<Scene> scene();

    void pauseGame();
};

} // namespace quorvane
