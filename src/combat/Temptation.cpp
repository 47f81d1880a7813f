// The bunny costume's skill: a wolf that comes near stops, smitten, and gives the hero a heart.

#include "combat/AchievementCounters.h"
#include "core/Codes.h"
#include "world/HelloWorld.h"

namespace quorvane {
namespace {

constexpr float temptationRange = 80; // points

/// Null for all but wolves.
const char* temptedPicture(const Droppable& enemy) {
    // The beholder's beam has the wolf's kind too, but unlike a wolf it cannot be shot.
    if (enemy.unhittable) {
        return nullptr;
    }
    switch (enemy.kind) {
    case EntityKind::Wolf: return "wolfTemptation.png";
    case EntityKind::IronWolf: return "ironWolfTemptation.png";
    case EntityKind::FastIronWolf: return "fastIronWolfTemptation.png";
    default: return nullptr;
    }
}

void tempt(Droppable& wolf, const Droppable& hero) {
    wolf.setOrder(MoveOrder::None);
    wolf.frozen = true;
    wolf.Sprite::setFlippedX(wolf.position().x > hero.position().x);
    wolf.stopAction(Droppable::animationTag);
    wolf.showFrame(temptedPicture(wolf));
}

} // namespace

void HelloWorld::bunnyMonitoring() {
    if (player->costume != CostumeIndex::Bunny) {
        return;
    }
    for (Droppable& enemy : enemies) {
        if (temptedPicture(enemy) && !enemy.frozen &&
            distance(player->position(), enemy.position()) < temptationRange) {
            if (player->energy < player->maxEnergy) {
                setHearts(player->energy + 1);
            }
            tempt(enemy, *player);
            bumpAchievement(AchievementId::FemmeFatale);
        }
    }
}

} // namespace quorvane
