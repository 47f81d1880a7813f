#pragma once

#include "core/Achievements.h"
#include "engine/services/Assets.h"
#include "support/StageTest.h"
#include "ui/hud/HudLayer.h"

#include <set>

namespace quorvane {

/// Stages for a fight, and ways to set one up.
class CombatTest : public StageTest {
protected:
    /// A walled room whose floor carries `row`. The letter x in it stands for `marker`.
    static TextMap room(const std::string& row, const TextMap::Properties& marker = enemy("Wolf")) {
        constexpr std::size_t width = 40;
        const auto walled = [](const std::string& inside) {
            return '#' + inside + std::string(width - inside.size(), '.') + '#';
        };
        TextMap map{std::vector(6, walled("")), {{'x', marker}}};
        map.rows.push_back(walled(row));
        map.rows.insert(map.rows.end(), 3, std::string(width + 2, '#'));
        return map;
    }

    /// These two count from the next stage started.
    void wear(CostumeIndex costume) {
        driver().host();
        game().setLastCostume(costume);
    }
    void arm(WeaponKind weapon, int powerLevel = 1, int rateLevel = 1) {
        driver().host();
        game().setLastWeapon(weapon);
        game().setIntegerForKey(game().getPowerKey(weapon), powerLevel);
        game().setIntegerForKey(game().getRateKey(weapon), rateLevel);
    }

    /// An enemy that stays where it is put.
    static Droppable& addDummy(EntityKind kind, Vec2 position, int energy = 10) {
        auto dummy = Droppable::createEnemy("wolf1.png", kind, energy, 0, 0, 0, MoveType::None, MoveType::None, 0);
        stage().enemies.add(*dummy);
        return *stage().entityBatch->addChildAt(std::move(dummy), position);
    }
    /// A shot of the hero's that stays where it is put.
    static void addShot(Vec2 position, int power) {
        auto shot = Droppable::createMisslie("smallBullet.png", EntityKind::Projectile, power, 0, 0);
        stage().playerShots.add(*stage().entityBatch->addChildAt(std::move(shot), position));
    }
    static void teleport(Vec2 position) {
        hero().setPosition(position);
        hero().desiredPosition = position;
    }

    static int counter(AchievementId id) { return game().getIntegerForKey(achievement(id).key, 0); }
    static std::vector<Droppable*> enemiesShowing(std::string_view picture) {
        std::vector<Droppable*> found;
        for (Droppable& enemy : stage().enemies) {
            if (enemy.frame() == assets().frame(picture)) {
                found.push_back(&enemy);
            }
        }
        return found;
    }

    /// The number of frames until the condition held; running out of them fails the test.
    template <class Condition> int stepUntil(Condition condition, int limit = 3600) {
        int frames = 0;
        for (; frames < limit && !condition(); ++frames) {
            step();
        }
        EXPECT_LT(frames, limit) << "the awaited thing never happened";
        return frames;
    }
};

} // namespace quorvane
