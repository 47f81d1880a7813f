#pragma once

#include "core/Prelude.h"

namespace quorvane {

/// A layer holding one black square. No screen shows it.
class GridLayer : public Layer {
public:
    GridLayer();

    static std::shared_ptr<GridLayer> create();

    Size winSize;
};

} // namespace quorvane
