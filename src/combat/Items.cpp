// The two timed items: invisibility, in which nothing touches the hero, and immortality, in which nothing wounds him.

#include "core/GameManager.h"
#include "world/HelloWorld.h"

namespace quorvane {
namespace {

// Both times are in seconds, and using an item again sets its clock back to the full time instead
// of adding to it.
constexpr float invisibleSeconds = 15;
constexpr float immortalSeconds = 60;
constexpr float tickSeconds = 0.1f;

constexpr int opaque = 255;
constexpr int flickerBright = 120;
constexpr int flickerDim = 100;

constexpr float burstSeconds = 1;
constexpr float burstEaseRate = 10;

// The body is a sprite of its own and is faded along with the hero.
void setHeroOpacity(Droppable& hero, int opacity) {
    hero.setOpacity(opacity);
    hero.body->setOpacity(opacity);
}

Action swellTo(float scale) {
    return easeOut(scaleTo(burstSeconds, scale), burstEaseRate);
}

// Does nothing when there is no phoenix. Clearing the pointer keeps later calls from touching a
// removed sprite.
void removePhoenix(Droppable& hero) {
    if (hero.phoenixOverlay) {
        hero.phoenixOverlay->removeFromParent();
        hero.phoenixOverlay = nullptr;
    }
}

// Overwrites the pointer, so an earlier phoenix has to be removed first or it would stay on the
// hero for good.
void addPhoenix(Droppable& hero) {
    hero.phoenixOverlay = hero.addChildAt(Sprite::fromFrame("phoenix1.png"), {9, 32});
    hero.phoenixOverlay->setScale(0.7f);
    hero.phoenixOverlay->run(repeatForever(animate("phoenix")));
}

} // namespace

void HelloWorld::useInvisible() {
    game().playSoundEffect(SoundId::Invisible);
    Sprite* burst = entityBatch->addChildAt(Sprite::fromFrame("pimoTalk1.png"), player->position() + Vec2{0, 16});
    burst->setScale(0.5f);
    burst->run(easeOut(fadeOut(0.95f), burstEaseRate));
    // Fade and swelling run side by side. Removal hangs on the swelling because it lasts longer, 1
    // second against 0.95.
    burst->run(thenRemove(swellTo(5)));
    startInvisibility(invisibleSeconds);
}

void HelloWorld::startInvisibility(float seconds) {
    invisibleOn = true;
    // The full time is kept next to the time left, which alone is counted down.
    invisibleTime = seconds;
    invisibleLeft = seconds;
    schedule<&HelloWorld::invisibleUpdate>(tickSeconds);
}

void HelloWorld::invisibleUpdate(float dt) {
    invisibleLeft -= dt;
    if (invisibleLeft > 0) {
        // The first tick finds 255, which isn't the bright value, and so sets 120; after that 100
        // and 120 alternate every tenth of a second.
        setHeroOpacity(*player, player->opacity() == flickerBright ? flickerDim : flickerBright);
        return;
    }
    invisibleOn = false;
    setHeroOpacity(*player, opaque);
    unschedule<&HelloWorld::invisibleUpdate>();
}

void HelloWorld::useImmortal() {
    immortalOn = true;
    immortalTime = immortalSeconds;
    immortalLeft = immortalSeconds;
    game().playSoundEffect(SoundId::Immortal);
    Sprite* burst = entityBatch->addChildAt(Sprite::fromFrame("phoenix1.png"), player->position() + Vec2{0, 31});
    burst->run(fadeOut(0.85f));
    burst->run(thenRemove(swellTo(10)));
    removePhoenix(*player);
    addPhoenix(*player);
    schedule<&HelloWorld::immortalUpdate>(tickSeconds);
}

void HelloWorld::immortalUpdate(float dt) {
    immortalLeft -= dt;
    if (immortalLeft <= 0) {
        immortalOn = false;
        removePhoenix(*player);
        unschedule<&HelloWorld::immortalUpdate>();
    }
}

} // namespace quorvane
