// Operations of the stage and its entities that nothing in the game calls.

#include "core/GameManager.h"
#include "core/Saturate.h"
#include "core/WebPages.h"
#include "ui/hud/HudLayer.h"
#include "ui/popups/StageClearLayer.h"
#include "world/HelloWorld.h"

namespace quorvane {

std::array<TileInfo, 9> HelloWorld::getAllSurroundingTilesAtPosition(Vec2 point, const TileLayer& layer) const {
    const TileCoord centre = tileCoordForPosition(point);
    std::array<TileInfo, 9> tiles;
    for (int i = 0; i < std::ssize(tiles); ++i) {
        // Goes row by row through the three by three block: i = 4 is the centre and i = 5 gives
        // column +1, row 0.
        tiles[i] = tileAt({centre.x + i % 3 - 1, centre.y + i / 3 - 1}, layer);
    }
    return tiles;
}

void HelloWorld::refreshPlayerInfo(CostumeIndex costume, WeaponKind weapon) {
    player->costume = costume;
    player->setBody();
    player->facingLeft = false;
    // The qualified name calls the plain sprite flip, whatever override the hero's class may have.
    player->Sprite::setFlippedX(false);
    player->stopAnimationAndStand();
    player->runFireAnimation();
    player->weapon = weapon;
    setPlayerInfo();
}

void Droppable::fireAnimationDone() {
    if (body) {
        startStandingLoop();
    }
}

void HelloWorld::menuCloseCallback() {
    runtime().quit();
}

void HelloWorld::onUpdateResultComplete() {
    logInfo("Update result success");
    // A full set of stars opens no popup here; `onUpdateUserComplete` and
    // `onUpdateUserErrorComplete` do that, with true and false.
    if (starCount == starsPerStage) {
        // Taking 1 away therefore adds a flag: -3 becomes -4. At the lowest value it stays put
        // instead of wrapping round.
        game().flags = saturatingDifference(game().flags, 1); // The count is held negated.
    } else {
        showStageClearLayer(false);
    }
}

void HelloWorld::onUpdateUserComplete() {
    logInfo("Adding a bonus flag by 3 stars complete");
    showStageClearLayer(true);
}

void HelloWorld::onUpdateUserErrorComplete(const char* /*status*/, const char* /*error*/) {
    showStageClearLayer(false);
}

void HelloWorld::onUpdateResultErrorComplete(const char* status, const char* error) {
    logInfo("Update result failed. Status: %s, Error: %s", status, error);
    // The result still appears after a failed update, in a popup pushed with the HUD layer before
    // it is filled in.
    const auto popup = StageClearLayer::create();
    game().pushLayer(game().getHudLayer(), popup);
    popup->showResult(starCount);
}

void HelloWorld::rateResult(const Node& sender) {
    using enum MarketId;
    constexpr int confirmed = 0;
    // A sender with another tag, or a market outside this list, opens no page.
    if (sender.tag() == confirmed &&
        isOneOf(game().marketId, {TStore, Naver, Olleh, MacAppStore, AppStoreFree, GooglePlayFree, GooglePlayPaid})) {
        openStorePage(game().marketId);
    }
}

} // namespace quorvane
