/*
 * Hands out screens and scenes that the manager keeps. A scene is made at the first request and
 * shared by later ones; the game start scene wraps its layer, while the game over scene starts
 * empty.
 */
#include "core/GameManager.h"

#include "shop/dormant/GameStartLayer.h"
#include "ui/dormant/OptionLayer.h"

namespace quorvane {

std::shared_ptr<GameStartLayer> GameManager::getGameStartLayer() {
    return recordedOrNew(gameStartLayer);
}

std::shared_ptr<Scene> GameManager::getGameStartScene() {
    if (!gameStartScene) {
        gameStartScene = Scene::holding(getGameStartLayer());
    }
    return gameStartScene;
}

std::shared_ptr<Scene> GameManager::getGameOverScene() {
    if (!gameOverScene) {
        gameOverScene = std::make_shared<Scene>();
    }
    return gameOverScene;
}

std::shared_ptr<OptionLayer> GameManager::getOptionLayer() {
    auto options = recordedOrNew(optionLayer);
    // Runs at each request, not just when the layer is new.
    options->updatePositions();
    return options;
}

} // namespace quorvane
