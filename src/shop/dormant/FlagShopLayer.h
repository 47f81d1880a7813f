#pragma once

#include "ui/EnableLayer.h"

namespace quorvane {

/// Sells flags, the energy that a stage once cost, for gems. Show it with GameManager::pushLayer.
class FlagShopLayer : public EnableLayer {
public:
    FlagShopLayer();

    static std::shared_ptr<FlagShopLayer> create();

    /// The row is centred on `position`.
    void addPurchaseItem(std::string_view buttonImage, std::string_view iconImage, Pressable::Handler onBuy,
                         Vec2 position, Node& parent, int price);
    void selectsmall();
    void selectbig();
    void goBack();

    void onUpdateUserComplete();
    void onUpdateUserErrorComplete(const char* code, const char* message);

private:
    static constexpr int smallFlags = 5;
    static constexpr int bigFlags = 20;
    static constexpr int smallPrice = 10;
    static constexpr int bigPrice = 35;

    void buy(bool big, const char* koreanThanks);

    Size winSize = windowSize();
    bool bigChosen = false;
};

} // namespace quorvane
