#pragma once

#include "core/Prelude.h"
#include "engine/widgets/Menu.h"

namespace quorvane {

class GemShopLayer;
class StrokeLabel;

/// Also the tag of the bar's button for that shop.
enum class ShopKind { Coins, Gems, Flags };

/// The balance bar. It notices changes by itself, and its buttons open the shops over the screen that holds it.
class GoldGemFlag : public Layer {
public:
    GoldGemFlag();

    static std::shared_ptr<GoldGemFlag> create();

    void scheduleTick();
    void updateLabels();
    void openShop(ShopKind kind);
    void showGemShop();
    /// Lowers the bar on the televisions that crop the picture.
    void keepClearOfCroppedEdge();
    /// Each x counts from the window's centre.
    void placeButtons(float coinX, float gemX);

    // Unused (dormant/GoldGemFlagLeftovers.cpp)

    void updateTick(float dt);
    void hideItem(ShopKind kind);
    void onLoadGameUserInfoComplete() {}
    void onLoadGameUserInfoErrorComplete(const char* /*code*/, const char* /*message*/) {}

private:
    std::shared_ptr<MenuItem> makeButton(ShopKind kind, std::string_view picture);
    void updateTickForHttpTime();
    bool balancesChanged() const;
    /// The bar has no room for flags, nor for the time until the next one.
    void updateTimeLabel(std::string_view /*text*/) {}

    Size winSize = windowSize();
    float topY = winSize.height - 38;
    float hiddenY = winSize.height + 100;
    int lastCoin = 0;
    int lastGem = 0;
    int lastFlag = 0;
    Handle<GemShopLayer> gemShop;
    MenuItem* coinButton;
    MenuItem* gemButton;
    StrokeLabel* coinLabel;
    StrokeLabel* gemLabel;
};

} // namespace quorvane
