/*
 * Puts one pause button near the top right corner; pressing it adds the game's pause layer as a
 * child and then switches off this layer and its menus.
 */
#include "ui/dormant/StageScene.h"

#include "core/GameManager.h"
#include "ui/popups/PauseLayer.h"

namespace quorvane {

StageScene::StageScene() {
    addMenu(MenuItem::create("coloring.png", [this](Node&) { pauseGame(); }), {size().width - 50, size().height - 30});
}

std::shared_ptr<StageScene> StageScene::create() {
    return std::make_shared<StageScene>();
}

std::shared_ptr<Scene> StageScene::scene() {
    return Scene::holding(create());
}

void StageScene::pauseGame() {
    addChild(game().getPauseLayer());
    enableLayerAndMenus(false);
}

} // namespace quorvane
