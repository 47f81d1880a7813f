/*
 * Provides small animations for nodes: sparkles, a wobble, slides and spins. Most of them set a
 * starting state and then queue actions towards the final one, so the node's position or scale at
 * the time of the call decides the result.
 */
#include "ui/Effects.h"

#include "core/GameManager.h"
#include "engine/scene/Explosion.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr Color sparkleColor{205, 205, 0, 155};
constexpr Explosion::Settings sparkle{.count = 15,
                                      .life = 0.4f,
                                      .lifeVariance = 0.3f,
                                      .speed = 70,
                                      .startColor = sparkleColor,
                                      .endColor = sparkleColor.withAlpha(0)};

/// Of the smaller side.
constexpr float wobbleShare = 0.05f;
constexpr float wobbleSeconds = 0.3f;
constexpr float slideInStaggerSeconds = 0.05f;
constexpr float speckScale = 0.1f;
constexpr float spunInScale = 1.5f;

} // namespace

Node* addSparkle(Node& parent, std::string_view pictureFile, Vec2 position) {
    return parent.addChildAt(std::make_shared<Explosion>(pictureFile, sparkle), position);
}

void GameManager::showParticleExplosion(Node* parent, std::string_view textureFile, Vec2 position) {
    if (parent) {
        addSparkle(*parent, textureFile, position);
    }
}

// Stretches one side while squeezing the other, forever. Both targets are worked out from the
// scale at the time of the call, so set the scale first.
void GameManager::makeItSiluk(Node* node) {
    if (!node || node->size().width <= 0) {
        return;
    }
    const auto [width, height] = node->size();
    // A 200 by 100 node gets 0.05 * 100 / 200 = 0.025, which changes its width by 5, or 5% of the
    // smaller side. The check above keeps a width of 0 from dividing.
    const float swing = wobbleShare * std::min(width, height) / width;
    const auto squash = [node](float by) {
        return scaleTo(wobbleSeconds, (1 + by) * node->scaleX(), (1 - by) * node->scaleY());
    };
    node->run(repeatForever(sequence(squash(swing), squash(-swing))));
}

void slideIn(Node& node, float startX, float delaySeconds) {
    // Read before the node is moved aside, since this is where the slide ends.
    const Vec2 place = node.position();
    node.setPosition({startX, place.y});
    node.run(sequence(delay(delaySeconds), easeOut(moveTo(0.3f, place), 10)));
}

// The panel starts at once, the first menu after 0.05 seconds, the second after 0.1, and so on.
void slideInByTurns(Node& panel, const std::vector<Handle<Menu>>& menus,
                    const std::function<void(Node&, float delaySeconds)>& slide) {
    float wait = 0;
    slide(panel, wait);
    for (Menu* menu : menus) {
        wait += slideInStaggerSeconds;
        slide(*menu, wait);
    }
}

void spinIn(Node& node) {
    node.setScale(speckScale);
    // Two separate runs rather than a sequence, so the node turns and grows during the same
    // second.
    node.run(rotateBy(1, 360));
    node.run(scaleTo(1, spunInScale));
}

// The wobble takes its targets from the scale it finds, so the full scale is set just for that
// call. The node then shrinks to a speck and grows into the wobble.
void wobbleAtFullSize(Node& node) {
    node.setScale(spunInScale);
    game().makeItSiluk(&node);
    node.setScale(speckScale);
}

void startSpinning(Node& node) {
    // Without this, a second call would add another rotation to the one already running.
    node.stopAllActions();
    node.setVisible(true);
    node.run(repeatForever(rotateBy(1, 360)));
}

void stopSpinning(Node& node) {
    node.stopAllActions();
    node.setVisible(false);
}

} // namespace quorvane
