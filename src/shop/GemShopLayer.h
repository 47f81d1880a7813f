#pragma once

#include "ui/EnableLayer.h"

namespace quorvane {

/// The popup that sells gems for money.
class GemShopLayer : public EnableLayer {
public:
    static std::shared_ptr<GemShopLayer> create();

    void goBack();
};

} // namespace quorvane
