#pragma once

#include "ui/EnableLayer.h"

namespace quorvane {

/// Weapons and costumes.
class ShopLayer : public EnableLayer {
public:
    static std::shared_ptr<ShopLayer> create();

    void goBack();
    void updateCoin();
    void openShop();
};

} // namespace quorvane
