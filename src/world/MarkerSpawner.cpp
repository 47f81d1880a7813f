/*
 * Turns the tiles of a map's unit layer into the things of a stage. spawnAll visits the cells,
 * spawnMarker picks a rule by the first property key that matches, and the rule puts a sprite or
 * entity into the batch and, for many kinds, into one of the world's lists too. Marker tiles are
 * removed on the way, before the rule runs, except where the rule decides that itself. The
 * foreground layer is only read, to add moving water at its surface tiles.
 */
#include "world/MarkerSpawner.h"

#include "world/HelloWorld.h"
#include "world/Walker.h"

namespace quorvane {
namespace {

struct TrapEntry {
    std::string_view name;
    TrapKind kind;
    float delay; // seconds; neighbours with different numbers are out of step
};

constexpr std::array<TrapEntry, 8> trapTable{{
    {"Laser1", TrapKind::Laser, 0.5f},
    {"Laser2", TrapKind::Laser, 1},
    {"Laser3", TrapKind::Laser, 1.5f},
    {"Laser4", TrapKind::Laser, 2},
    {"Rain1", TrapKind::AcidRain, 1},
    {"Rain2", TrapKind::AcidRain, 2},
    {"Rain3", TrapKind::AcidRain, 3},
    {"Rain4", TrapKind::AcidRain, 4},
}};

// On for that long, and then off for as long.
constexpr float laserSeconds = 1;
constexpr float rainSeconds = 2;

constexpr Vec2 parkingHeight{0, 29};

// The kind settles the picture and the length of the on and off spells; the entry's number sets
// only the delay.
std::shared_ptr<Trap> createTrap(const TrapEntry& entry) {
    return entry.kind == TrapKind::Laser
               ? Trap::createTrap("laserTrap.png", "laserTrap", entry.delay, laserSeconds, entry.kind)
               : Trap::createTrap("cloud.png", "cloud", entry.delay, rainSeconds, entry.kind);
}

} // namespace

void MarkerSpawner::spawnAll() {
    const MapGrid& grid = world.tileMap->grid();
    for (int x = 0; x < grid.columns; ++x) {
        for (int y = 0; y < grid.rows; ++y) {
            // A gid of 0 is an empty cell. A cell may hold both a marker and water, so the two
            // tests are separate.
            if (world.unitTiles->gidAt(x, y) != 0) {
                spawnMarker(cellAt({x, y}));
            }
            if (world.foreTiles && world.foreTiles->gidAt(x, y) != 0) {
                animateWaterSurface(cellAt({x, y}));
            }
        }
    }
    for (const TileCoord cell : railEnds) {
        clear(cell);
    }
}

void MarkerSpawner::spawnMarker(const MarkerCell& cell) {
    struct UnitMarker {
        std::string_view key;
        void (MarkerSpawner::*spawn)(const Marker&);
        /// The rule decides itself whether and when the marker goes.
        bool keepsCell = false;
    };
    // Of several keys on one tile, only the first in this order counts.
    static constexpr std::array<UnitMarker, 15> markers{{
        {"Coin", &MarkerSpawner::spawnCoin},
        {"GoldCoin", &MarkerSpawner::spawnGoldCoin},
        {"Key", &MarkerSpawner::spawnKey},
        {"Star", &MarkerSpawner::spawnStar},
        {"Hero", &MarkerSpawner::placeHero},
        {"Light", &MarkerSpawner::spawnLight},
        {"Door", &MarkerSpawner::spawnExitDoor},
        {"Enemy", &MarkerSpawner::spawnEnemy, true},
        {"Trap", &MarkerSpawner::spawnTrap},
        {"Helper", &MarkerSpawner::spawnHelper},
        {"MovingPlatformStart", &MarkerSpawner::spawnRail, true},
        {"MovingPlatformTriggerStart", &MarkerSpawner::spawnRail, true},
        {"Medicine", &MarkerSpawner::spawnMedicine},
        {"Sign", &MarkerSpawner::spawnSign},
        {"Arrow", &MarkerSpawner::spawnArrow},
    }};

    // Looked up before the cell is cleared, since the lookup needs its gid. The value passed on
    // lives in the map's table, not in the layer, and so outlasts the tile.
    const Properties* properties = propertiesAt(cell.coord);
    for (const UnitMarker& marker : markers) {
        if (properties && keyExist(*properties, marker.key)) {
            if (!marker.keepsCell) {
                clear(cell.coord);
            }
            (this->*marker.spawn)({cell, properties->find(marker.key)->second});
            return;
        }
    }
}

// The foreground tile stays where it is, and the sprite is added at the same place.
void MarkerSpawner::animateWaterSurface(const MarkerCell& cell) {
    const auto tile = world.getTileAtPosition(cell.topLeft(), *world.foreTiles);
    if (tile && tile->type == TileType::WaterSurface) {
        addSprite("water1.png", cell.topLeft() + Vec2{9, -8}, "waterSurface");
    }
}

// Properties belong to the gid, so all cells with the same tile share them. Null if that tile has
// none.
const Properties* MarkerSpawner::propertiesAt(TileCoord cell) const {
    const auto& properties = world.tileMap->tileProperties();
    const auto found = properties.find(world.unitTiles->gidAt(cell.x, cell.y));
    return found == properties.end() ? nullptr : &found->second;
}

MarkerCell MarkerSpawner::cellAt(TileCoord coord) const {
    return {coord, world.tileRectFromTileCoords(coord)};
}

void MarkerSpawner::clear(TileCoord cell) {
    world.unitTiles->removeTile(cell.x, cell.y);
}

// The batch holds the sprite, and callers get a reference to adjust it further. Without an
// animation name it stays a still picture.
Sprite& MarkerSpawner::addSprite(std::string_view frame, Vec2 position, std::string_view animation) {
    Sprite& sprite = *world.entityBatch->addChildAt(Sprite::fromFrame(frame), position);
    if (!animation.empty()) {
        sprite.run(repeatForever(animate(animation)));
    }
    return sprite;
}

// Pickups

Sprite& MarkerSpawner::addPickup(PickupTag tag, std::string_view frame, Vec2 position, std::string_view animation) {
    // All kinds share one list, and the tag marks which is which.
    Sprite& pickup = addSprite(frame, position, animation);
    pickup.setTag(tagOf(tag));
    world.pickups.add(pickup);
    return pickup;
}

void MarkerSpawner::spawnCoin(const Marker& marker) {
    addPickup(PickupTag::Coin, "silverCoin1.png", marker.hook(), "silverCoin");
}

void MarkerSpawner::spawnGoldCoin(const Marker& marker) {
    addPickup(PickupTag::GoldCoin, "goldCoin1.png", marker.hook(), "goldCoin");
}

void MarkerSpawner::spawnKey(const Marker& marker) {
    addPickup(PickupTag::Key, "key13.png", marker.hook(), "key");
}

void MarkerSpawner::spawnStar(const Marker& marker) {
    world.stars.add(addPickup(PickupTag::Star, "star.png", marker.hook()));
}

void MarkerSpawner::spawnMedicine(const Marker& marker) {
    // Anchored by its top left corner, to match the point it is placed at.
    addPickup(PickupTag::Medicine, "drug.png", marker.topLeft()).setAnchor({0, 1});
}

// The way in and the way out

void MarkerSpawner::placeHero(const Marker& marker) {
    world.heroStart = marker.topLeft();
    world.player->setPosition(world.heroStart);
    // Begins 20 points below the start and rises 30, so it comes to rest 10 above it.
    addSprite("gameStart.png", world.heroStart + Vec2{0, -20}).run(easeIn(moveBy(1, {0, 30}), 0.5f));
}

void MarkerSpawner::spawnExitDoor(const Marker& marker) {
    Droppable& door =
        *world.entityBatch->addChildAt(Droppable::createDoor("door.png"), marker.bottomMiddle() + Vec2{0, 16});
    door.probeOffset = {0, -12};
    // The same door is reached in two ways, as the exit and as one of the bouncers.
    world.exitDoor = &door;
    world.bouncers.add(door);
}

// Dangers and aids

void MarkerSpawner::spawnEnemy(const Marker& marker) {
    // A value that the enemy spawner turns down leaves the marker in place, which is why the table
    // lets this rule keep its cell.
    if (enemies.spawn(marker.value, marker)) {
        clear(marker.coord);
    }
}

void MarkerSpawner::spawnTrap(const Marker& marker) {
    // One cell's height above the cell's top: for a cell from 32 to 48, that is 64.
    const Vec2 position{marker.middle().x, marker.rect.top() + marker.rect.height};
    for (const TrapEntry& entry : trapTable) {
        if (entry.name == marker.value) {
            world.traps.add(*world.entityBatch->addChildAt(createTrap(entry), position));
        }
    }
}

void MarkerSpawner::spawnHelper(const Marker& marker) {
    if (marker.value == "Spring") {
        Sprite& spring = addSprite("spring1.png", marker.bottomMiddle());
        spring.setAnchor({0.5f, 0});
        spring.setTag(tagOf(HelperTag::Spring));
        world.helpers.add(spring);
    } else if (marker.value == "Goliath") {
        world.parkGoliath(marker.bottomMiddle() + parkingHeight);
    } else if (marker.value == "SuperBoard") {
        // The hint is a child of the board and so moves along with it.
        world.parkSuperBoard(marker.bottomMiddle() + parkingHeight).addChildAt(createMountHint(), {16, 20});
    } else if (marker.value == "TriggerDoor1") {
        spawnSwitchDoor(marker, DoorKind::Column);
    } else if (marker.value == "TriggerDoor2") {
        spawnSwitchDoor(marker, DoorKind::Row);
    } else if (marker.value == "TriggerDoor3") {
        spawnSwitchDoor(marker, DoorKind::Square);
    }
}

// Scenery and hints

void MarkerSpawner::spawnLight(const Marker& marker) {
    addSprite("lightSmall.png", marker.topLeft(), "light");
}

void MarkerSpawner::spawnSign(const Marker& marker) {
    Sprite& sign = addSprite("sign.png", marker.topLeft());
    sign.setAnchor({0, 1});
    // Signs and their texts are added together, so a sign's place in one list is the place of its
    // text in the other.
    world.signs.add(sign);
    world.signTexts.emplace_back(marker.value);
    logInfo("loaded talk: %s", world.signTexts.back().c_str());
}

void MarkerSpawner::spawnArrow(const Marker& marker) {
    if (marker.value != "Up" && marker.value != "Down") {
        return;
    }
    // The finger glides 50 points in a second, rests for half of one, and then jumps back in no
    // time to start again.
    const Vec2 stroke{0, marker.value == "Up" ? 50.0f : -50.0f};
    addSprite("finger.png", marker.bottomMiddle())
        .run(repeatForever(sequence(moveBy(1, stroke), delay(0.5f), moveBy(0, -stroke))));
}

} // namespace quorvane
