// The bubbles that swimmers breathe out. They touch nothing.

#include "world/HelloWorld.h"

namespace quorvane {
namespace {

constexpr int breathsPerBubble = 5; // on average
constexpr float riseSpeed = 50;     // points a second
constexpr int bubbleZ = 20;
constexpr int bubbleLooks = 3;

/// A bubble's tag is the number of its look. Only the first look moves as it rises.
std::shared_ptr<Sprite> createBubble() {
    const int look = randomBelow(bubbleLooks);
    auto bubble = Sprite::fromFrame(formatText("bubble%d.png", look));
    bubble->setTag(look);
    if (look == 0) {
        bubble->run(repeatForever(animate("bubble0")));
    }
    return bubble;
}

} // namespace

void HelloWorld::makeSomeBubbles() {
    for (const Droppable& creature : waterCreatures) {
        if (randomBelow(breathsPerBubble) == 0) {
            bubbles.add(*entityBatch->addChildAt(createBubble(), creature.position(), bubbleZ));
        }
    }
}

void HelloWorld::bubbleUpdate(float dt) {
    for (Sprite& bubble : bubbles) {
        bubble.setPosition(bubble.position() + Vec2{0, riseSpeed * dt});
        if (!foreTiles || !getTileAtPosition(bubble.position(), *foreTiles)) {
            bubbles.remove(bubble);
            bubble.stopAllActions();
            bubble.run(thenRemove(animate(formatText("bubble%dPop", bubble.tag()))));
            return; // One pop a frame; the bubbles behind it wait.
        }
    }
}

} // namespace quorvane
