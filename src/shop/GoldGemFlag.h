#pragma once

#include "ui/EnableLayer.h"

namespace quorvane {

/// The balance bar.
class GoldGemFlag : public EnableLayer {
public:
    static std::shared_ptr<GoldGemFlag> create();

    void updateLabels();
};

} // namespace quorvane
