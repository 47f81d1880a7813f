#pragma once

#include "ui/EnableLayer.h"

namespace quorvane {

/// The items and the costume offered before a stage.
class GameStartLayer : public EnableLayer {
public:
    static std::shared_ptr<GameStartLayer> create();

    /// Follows the current theme and stage.
    void setStage();
};

} // namespace quorvane
