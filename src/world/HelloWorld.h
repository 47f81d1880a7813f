#pragma once

#include "world/Droppable.h"
#include "world/EntityList.h"
#include "world/MovingPlatform.h"
#include "world/TileInfo.h"
#include "world/Trap.h"
#include "world/TriggerDoorInfo.h"

#include <optional>
#include <unordered_map>

namespace quorvane {

class LineOverlay;
enum class AchievementId;

/// The stage being played: its map, everything in it, and the rules. The layer's own position is the camera.
///
/// Each group of members below is defined in the file that its heading names.
class HelloWorld : public Layer {
public:
    // world/StageScene.cpp

    /// Builds stage `stage` of the current theme under a new HUD, and registers both with GameManager. When the stage
    /// file cannot be used it logs why, changes nothing and gives null.
    static std::shared_ptr<Scene> scene(int stage);
    /// The map has the layers "Stage" and "Unit".
    explicit HelloWorld(std::shared_ptr<TileMap> map);

    void pauseLayer();
    void resumeLayer();

    // world/StageLoader.cpp

    void setStage(int stage);

    // world/StageUpdate.cpp

    void gravityUpdate(float frameTime);
    void gravityUpdateForCoins(float dt);
    void gravityUpdateForEnemies(float dt);
    void gravityUpdateForOthers(float dt);
    void gravityUpdateForFlyingOrSwimingEnemies(float dt);
    void blinkingPlayer(float dt);
    bool hasFallenOut() const;

    // world/LineOverlay.cpp, world/Camera.cpp, world/HomingShots.cpp, world/SignTalk.cpp

    void drawStat();
    void setViewPointCenter(Vec2 point);
    void chasingMissileUpdate(float dt);
    void talkUpdate();

    // world/TileQueries.cpp

    Size mapSize() const;
    TileCoord tileCoordForPosition(Vec2 point) const;
    Rect tileRectFromTileCoords(TileCoord cell) const;
    Neighbours getSurroundingTilesAtPosition(Vec2 point, const TileLayer& layer, const Droppable& entity) const;
    /// Nothing where the layer has no tile.
    std::optional<TileInfo> getTileAtPosition(Vec2 point, const TileLayer& layer) const;

    // world/HeroCollisions.cpp

    void checkForAndResolveCollisions(Droppable& hero);
    /// The position that stands the hero on the last firm ground he was on; at first, his start.
    Vec2 lastSolidGround() const;

    // world/Collisions.cpp

    void checkForAndResolveCollisionsForOthers(Droppable& entity);
    void checkForAndResolveCollisionsForWater(Droppable& entity);
    void checkForAndResolveCollisionsForBouncing(Droppable& entity);
    /// True when the shot has hit a wall, or flown far out of the map, and is gone.
    bool checkForAndResolveCollisionsForMissile(Droppable& shot);

    // world/Swipes.cpp, world/Vehicles.cpp

    void addListener();
    void removeListener();
    void getOffVehicle();
    void smokeForVehicle();

    // world/StageClear.cpp

    void checkForDoor();
    void showSuccessLayer();
    void showStageClearLayer(bool bonus);

    // world/dormant/StageLeftovers.cpp

    std::array<TileInfo, 9> getAllSurroundingTilesAtPosition(Vec2 point, const TileLayer& layer) const;
    void refreshPlayerInfo(CostumeIndex costume, WeaponKind weapon);
    void menuCloseCallback();
    void onUpdateResultComplete();
    void onUpdateUserComplete();
    void onUpdateUserErrorComplete(const char* status, const char* error);
    void onUpdateResultErrorComplete(const char* status, const char* error);
    void rateResult(const Node& sender);

    // combat/: contact, death and revive

    void enemyUpdate(float dt);
    void stepBackForHit();
    void unfreezePlayer();
    void gameOver();
    void showGameOverLayer();
    void revive(bool full);

    // combat/: firing and hits

    void setPlayerInfo();
    void fire();
    Droppable* getChasingTarget() const;
    void enemyFireLoop(float dt);
    void missileUpdate(float dt);
    void removeEnemy(Droppable& enemy);
    void createRewards(const Droppable& enemy);
    void shakeScreen();
    void shakeScreenEnd();

    // combat/: pickups, items and skills

    void coinUpdate(float dt);
    void showCoinCount(Vec2 position, int count);
    void jumpBySpring();
    const char* getSuperBoardName() const;
    void useInvisible();
    void useImmortal();
    void invisibleUpdate(float dt);
    void immortalUpdate(float dt);
    void bunnyMonitoring();
    void bumpAchievement(AchievementId id);

    // combat/: effects, and the last steps of short-lived nodes

    void runEffect(EffectType type, Vec2 point);
    void addGlowEffect(Sprite& sprite, Color color, Size size);
    void makeSomeBubbles();
    void bubbleUpdate(float dt);
    void spriteMoveDone(Node* node);
    void fireBulletMoveDone(Node* flame);
    void missileMoveDone(Node* node);
    void nodeMoveDone(Node* node);

    // combat/: bosses

    void initBoss(int number);
    void createBossRewards();
    void bossClear();

    // The map. All of these nodes live as long as the layer.

    TileMap* tileMap = nullptr;
    TileLayer* stageTiles = nullptr;
    TileLayer* unitTiles = nullptr;
    /// Water, drawn in front of everything; null in a dry stage.
    TileLayer* foreTiles = nullptr;
    SpriteBatch* entityBatch = nullptr;
    SpriteBatch* doorBatch = nullptr;
    Size winSize;

    // Who is in it

    Droppable* player = nullptr;
    /// Null in a stage that has none.
    Droppable* exitDoor = nullptr;
    /// Null in an ordinary stage; kept after the boss has died.
    std::shared_ptr<Droppable> boss;

    /// Each of these five lists has an update of its own that moves its members.
    EntityList<Droppable> walkers;
    EntityList<Droppable> flyers;
    EntityList<Droppable> bouncers;
    EntityList<Droppable> others;
    EntityList<Droppable> homingShots;

    /// Everything that hurts the hero or can be shot.
    EntityList<Droppable> enemies;
    EntityList<Droppable> playerShots;
    EntityList<Droppable> shooters;
    EntityList<Droppable> spiders;
    /// Those who breathe out bubbles.
    EntityList<Droppable> waterCreatures;
    EntityList<Sprite> bubbles;
    /// Tagged with a PickupTag.
    EntityList<Sprite> pickups;
    EntityList<Sprite> stars;
    /// Tagged with a HelperTag.
    EntityList<Sprite> helpers;
    EntityList<Trap> traps;
    EntityList<MovingPlatform> platforms;
    EntityList<Sprite> signs;
    std::vector<std::string> signTexts;
    std::vector<TriggerDoorInfo> triggerDoors;

    // How the game stands. Times are in seconds.

    /// The pad takes no touches before this is set.
    bool stageLoaded = false;
    /// Cleared, or the hero is dead.
    bool stageOver = false;
    bool hasKey = false;
    int starCount = 0;
    /// Some shot, the hero's or not, has been stopped by a wall.
    bool bulletWasted = false;
    /// The height of the one-way plank that the hero is dropping through; 0 for none.
    float onewayCancelY = 0;
    Vec2 deathPosition;
    float hurtCooldown = 0;

    float fireCooldown = 0;
    int bulletType = 0;
    int bulletSpeed = 0;
    int bulletPower = 0;
    bool homingEnabled = false;

    bool invisibleOn = false;
    float invisibleTime = 0;
    float invisibleLeft = 0;
    bool immortalOn = false;
    float immortalTime = 0;
    float immortalLeft = 0;

private:
    friend class EnemySpawner;
    friend class MarkerSpawner;

    static constexpr int noSign = -1;

    void createHero();
    void createBackdrop();
    void arrangeMap();
    void scheduleUpdates();

    Steering heroSteering() const;
    void moveHero(float dt);
    void pullTrigger(float dt);

    void readTileTypes();
    TileInfo tileAt(TileCoord cell, const TileLayer& layer) const;

    void resolveHeroTiles(Droppable& hero);
    void rememberGround(const TileInfo& tile);
    void updateHeroWater(Droppable& hero);
    void resolveHeroPlatforms(Droppable& hero);
    void splashOnWall(const Droppable& shot, const Rect& overlap);
    void removeShot(Droppable& shot);

    void finishSwipe(Vec2 end);
    void parkGoliath(Vec2 position);
    Sprite& parkSuperBoard(Vec2 position);

    void freezeAtDoor();
    void gameClearAnimationDone() {}

    SpriteBatch* themeBatch = nullptr;
    Sprite* parallaxNear = nullptr;
    Sprite* parallaxFar = nullptr;
    Sprite* parallaxFurther = nullptr;
    LineOverlay* lineOverlay = nullptr;
    std::unordered_map<Gid, TileType> tileTypes;
    /// The middle of the top of the tile that last carried the hero.
    std::optional<Vec2> lastFooting;
    Vec2 heroStart;
    int touchedSign = noSign;
    float electricBallStagger = 0;
    TouchSubscription touchListener;
    Vec2 touchStart;
};

} // namespace quorvane
