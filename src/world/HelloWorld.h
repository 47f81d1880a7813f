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

    // world/Footing.cpp
    /// The position that stands the hero on the last firm ground he was on; at first, his start.
    Vec2 lastSolidGround() const;
    /// He has fallen out of the map, or has nothing to land on.
    bool isHeroOverPit() const;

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

    // combat/Contact.cpp, combat/Death.cpp

    void enemyUpdate(float dt);
    void stepBackForHit();
    void unfreezePlayer();
    /// Also shows them on the HUD.
    void setHearts(int hearts);
    void gameOver();
    void showGameOverLayer();
    /// With all his hearts, or with two.
    void revive(bool full);

    // combat/HeroFire.cpp, combat/EnemyFire.cpp

    /// Works out the shots and the hero's speed from his weapon, costume and vehicle.
    void setPlayerInfo();
    void fire();
    /// The nearest enemy that can be hit; null when none is within reach.
    Droppable* getChasingTarget() const;
    void fireBulletMoveDone(Node* flame);
    void enemyFireLoop(float dt);

    // combat/Hits.cpp, combat/Loot.cpp

    void missileUpdate(float dt);
    void removeEnemy(Droppable& enemy);
    void createRewards(const Droppable& enemy);

    // combat/Pickups.cpp, combat/Items.cpp, combat/Temptation.cpp

    void coinUpdate(float dt);
    void jumpBySpring();
    const char* getSuperBoardName() const;
    void useInvisible();
    void useImmortal();
    void invisibleUpdate(float dt);
    void immortalUpdate(float dt);
    void bunnyMonitoring();

    // combat/Effects.cpp, combat/Bubbles.cpp

    void runEffect(EffectType type, Vec2 point);
    void showCoinCount(Vec2 position, int count);
    void shakeScreen();
    /// The action, followed by `spriteMoveDone` for the node that runs it.
    Action thenRemove(Action action);
    void spriteMoveDone(Node* node);
    void nodeMoveDone(Node* node);
    void makeSomeBubbles();
    void bubbleUpdate(float dt);

    // combat/BossFight.cpp

    /// 0 is the ogre, 1 the beholder, 2 Hoplin and 3 the dragon girl.
    void initBoss(int number);
    bool isBossDead() const;
    void createBossRewards();
    void bossClear();

    // combat/dormant/CombatLeftovers.cpp

    void shakeScreenEnd();
    void missileMoveDone(Node* node);
    void addGlowEffect(Sprite& sprite, Color color, Size size);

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
    void updateHeroWater(Droppable& hero);
    void resolveHeroPlatforms(Droppable& hero);
    void rememberGround(const TileInfo& tile);
    void recallClouds();
    void splashOnWall(const Droppable& shot, const Rect& overlap);
    void removeShot(Droppable& shot);

    void finishSwipe(Vec2 end);
    void parkGoliath(Vec2 position);
    Sprite& parkSuperBoard(Vec2 position);

    void freezeAtDoor();
    void gameClearAnimationDone() {}

    bool isVulnerable() const;
    void touchEnemies();
    void touchTraps();
    void loseHeart();
    void knockBack(float stunSeconds);
    void startInvisibility(float seconds);

    Droppable& fireGun(Vec2 muzzle);
    void fireDoubleGun(Vec2 muzzle);
    void fireFlame(Vec2 muzzle);
    void fireRocket(Vec2 muzzle);
    Droppable& addHeroShot(std::string_view picture, int heading, int speed, Vec2 muzzle);
    void guideIfAble(Droppable& shot);
    void showMuzzleFlash(Vec2 muzzle);

    void hit(Droppable& enemy, int power);
    /// Gives the damage done.
    int wound(Droppable& enemy, int power);
    void showCritical(Vec2 enemyPosition);
    void showDamage(Vec2 enemyPosition, int damage);
    void showHitText(std::shared_ptr<Node> text, Vec2 position, float scale, int z);
    void dropCoins(int count, int fiveCoinPercent, Vec2 from);
    Droppable& toss(std::shared_ptr<Droppable> loot, Vec2 from);

    void collectPickups();
    void applyPickup(const Sprite& pickup);
    void collectCoins(int count, Vec2 position);
    void useHelpers();
    void bounceOn(Sprite& spring);
    void mountGoliath(Sprite& parked);
    void mountSuperBoard(Sprite& parked);
    void mount(VehicleType vehicle, std::shared_ptr<Sprite> ridden, Sprite& parked);
    void workSwitches();

    SpriteBatch* themeBatch = nullptr;
    Sprite* parallaxNear = nullptr;
    Sprite* parallaxFar = nullptr;
    Sprite* parallaxFurther = nullptr;
    LineOverlay* lineOverlay = nullptr;
    std::unordered_map<Gid, TileType> tileTypes;
    /// The middle of the top of the tile that last carried the hero.
    std::optional<Vec2> lastFooting;
    Vec2 heroStart;
    bool diedOverPit = false;
    int touchedSign = noSign;
    float electricBallStagger = 0;
    TouchSubscription touchListener;
    Vec2 touchStart;
};

} // namespace quorvane
