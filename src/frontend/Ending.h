#pragma once

#include "core/Prelude.h"

namespace quorvane {

/// The story after the last stage.
class Ending : public Layer {
public:
    static std::shared_ptr<Ending> create();
};

} // namespace quorvane
