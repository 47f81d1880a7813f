#pragma once

#include "world/Droppable.h"
#include "world/EntityList.h"

namespace quorvane {

/// What the ogre, the beholder and Hoplin share. No update of the stage moves a boss: it runs on its own actions and
/// timers, which end when it is removed. What it has thrown outlives it, so the last steps of such things are static.
class Boss : public Droppable {
public:
    bool isEnraged() const { return energy < maxEnergy / 3; }

    /// Throws `missilePicture` through the place where the hero is now. Walls do not stop it.
    void bossFire();
    static void bossFireDone(EntityList<Droppable>& enemies, Node& missile);

protected:
    /// In map points.
    struct Arena {
        int left;
        int bottom;
        int width;
        int height;
    };
    static constexpr Arena hallArena{16, 144, 400, 224};
    static constexpr Arena towerArena{48, 64, 608, 464};

    Boss(std::string_view picture, EntityKind kind, int energy, const Arena& arena, const char* missilePicture);

    /// The stage owns all three, and outlives the boss.
    void joinStage(EntityList<Droppable>& enemies, SpriteBatch& entityBatch, Droppable& player);
    /// Puts something that hurts into the stage.
    Droppable& addHazard(std::shared_ptr<Droppable> hazard, Vec2 position);
    static void showBlast(SpriteBatch& batch, Vec2 position, int z);
    static Action thenRemove(Action action);
    static void spriteMoveDone(Node& node);

    /// Where a picture of that size lies wholly within the arena.
    Vec2 randomPlaceFor(Size picture) const;
    Action flightTo(Vec2 goal, float secondsPerPoint) const;
    /// The pause after an action, which is shorter once the boss is enraged.
    Action rest() const;
    /// Only mirrors the picture: `setFlippedX` would stop the boss's actions.
    void face(bool left);
    void faceHero();

    template <class Owner> Action step(void (Owner::*member)()) {
        return call([this, member] { (static_cast<Owner*>(this)->*member)(); });
    }

    int arenaWidth;
    int arenaHeight;
    int arenaBottom;
    int arenaLeft;
    SpriteBatch* batch = nullptr;
    EntityList<Droppable>* enemyList = nullptr;
    Droppable* hero = nullptr;

private:
    Vec2 throwGoal() const;

    const char* missilePicture;
};

} // namespace quorvane
