/*
 * Puts a stage's scene together and pauses or resumes its actors. scene loads the map first and
 * gives null, before anything is registered with the game, if that fails. Otherwise it stacks sky,
 * world and HUD, registers both layers, and only then calls setStage, which fetches the HUD
 * through the game.
 */
#include "core/GameManager.h"
#include "ui/hud/HudLayer.h"
#include "world/HelloWorld.h"
#include "world/StageFile.h"

#include <utility>

namespace quorvane {
namespace {

constexpr Color skyColor{241, 247, 253};
constexpr int lastMorningStage = 36;
constexpr float bossStageZoom = 3;

void addSky(Scene& scene, int stage) {
    // Stages count from 0, so stage 36 still has the plain sky and 37 is the first with the
    // afternoon picture.
    if (stage > lastMorningStage) {
        scene.addChildAt(Sprite::fromFile("afternoonBackground.png"), windowSize().centre(), -1);
    } else {
        scene.addChild(std::make_shared<ColorLayer>(skyColor));
    }
}

void applyToActors(HelloWorld& layer, void (Node::*operation)()) {
    for (const EntityList<Droppable>* list : {&layer.enemies, &layer.playerShots}) {
        for (Droppable& entity : *list) {
            (entity.*operation)();
        }
    }
    (layer.player->*operation)();
    (layer.*operation)();
}

} // namespace

std::shared_ptr<Scene> HelloWorld::scene(int stage) {
    const int theme = game().currentTheme;
    auto map = loadStageFile(stageFileName(theme, stage, game().marketId, deviceLanguage()));
    if (!map) {
        return nullptr;
    }

    auto scene = std::make_shared<Scene>();
    addSky(*scene, stage);
    HelloWorld* layer = scene->addChild(std::make_shared<HelloWorld>(std::move(map)));
    HudLayer* hud = scene->addChild(HudLayer::create());
    if (HelloWorld* previous = game().getCurrentStageLayer()) {
        // Each layer listens from its constructor on, so the old one would go on taking swipes for
        // as long as it lives.
        previous->removeListener();
    }
    game().setCurrentStageLayer(layer);
    game().setHudLayer(hud);

    layer->setStage(stage);
    if (const auto number = GameManager::bossNumber(theme, stage)) {
        layer->initBoss(*number);
        // Replaces the zoom of 4 that setStage has just set, so it must come after it.
        layer->setScale(bossStageZoom);
    }
    layer->setViewPointCenter(layer->player->position());
    game().hideBanner();
    return scene;
}

HelloWorld::HelloWorld(std::shared_ptr<TileMap> map) : tileMap(addChild(std::move(map), -1)), winSize(windowSize()) {
    game().stageRunning = true;
    setKeysEnabled(true);
    setTouchEnabled(true);
    homingEnabled = std::exchange(game().armedItems[ItemKind::GuidedMissile], false);
    addListener();
}

void HelloWorld::pauseLayer() {
    applyToActors(*this, &Node::pause);
}

void HelloWorld::resumeLayer() {
    applyToActors(*this, &Node::resume);
}

} // namespace quorvane
