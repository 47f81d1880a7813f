/*
 * Turns a stage into a graph of places and measures how far each is from a goal. The constructor
 * first marks tiles, fittings and dangers on a grid of cells, then `explore` follows every
 * possible move from the hero's place and stores each move with the place it leads to. `spread`
 * runs backwards along those stored ways to fill a field of remaining costs, and `lookUp` reads
 * such a field for a hero in mid-game. Place 0 is always the start.
 */
#include "solve/Chart.h"

#include "world/HelloWorld.h"

#include <queue>
#include <utility>

namespace quorvane::solve {
namespace {

constexpr float cellSize = 16;

// What a jump and a spring give. Rising a cell uses half a cell of drift, and falling one gives it back.
constexpr int jumpDrift = 11;
constexpr int springRise = 7;
constexpr int springDrift = 18;
constexpr int driftPerCell = 2;
constexpr float fullJumpSpeed = 280;
constexpr float fullJumpPoints = jumpRise * cellSize + 2;
/// So fast, as a share of a full jump, and so near a spring, the hero is taken to have come off it.
constexpr float sprungVigour = 0.8f;
constexpr int sprungColumns = 2;

constexpr float sidewaysCost = 1;
constexpr float verticalCost = 0.6f;
constexpr float waterCostFactor = 1.6f;
constexpr float hazardCost = 8;
constexpr float switchCost = 1;
constexpr float vehicleCost = 2;

// Packs four values of sixteen bits each, which leaves room for sixteen doors. Rise and drift are
// left out on purpose, so that places differing only in them share a key.
std::uint64_t spotOf(const Place& place) {
    const auto field = [](int value, int shift) { return std::uint64_t{static_cast<std::uint16_t>(value)} << shift; };
    return field(place.feet.column, 0) | field(place.feet.row, 16) | field(place.openDoors, 32) |
           field(place.flying, 48);
}

int openDoorsOf(const HelloWorld& stage) {
    int bits = 0;
    for (std::size_t i = 0; i < stage.triggerDoors.size(); ++i) {
        bits |= stage.triggerDoors[i].isOpen ? 1 << i : 0;
    }
    return bits;
}

} // namespace

// Rounds down rather than towards zero: x = -1 gives column -1, not 0, so points left of the stage
// stay outside it.
Cell Cell::at(Vec2 point) {
    return {static_cast<int>(std::floor(point.x / cellSize)), static_cast<int>(std::floor(point.y / cellSize))};
}

Chart::Chart(const HelloWorld& stage)
    : columns(stage.tileMap->grid().columns), rows(stage.tileMap->grid().rows),
      cells(static_cast<std::size_t>(columns) * rows) {
    // The grid must be complete before `explore`, because moves, landings and the hero's own place
    // are all judged by its marks.
    readTiles(stage);
    readFittings(stage);
    readDangers(stage);
    explore(placeOfHero(stage));
}

void Chart::readTiles(const HelloWorld& stage) {
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const Vec2 middle = Vec2{column + 0.5f, row + 0.5f} * cellSize;
            const auto tile = stage.getTileAtPosition(middle, *stage.stageTiles);
            Ground& ground = mark({column, row});
            ground.solid = tile && tile->type == TileType::Block;
            ground.plank = tile && tile->type == TileType::OneWay;
            // Any tile in the front layer counts as water, and a stage without that layer has
            // none.
            ground.water = stage.foreTiles && stage.getTileAtPosition(middle, *stage.foreTiles);
        }
    }
}

void Chart::readFittings(const HelloWorld& stage) {
    for (std::size_t i = 0; i < stage.triggerDoors.size(); ++i) {
        mark(Cell::at(stage.triggerDoors[i].trigger->position())).doorSwitch = 1 << i;
        for (const TileCoord tile : stage.triggerDoors[i].tiles) {
            // Door tiles count their rows from the top. With 20 rows, y = 0 becomes row 19.
            mark({tile.x, rows - 1 - tile.y}).door = 1 << i;
        }
    }
    for (const Sprite& helper : stage.helpers) {
        const Cell cell = Cell::at(helper.position());
        mark(cell).board |= helper.tag() == tagOf(HelperTag::SuperBoard);
        if (helper.tag() == tagOf(HelperTag::Spring)) {
            mark(cell).spring = true;
            springs.push_back(cell);
        }
    }
    for (const MovingPlatform& platform : stage.platforms) {
        markRail(platform.railStart, platform.railEnd);
        // The two directions can cross different cells, since `markRail` goes diagonally first and
        // straight afterwards. From (0,0) to (4,2) it passes (2,2), but on the way back (2,0).
        if (!platform.isTrigger) {
            markRail(platform.railEnd, platform.railStart);
        }
    }
}

void Chart::readDangers(const HelloWorld& stage) {
    for (const Droppable& enemy : stage.enemies) {
        using enum EntityKind;
        mark(Cell::at(enemy.position())).hazard |=
            enemy.kind == TinyThorn || enemy.kind == RedThorn || enemy.kind == Fire;
    }
    for (const Droppable& shooter : stage.shooters) {
        if (shooter.kind == EntityKind::StandingGun) {
            // It starts at the top of its cell, and has yet to settle.
            const Cell gun = Cell::at(shooter.position() - Vec2{0, cellSize / 2});
            // Both directions are swept, whichever way the gun faces.
            markLineOfFire(gun, -1);
            markLineOfFire(gun, 1);
        }
    }
}

void Chart::markRail(Vec2 from, Vec2 to) {
    const Cell end = Cell::at(to);
    for (Cell cell = Cell::at(from);;) {
        // Marks three columns, so the hero can stand on the platform's neighbouring cells as well.
        for (const int side : {-1, 0, 1}) {
            mark({cell.column + side, cell.row}).cloud = true;
        }
        if (cell == end) {
            return;
        }
        cell.column += std::clamp(end.column - cell.column, -1, 1);
        cell.row += std::clamp(end.row - cell.row, -1, 1);
    }
}

void Chart::markLineOfFire(Cell gun, int direction) {
    // Counts every door as open, so the line runs on through doors and stops only at walls. The
    // bits gather on the way: past doors 1 and 4 a cell holds 5, while cells before the first door
    // hold 0.
    constexpr int everyDoor = ~0;
    int ports = 0;
    for (Cell cell = gun; cell.column >= 0 && cell.column < columns && !isSolid(cell, everyDoor);
         cell.column += direction) {
        ports |= groundAt(cell).door;
        mark(cell).gunPorts |= ports;
    }
}

void Chart::explore(const Place& start) {
    const auto indexOf = [this](const Place& place) {
        auto& alike = placesBySpot[spotOf(place)];
        // Places at one spot are the same only if rise and drift agree too; otherwise a new index
        // is given out.
        for (const std::size_t index : alike) {
            if (allPlaces[index].rise == place.rise && allPlaces[index].drift == place.drift) {
                return index;
            }
        }
        allPlaces.push_back(place);
        waysInto.emplace_back();
        return alike.emplace_back(allPlaces.size() - 1);
    };
    indexOf(start);
    for (std::size_t from = 0; from < allPlaces.size(); ++from) {
        // The place is copied because `indexOf` may grow `allPlaces` during the visit, which would
        // leave a reference dangling. The same growth keeps the outer loop going until no new
        // place turns up.
        forEachMove(Place(allPlaces[from]), [&](const Place& to, float length) {
            if (fits(to)) {
                const std::size_t index = indexOf(refreshed(to));
                const float effort = length * (groundAt(to.feet).water ? waterCostFactor : 1);
                // Stored under the target, so that `spread` can go backwards. A sideways step
                // through water into a hazard has length 1 and effort 1.6 + 8 = 9.6.
                waysInto[index].push_back({from, length, effort + (hurts(to) ? hazardCost : 0)});
            }
        });
    }
}

void Chart::forEachMove(const Place& from, const std::function<void(const Place&, float)>& visit) const {
    const auto [column, row] = from.feet;
    const auto move = [&](Cell to, int rise, int drift, float cost) {
        // A move that would need more rise or drift than is left is dropped. Flying ignores both.
        if (from.flying || (rise >= 0 && drift >= 0)) {
            visit({to, from.openDoors, from.flying, rise, drift}, cost);
        }
    };
    // The bottom row is a fall out of the stage, so no way leads on from it.
    if (row < 1) {
        return;
    }
    move({column - 1, row}, from.rise, from.drift - driftPerCell, sidewaysCost);
    move({column + 1, row}, from.rise, from.drift - driftPerCell, sidewaysCost);
    move({column, row + 1}, from.rise - 1, from.drift - 1, verticalCost);
    // Falling ends the rise for good and gives back one drift, up to a jump's 11: 8 becomes 9 and
    // 11 stays. A spring's larger drift, such as 14, is kept but doesn't grow.
    move({column, row - 1}, 0, std::min(from.drift + 1, std::max(from.drift, jumpDrift)), verticalCost);

    const Ground& low = groundAt(from.feet);
    const Ground& high = groundAt({column, row + 1});
    if (const int door = low.doorSwitch | high.doorSwitch) {
        // The bit is flipped, so using the switch again closes the door.
        visit({from.feet, from.openDoors ^ door, from.flying, from.rise, from.drift}, switchCost);
    }
    if (from.flying) {
        // Leaving the board gives a full jump, even in mid-air.
        visit({from.feet, from.openDoors, false, jumpRise, jumpDrift}, vehicleCost);
    } else if (low.board || high.board) {
        visit({from.feet, from.openDoors, true, 0, 0}, vehicleCost);
    }
}

Place Chart::refreshed(Place place) const {
    const Ground& ground = groundAt(place.feet);
    if (place.flying) {
        // Flying needs neither value, and zeroing them keeps one spot from splitting into many
        // places.
        place.rise = place.drift = 0;
    } else if (ground.spring) {
        place.rise = springRise;
        place.drift = springDrift;
    } else if ((place.rise <= jumpRise || place.drift < driftPerCell) && (ground.water || isStanding(place))) {
        // Ground or water restores a full jump, which makes walking endless. A hero passing a
        // floor with more rise than a jump gives keeps his spring's push, unless his drift is too
        // small for a step sideways.
        place.rise = jumpRise;
        place.drift = jumpDrift;
    }
    return place;
}

bool Chart::fits(const Place& place) const {
    const auto isFree = [&](int column) {
        return column >= 0 && column < columns && place.feet.row < rows &&
               !isSolid({column, place.feet.row}, place.openDoors) &&
               !isSolid({column, place.feet.row + 1}, place.openDoors);
    };
    const int column = place.feet.column;
    // The hero is two cells high. On the board he also needs a free column on one side.
    return isFree(column) && (!place.flying || isFree(column - 1) || isFree(column + 1));
}

bool Chart::isStanding(const Place& place) const {
    const Cell below{place.feet.column, place.feet.row - 1};
    return isSolid(below, place.openDoors) || isPlank(below) || groundAt(place.feet).cloud;
}

bool Chart::isAtRest(const Place& place) const {
    return isStanding(place) && place.rise <= jumpRise;
}

bool Chart::isDeadly(const Place& place) const {
    return place.feet.row < 1 || hurts(place);
}

bool Chart::hurts(const Place& place) const {
    const Ground& low = groundAt(place.feet);
    const Ground& high = groundAt({place.feet.column, place.feet.row + 1});
    // A standing gun hurts here once one of the doors on its line is open.
    return low.hazard || high.hazard || ((low.gunPorts | high.gunPorts) & place.openDoors) != 0;
}

bool Chart::isSolid(Cell cell, int openDoors) const {
    const Ground& ground = groundAt(cell);
    // A door's state overrides the tile in its cell, so an open door is passable whatever the tile
    // says.
    return ground.door != 0 ? (ground.door & openDoors) == 0 : ground.solid;
}

Chart::Field Chart::spread(const std::function<float(const Place&, std::size_t)>& costAt, Measure measure) const {
    using Entry = std::pair<float, std::size_t>;
    // Dijkstra's algorithm, started from all the endings at once. It needs costs that are never
    // negative.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    Field field(allPlaces.size());
    for (std::size_t index = 0; index < field.size(); ++index) {
        field[index] = costAt(allPlaces[index], index);
        if (field[index] < unreachable) {
            queue.emplace(field[index], index);
        }
    }
    while (!queue.empty()) {
        const auto [cost, index] = queue.top();
        queue.pop();
        for (const Way& way : waysInto[index]) {
            const float total = cost + (measure == Measure::Length ? way.length : way.effort);
            // Outdated entries stay in the queue but do no harm, since their higher totals never
            // pass this strict comparison.
            if (total < field[way.from]) {
                field[way.from] = total;
                queue.emplace(field[way.from], way.from);
            }
        }
    }
    return field;
}

std::vector<bool> Chart::reachable(const std::function<bool(const Place&)>& blocks) const {
    std::vector<bool> reached(allPlaces.size());
    // The start counts as reached without asking `blocks`.
    reached[0] = true;
    // Sweeps over all places until one sweep adds nothing, because ways are stored by target and
    // can't be followed forwards.
    for (bool grew = true; std::exchange(grew, false);) {
        for (std::size_t index = 0; index < reached.size(); ++index) {
            if (!reached[index] && !blocks(allPlaces[index]) &&
                std::ranges::any_of(waysInto[index], [&](const Way& way) { return reached[way.from]; })) {
                reached[index] = grew = true;
            }
        }
    }
    return reached;
}

float Chart::lookUp(const Field& field, const Place& place) const {
    float best = unreachable;
    if (const auto alike = placesBySpot.find(spotOf(place)); alike != placesBySpot.end()) {
        for (const std::size_t index : alike->second) {
            // Only places with no more rise than the hero has are considered, and drift is
            // ignored. With rise 2 the cheapest of those with 0, 1 or 2 is taken.
            best = allPlaces[index].rise <= place.rise ? std::min(best, field[index]) : best;
        }
    }
    return best;
}

Place Chart::placeOfHero(const HelloWorld& stage) const {
    const Droppable& hero = *stage.player;
    // Applies the box's offset from the desired position to the actual one. The extra point lifts
    // feet that rest on a cell's edge clearly into that cell: 32 becomes 33, in row 2.
    const float feetHeight = hero.position().y + hero.collisionBoundingBox().y - hero.desiredPosition.y + 1;
    const Cell feet = Cell::at({hero.position().x, feetHeight});
    const int rise = hero.onGround ? jumpRise : riseLeft(feet, feetHeight, hero.velocity.y);
    return refreshed({feet, openDoorsOf(stage), hero.vehicle == VehicleType::SuperBoard, rise, 0});
}

int Chart::riseLeft(Cell feet, float feetHeight, float upwardSpeed) const {
    // Height grows with the square of the speed. With feet at 33, full speed reaches 83, row 5,
    // which leaves a rise of 3; half speed adds only 12.5 points and leaves 0.
    const float vigour = std::clamp(upwardSpeed / fullJumpSpeed, 0.0f, 1.0f);
    int rise = Cell::at({0, feetHeight + vigour * vigour * fullJumpPoints}).row - feet.row;
    // A spring goes on pushing for a while, which the speed does not show.
    for (const Cell spring : springs) {
        if (vigour > sprungVigour && std::abs(feet.column - spring.column) <= sprungColumns && feet.row >= spring.row) {
            // With a spring in row 1 and the feet in row 3, 1 + 7 - 3 leaves a rise of 5.
            rise = std::max(rise, spring.row + springRise - feet.row);
        }
    }
    return rise;
}

const Chart::Ground& Chart::groundAt(Cell cell) const {
    static constexpr Ground nothing;
    const bool inside = cell.column >= 0 && cell.column < columns && cell.row >= 0 && cell.row < rows;
    // Outside the grid everything reads as empty ground, so callers may ask about neighbours
    // without checking the edges.
    return inside ? cells[static_cast<std::size_t>(cell.row) * columns + cell.column] : nothing;
}

Chart::Ground& Chart::mark(Cell cell) {
    // Unlike `groundAt`, this moves a cell outside the grid to the nearest one on the edge, so
    // such marks land there.
    return cells[static_cast<std::size_t>(std::clamp(cell.row, 0, rows - 1)) * columns +
                 std::clamp(cell.column, 0, columns - 1)];
}

} // namespace quorvane::solve
