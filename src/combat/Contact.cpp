// What touching an enemy, a hazard or a trap does to the hero.

#include "combat/AchievementCounters.h"
#include "core/GameManager.h"
#include "ui/hud/HudLayer.h"
#include "world/HelloWorld.h"
#include "world/Rects.h"

namespace quorvane {
namespace {

constexpr float hurtCooldownSeconds = 1.6f;
constexpr float blinkSeconds = 0.1f;
constexpr float knockBackDelaySeconds = 0.02f;
constexpr float enemyStunSeconds = 0.8f;
constexpr float trapStunSeconds = 0.4f;
constexpr Vec2 knockBackVelocity{1000, 220}; // points a second

constexpr float pictureMargin = 2;      // points of a picture's edge that are not body
constexpr float grazeMargin = 3;        // points of overlap that are forgiven
constexpr float widestInBossFight = 30; // points, unscaled

constexpr int spilledCoins = 5;
constexpr int spilledFiveCoinPercent = 20;
constexpr Vec2 spillOffset{0, 36};

/// Bosses are wider than their bodies, and the beholder's beam is anchored at one end.
Rect bossFightBox(const Droppable& enemy) {
    // The width is capped before scaling: 80 points at scale 1 become 30. Anchored at 0.5 and
    // standing at x = 100, the box starts at 85; anchored at 0, it starts at 100. Vertically it is
    // centred on the position whatever the anchor.
    const float width = std::min(enemy.size().width, widestInBossFight) * enemy.scaleX();
    const float height = enemy.size().height * enemy.scaleY();
    return {enemy.position().x - enemy.anchor().x * width, enemy.position().y - height / 2, width, height};
}

Rect bodyBox(const Droppable& enemy, bool bossFight) {
    // In a boss fight every enemy gets the boss's kind of box, its shots included.
    return bossFight ? bossFightBox(enemy) : RectInset(centredBox(enemy), pictureMargin, pictureMargin);
}

bool hurts(const Rect& body, const Rect& heroBox) {
    // The margins add up: outside a boss fight 2 + 3 = 5 points are taken off an enemy's picture,
    // while a trap loses only the 3.
    return RectInset(body, grazeMargin, grazeMargin).intersects(heroBox);
}

bool isImmune(CostumeIndex costume, EntityKind kind) {
    const bool ignoresThorns = costume == CostumeIndex::Red || costume == CostumeIndex::Santa;
    return ignoresThorns && (kind == EntityKind::TinyThorn || kind == EntityKind::RedThorn);
}

bool isImmune(CostumeIndex costume, TrapKind kind) {
    return costume == CostumeIndex::Hook && kind == TrapKind::Laser;
}

void countContact(EntityKind kind) {
    switch (kind) {
    case EntityKind::Fire: bumpAchievement(AchievementId::Barbecue); break;
    case EntityKind::ElectricBall: bumpAchievement(AchievementId::ElectricShock); break;
    case EntityKind::Bat: bumpAchievement(AchievementId::Dracula); break;
    default: break;
    }
}

// Every trap that is not a laser counts as acid rain, so a new kind of trap would too.
void countContact(TrapKind kind) {
    bumpAchievement(kind == TrapKind::Laser ? AchievementId::PlasticSurgery : AchievementId::AcidRain);
}

} // namespace

void HelloWorld::enemyUpdate(float /*dt*/) {
    // An invisible hero skips both checks, so a touch neither hurts him nor counts towards an
    // achievement.
    if (!invisibleOn) {
        touchEnemies();
        touchTraps();
    }
}

bool HelloWorld::isVulnerable() const {
    return !stageOver && hurtCooldown <= 0;
}

void HelloWorld::touchEnemies() {
    const Rect heroBox = player->demageBoundingBox();
    for (const Droppable& enemy : enemies) {
        // Asked again before each enemy, because a hit inside this loop starts the cooldown: a
        // second enemy in the same frame then takes no heart. touchTraps() relies on the same
        // check after an enemy's hit.
        if (!isVulnerable()) {
            return;
        }
        if (isAboutLevel(enemy, *player) && hurts(bodyBox(enemy, boss != nullptr), heroBox) &&
            !isImmune(player->costume, enemy.kind)) {
            // The heart has to go before knockBack(), which reads the hearts left to choose
            // between death and blinking.
            loseHeart();
            countContact(enemy.kind);
            knockBack(enemyStunSeconds);
        }
    }
}

void HelloWorld::touchTraps() {
    const Rect heroBox = player->demageBoundingBox();
    for (const Trap& trap : traps) {
        if (!isVulnerable()) {
            return;
        }
        if (trap.active && isAboutLevel(trap, *player) && hurts(centredBox(trap), heroBox) &&
            !isImmune(player->costume, trap.kind)) {
            countContact(trap.kind);
            loseHeart();
            knockBack(trapStunSeconds);
        }
    }
}

void HelloWorld::loseHeart() {
    // Returning here also leaves the cooldown unset, so the hero stays open to contact: touches go
    // on counting and knocking him back, frame after frame, at no cost in hearts.
    if (game().developerMode || immortalOn) {
        return;
    }
    hurtCooldown = hurtCooldownSeconds;
    setHearts(player->energy - 1);
    if (player->costume == CostumeIndex::Thief) {
        dropCoins(spilledCoins, spilledFiveCoinPercent, player->position() + spillOffset);
    }
}

// Changes the hero's hearts and the display together, so that the two agree; revive() uses it as
// well.
void HelloWorld::setHearts(int hearts) {
    player->energy = hearts;
    game().getHudLayer()->setLife(hearts);
}

// An immortal hero comes here on every frame of a touch; the timers that are already pending then run on unchanged.
void HelloWorld::knockBack(float stunSeconds) {
    // He is frozen at once, thrown back after 0.02 seconds and freed after 0.8 for an enemy or 0.4
    // for a trap.
    player->frozen = true;
    scheduleOnce<&HelloWorld::stepBackForHit>(knockBackDelaySeconds);
    scheduleOnce<&HelloWorld::unfreezePlayer>(stunSeconds);
    if (player->energy <= 0) {
        gameOver();
    } else {
        schedule<&HelloWorld::blinkingPlayer>(blinkSeconds);
    }
}

void HelloWorld::stepBackForHit() {
    // The throw goes against the way he faces, not away from what he touched: facing right gives
    // -1000 across and 220 up.
    player->velocity = {player->facingLeft ? knockBackVelocity.x : -knockBackVelocity.x, knockBackVelocity.y};
}

void HelloWorld::unfreezePlayer() {
    player->frozen = false;
}

} // namespace quorvane
