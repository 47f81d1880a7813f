// The bubbles that swimmers breathe out. They touch nothing.

#include "world/HelloWorld.h"

namespace quorvane {
namespace {

constexpr int breathsPerBubble = 5; // on average
constexpr float riseSpeed = 50;     // points a second
constexpr int bubbleZ = 20;

struct BubbleLook {
    const char* picture;
    const char* rising;
    const char* pop;
};

/// A bubble's tag is its place here.
constexpr std::array<BubbleLook, 3> bubbleLooks{{
    {"bubble0.png", "bubble0", "bubble0Pop"},
    {"bubble1.png", nullptr, "bubble1Pop"},
    {"bubble2.png", nullptr, "bubble2Pop"},
}};

std::shared_ptr<Sprite> createBubble() {
    const int look = randomBelow(std::ssize(bubbleLooks));
    auto bubble = Sprite::fromFrame(bubbleLooks[look].picture);
    bubble->setTag(look);
    if (const char* rising = bubbleLooks[look].rising) {
        bubble->run(repeatForever(animate(rising)));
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
            bubble.run(thenRemove(animate(bubbleLooks[bubble.tag()].pop)));
            return; // One pop a frame; the bubbles behind it wait.
        }
    }
}

} // namespace quorvane
