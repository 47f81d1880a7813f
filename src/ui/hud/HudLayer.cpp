/*
 * Builds the parts of the HUD that need no stage data, moved in by thirty units on Ouya; hearts,
 * stars and key wait for initializeSreen.
 */
#include "ui/hud/HudLayer.h"

#include "core/GameManager.h"

namespace quorvane {
namespace {

constexpr Vec2 televisionInset{30, 30};

} // namespace

HudLayer::HudLayer() : inset(game().marketId == MarketId::Ouya ? televisionInset : Vec2{}) {
    setKeysEnabled(true);
    addTopBar();
    addPad();
    addCoinCount();
    addMenuButtons();
}

std::shared_ptr<HudLayer> HudLayer::create() {
    return std::make_shared<HudLayer>();
}

} // namespace quorvane
