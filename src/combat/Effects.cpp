// Sparks, floating numbers and the shake, and how short-lived nodes leave the stage.

#include "engine/text/BitmapLabel.h"
#include "world/HelloWorld.h"

namespace quorvane {
namespace {

constexpr int effectZ = 20;
constexpr int criticalZ = 100;
/// Apart from the signs, so that a hail of both still takes two draw calls.
constexpr int damageZ = criticalZ + 1;

constexpr float floatSeconds = 1;
constexpr float floatFadeSeconds = 0.3f;
constexpr Color coinTextColor{240, 240, 70};

constexpr float shakeStepSeconds = 0.05f;
constexpr int shakeTag = 1;

// A row without an anchor or mirroring is centred on its point and drawn as it is.
struct Effect {
    EffectType type;
    const char* animation;
    Vec2 anchor{0.5f, 0.5f};
    bool mirrored = false;
};

// The wall hits are anchored at the edge that meets the wall. A bullet going right has its picture
// end at the point; one going left has it mirrored and begin there.
constexpr std::array<Effect, 5> effects{{
    {EffectType::Twinkle, "twinkle"},
    {EffectType::Explosion, "explode"},
    {EffectType::BulletHit, "bulletHit"},
    {EffectType::WallHitGoingRight, "bulletAgainstWall", {1, 0.5f}},
    {EffectType::WallHitGoingLeft, "bulletAgainstWall", {0, 0.5f}, true},
}};

Action fadeLate() {
    // Waits 0.7 seconds and fades for 0.3, so the text is gone just as its one second of rising
    // ends.
    return sequence(delay(floatSeconds - floatFadeSeconds), fadeOut(floatFadeSeconds));
}

} // namespace

void HelloWorld::runEffect(EffectType type, Vec2 point) {
    const auto effect = std::find_if(effects.begin(), effects.end(), [&](auto& row) { return row.type == type; });
    // A type without a row in the table draws nothing.
    if (effect == effects.end()) {
        return;
    }
    Sprite* sprite = entityBatch->addChildAt(Sprite::fromFrame("twinkle1.png"), point, effectZ);
    sprite->setAnchor(effect->anchor);
    sprite->setFlippedX(effect->mirrored);
    sprite->run(thenRemove(animate(effect->animation)));
}

void HelloWorld::showCritical(Vec2 enemyPosition) {
    showHitText(Sprite::fromFrame("critical.png"), enemyPosition + Vec2{0, 15}, 1.5f, criticalZ);
}

void HelloWorld::showDamage(Vec2 enemyPosition, int damage) {
    showHitText(BitmapLabel::create(formatText("%d", damage), font::damage, winSize.width, Align::Right), enemyPosition,
                0.5f, damageZ);
}

void HelloWorld::showHitText(std::shared_ptr<Node> text, Vec2 position, float scale, int z) {
    text->setScale(scale);
    // Rising and fading run side by side as two actions of one second each. The removal hangs on
    // the fade alone, so a change to floatSeconds must keep reaching both.
    text->run(easeIn(moveBy(floatSeconds, {0, 25}), 0.3f));
    text->run(thenRemove(fadeLate()));
    tileMap->addChildAt(std::move(text), position, z);
}

void HelloWorld::showCoinCount(Vec2 position, int count) {
    Label* label = tileMap->addChildAt(Label::create(formatText("+ %d", count), font::pixel, 30), position);
    label->setTextColor(coinTextColor);
    label->setOutline(black, 5);
    label->setScale(0.25f);
    label->run(easeOut(moveBy(floatSeconds, {0, 20}), 8));
    label->run(sequence(fadeLate(), call([this](Node& node) { nodeMoveDone(&node); })));
}

void HelloWorld::shakeScreen() {
    // Two shakes at once would add up, and leave the map ever further from its place.
    tileMap->stopAction(shakeTag);
    // The tag lets the next call find this shake and stop it. The steps name places, not
    // distances, so they do not build on where the last shake stopped.
    tileMap->run(sequence(moveTo(shakeStepSeconds, {1, 1}), moveTo(shakeStepSeconds, {-1, 0}),
                          moveTo(shakeStepSeconds, {0, -1})),
                 shakeTag);
}

// The action ends with the node leaving the stage, so one that repeats forever must not be passed
// in: the removal would never come.
Action HelloWorld::thenRemove(Action action) {
    return sequence(std::move(action), call([this](Node& node) { spriteMoveDone(&node); }));
}

void HelloWorld::spriteMoveDone(Node* node) {
    if (node) {
        node->removeFromParent();
        // Hit texts and sparks come through here too without having been added to the enemies, so
        // remove() has to accept a node that is not in the list.
        enemies.remove(*node);
    }
}

void HelloWorld::nodeMoveDone(Node* node) {
    if (node) {
        node->removeFromParent();
    }
}

} // namespace quorvane
