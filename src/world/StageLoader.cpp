/*
 * Builds a stage inside a HelloWorld layer whose map is already loaded. setStage looks up the tile
 * layers and makes the sprite batches, puts the hero into one of them, sets up the HUD and the
 * backdrop, lets MarkerSpawner fill the world, and then starts the updates. Creating the hero also
 * spends armed items and the costume bonus, so a second call would not find them again.
 */
#include "core/GameManager.h"
#include "ui/hud/HudLayer.h"
#include "world/HelloWorld.h"
#include "world/LineOverlay.h"
#include "world/MarkerSpawner.h"
#include "world/StageFile.h"

#include <utility>

namespace quorvane {
namespace {

constexpr float stageZoom = 4; // screen points to a map point
constexpr int baseHearts = 3;
constexpr int giftHearts = 1;
constexpr int backdropZ = -10;
constexpr int batchZ = 10;
constexpr int heroZ = 10;
constexpr std::size_t overlayBarLines = 32;

constexpr float slowTickSeconds = 0.1f;
constexpr float breathSeconds = 0.3f;

struct Landscape {
    std::string_view sheet;
    std::string_view further;
    std::string_view far;
    std::string_view near;
};

constexpr Landscape landscapeOf(int theme) {
    if (theme <= 1) {
        return {"mountainBackground.png", "further2.png", "far2.png", "near2.png"};
    }
    if (theme <= 3) {
        return {"cityBackground.png", "cityFurther.png", "cityFar.png", "cityNear.png"};
    }
    return {"bridgeBackground.png", "bridgeFurther.png", "bridgeFar.png", "bridgeNear.png"};
}

/// Uses up the bonuses that it counts.
int takeStartingHearts(CostumeIndex costume) {
    // Compares enum positions, so the costumes from Iron to Worker must stay next to each other in
    // CostumeIndex.
    const bool sturdy = costume >= CostumeIndex::Iron && costume <= CostumeIndex::Worker;
    int hearts = baseHearts + (sturdy ? 1 : 0);
    logInfo("pre Energy: %d", hearts);
    hearts += std::exchange(game().armedItems[ItemKind::ExtraLife], false) ? 1 : 0;
    logInfo("second Energy: %d", hearts);
    hearts += std::exchange(game().costumeBonus, false) ? 1 : 0;
    logInfo("Energy: %d", hearts);
    // A sturdy costume with both bonuses gives 3 + 1 + 1 + 1 + 1 = 7 hearts; without any of them
    // it is 4.
    return hearts + giftHearts;
}

} // namespace

void HelloWorld::setStage(int stage) {
    arrangeMap();
    createHero();
    // The HUD takes its starting energy from the hero, so he must exist by now.
    game().getHudLayer()->initializeSreen(player->energy);
    game().getHudLayer()->setLife(player->energy);
    createBackdrop();
    game().playMusic(MusicId::Stage);

    MarkerSpawner(*this, stage).spawnAll();
    lineOverlay = addChild(std::make_shared<LineOverlay>());
    // The size is taken from spiders as it stands now, so this has to follow the spawning.
    lineOverlay->reserve(spiders.size() + overlayBarLines);

    // This looks at signs and waterCreatures just once, so it has to follow the spawning too;
    // creatures added later would not start the bubbles.
    scheduleUpdates();
    stageLoaded = true;
}

void HelloWorld::arrangeMap() {
    setAnchor({0, 0});
    setScale(stageZoom);
    stageTiles = tileMap->layer(stageLayerName);
    unitTiles = tileMap->layer(unitLayerName);
    foreTiles = tileMap->layer(foreLayerName);
    readTileTypes();

    doorBatch = tileMap->addChild(std::make_shared<SpriteBatch>("QuorvaneSecond.png"), batchZ);
    entityBatch = tileMap->addChild(std::make_shared<SpriteBatch>("vantle.png"), batchZ);
    // loadStageFile lets maps through without this layer.
    if (foreTiles) {
        foreTiles->setZ(batchZ);
    }
}

void HelloWorld::createHero() {
    const CostumeIndex costume = game().getLastCostume();
    const WeaponKind weapon = game().getLastWeapon();
    // Keeps a true value that the constructor took from an armed GuidedMissile.
    homingEnabled = homingEnabled || weapon == WeaponKind::RocketLauncher;
    logInfo("*** Last Weapon: %d", static_cast<int>(weapon));

    const char* legs = game().getPlayerInfoName(costume, PlayerAnimation::FirstFrame);
    const int hearts = takeStartingHearts(costume);
    player = entityBatch->addChild(Droppable::createPlayer(legs, EntityKind::Hero, hearts, 10), heroZ);
    player->costume = costume;
    player->weapon = weapon;
    // The item is tested first so that it is used up even for Astronaut; the other way round, the
    // test would stop early and leave it armed.
    player->doubleJumpEnabled =
        std::exchange(game().armedItems[ItemKind::DoubleJump], false) || costume == CostumeIndex::Astronaut;
    player->setBody();
    setPlayerInfo();
    shooters.add(*player);
}

void HelloWorld::createBackdrop() {
    const Landscape landscape = landscapeOf(game().currentTheme);
    themeBatch = addChild(std::make_shared<SpriteBatch>(landscape.sheet), backdropZ);
    const auto addPicture = [this](std::string_view frame) {
        Sprite* picture = themeBatch->addChild(Sprite::fromFrame(frame), backdropZ);
        picture->setAnchor({0, 0});
        return picture;
    };
    parallaxFurther = addPicture(landscape.further);
    parallaxFar = addPicture(landscape.far);
    parallaxNear = addPicture(landscape.near);
}

/// Within a frame they run in this order.
void HelloWorld::scheduleUpdates() {
    schedule<&HelloWorld::gravityUpdate>();
    schedule<&HelloWorld::gravityUpdateForCoins>();
    schedule<&HelloWorld::gravityUpdateForEnemies>();
    schedule<&HelloWorld::gravityUpdateForOthers>();
    schedule<&HelloWorld::gravityUpdateForFlyingOrSwimingEnemies>();
    // These two run about ten times a second, not every frame.
    schedule<&HelloWorld::bunnyMonitoring>(slowTickSeconds);
    schedule<&HelloWorld::enemyFireLoop>(slowTickSeconds);
    if (!signs.empty()) {
        schedule<&HelloWorld::talkUpdate>(slowTickSeconds);
    }
    if (!waterCreatures.empty()) {
        schedule<&HelloWorld::bubbleUpdate>();
        schedule<&HelloWorld::makeSomeBubbles>(breathSeconds);
    }
}

} // namespace quorvane
