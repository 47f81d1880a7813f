/*
 * Rates how far a state is from finishing its stage. Without a boss, all rounds are planned
 * beforehand, one distance field for each set of errands left, so that a later estimate only needs
 * a bit mask and a look-up. A boss moves and its stars appear in new cells, so there a field is
 * made when a target cell first comes up and is then kept. The planned rounds also show which
 * goals are out of reach and where the hero would be stuck.
 */
#include "solve/Guide.h"

#include "core/Codes.h"
#include "world/HelloWorld.h"

#include <set>

namespace quorvane::solve {
namespace {

constexpr float costPerBossEnergy = 0.5f;
constexpr float costPerLooseStar = 30;
constexpr float costOfFacingAway = 1.5f;
constexpr float costPerCellOutOfReach = 2;
constexpr int gunRangeInCells = 9;
constexpr int safeRangeInCells = 3;
constexpr std::size_t mostStrandingsNamed = 6;
// Indexed by Errand::Kind, so the order must match Star, Key, Goliath there.
constexpr std::array errandNames{"star", "key", "Goliath"};

std::string nameOf(Cell cell) {
    return formatText("%d,%d", cell.column, cell.row);
}

float endsIf(bool condition) {
    return condition ? 0 : Chart::unreachable;
}

float crowFlight(Cell from, Cell to) {
    return std::hypot(static_cast<float>(from.column - to.column), static_cast<float>(from.row - to.row));
}

} // namespace

// Both guides hold a reference to the chart, so it must outlive them.
std::unique_ptr<Guide> Guide::forStage(const HelloWorld& stage, const Chart& chart) {
    if (stage.boss) {
        return std::make_unique<BossGuide>(chart);
    }
    return std::make_unique<ErrandGuide>(stage, chart);
}

ErrandGuide::ErrandGuide(const HelloWorld& stage, const Chart& chart)
    : chart(chart), errands(errandsLeft(stage)), door(stage.exitDoor ? Cell::at(stage.exitDoor->position()) : Cell{}) {
    planRounds();
}

std::vector<ErrandGuide::Errand> ErrandGuide::errandsLeft(const HelloWorld& stage) {
    using enum Errand::Kind;
    std::vector<Errand> left;
    for (const Sprite& pickup : stage.pickups) {
        if (pickup.tag() == tagOf(PickupTag::Key) || pickup.tag() == tagOf(PickupTag::Star)) {
            left.push_back({Cell::at(pickup.position()), pickup.tag() == tagOf(PickupTag::Key) ? Key : Star});
        }
    }
    for (const Sprite& helper : stage.helpers) {
        if (helper.tag() == tagOf(HelperTag::Goliath)) {
            left.push_back({Cell::at(helper.position()), Goliath});
        }
    }
    return left;
}

void ErrandGuide::planRounds() {
    // Rising order matters, since each field builds on smaller sets: for left = 5 (errands 0 and
    // 2), doing errand 0 leads to rounds[4] and doing errand 2 to rounds[1], both ready by then.
    // Each further errand doubles the number of fields.
    for (std::size_t left = 0; left < std::size_t{1} << errands.size(); ++left) {
        rounds.push_back(chart.spread([&](const Place& place, std::size_t index) {
            float best = endsIf(left == 0 && place.touches(door));
            for (std::size_t i = 0; i < errands.size(); ++i) {
                if ((left >> i & 1) != 0 && place.touches(errands[i].cell)) {
                    best = std::min(best, rounds[left ^ std::size_t{1} << i][index] + 1);
                }
            }
            return best;
        }));
    }
}

// Matches what the stage still holds with the errands listed at the start. If only errands 0 and 2
// are still there, left is 5; with none, it is 0 and just the way to the door counts.
float ErrandGuide::distanceLeft(const HelloWorld& stage, const Place& place) {
    std::size_t left = 0;
    for (const Errand& errand : errandsLeft(stage)) {
        for (std::size_t i = 0; i < errands.size(); ++i) {
            left |= errands[i].is(errand) ? std::size_t{1} << i : 0;
        }
    }
    return chart.lookUp(rounds[left], place);
}

std::vector<std::string> ErrandGuide::complaints() const {
    std::vector<std::string> found;
    const auto check = [&](const char* what, Cell cell) {
        if (std::ranges::none_of(chart.places(), [cell](const Place& place) { return place.touches(cell); })) {
            found.push_back(formatText("the %s at %s looks out of reach", what, nameOf(cell).c_str()));
        }
    };
    for (const Errand& errand : errands) {
        check(errandNames[static_cast<std::size_t>(errand.kind)], errand.cell);
    }
    check("door", door);
    // Goals can each be in reach and still not fit into one round. The last field is the one with
    // every errand open, and its entry 0 belongs to the start.
    if (found.empty() && rounds.back()[0] == Chart::unreachable) {
        found.emplace_back("no single round seems to take in the three stars, the key and the door");
    }
    return found.empty() ? strandings() : found;
}

std::optional<float> ErrandGuide::routeLength() const {
    const auto key = std::ranges::find(errands, Errand::Kind::Key, &Errand::kind);
    if (key == errands.end()) {
        return std::nullopt;
    }
    // Solved backwards in two legs: first the length from each place to the door, then the way to
    // the key, where a place that touches the key ends with its own length to the door added.
    const Chart::Field toDoor = chart.spread(
        [&](const Place& place, std::size_t) { return endsIf(place.touches(door)); }, Chart::Measure::Length);
    const Chart::Field byKey = chart.spread(
        [&](const Place& place, std::size_t index) { return endsIf(place.touches(key->cell)) + toDoor[index]; },
        Chart::Measure::Length);
    return byKey[0] < Chart::unreachable ? std::optional(byKey[0]) : std::nullopt;
}

std::vector<std::string> ErrandGuide::strandings() const {
    const auto key = std::ranges::find(errands, Errand::Kind::Key, &Errand::kind);
    if (key == errands.end()) {
        return {};
    }
    // Stars and the Goliath do not count here: the first field needs only the door, the second the
    // key and then the door.
    const Chart::Field& withKey = rounds[0];
    const Chart::Field& withoutKey = rounds[std::size_t{1} << (key - errands.begin())];
    const Chart::Field death =
        chart.spread([&](const Place& place, std::size_t) { return endsIf(chart.isDeadly(place)); });
    const auto keyless = chart.reachable([&](const Place& place) { return place.touches(key->cell); });

    std::set<Cell> cells;
    for (std::size_t i = 0; i < chart.places().size(); ++i) {
        const float finish = keyless[i] ? withoutKey[i] : withKey[i];
        if (chart.isAtRest(chart.places()[i]) && finish == Chart::unreachable && death[i] == Chart::unreachable) {
            cells.insert(chart.places()[i].feet);
        }
    }
    std::vector<std::string> found;
    for (const Cell cell : cells) {
        // Neighbours in a row are reported once, by the leftmost cell: 4,7 and 5,7 and 6,7 give
        // only "at 4,7".
        if (!cells.contains({cell.column - 1, cell.row}) && found.size() < mostStrandingsNamed) {
            found.push_back("at " + nameOf(cell) + " the hero can neither finish nor die");
        }
    }
    return found;
}

float BossGuide::distanceLeft(const HelloWorld& stage, const Place& place) {
    const float starCost = costPerLooseStar * static_cast<float>(starsPerStage - stage.starCount);
    if (const Droppable& boss = *stage.boss; boss.energy > 0) {
        const bool facesAway = stage.player->facingLeft != (boss.position().x < stage.player->position().x);
        return starCost + costPerBossEnergy * static_cast<float>(boss.energy) + (facesAway ? costOfFacingAway : 0) +
               distanceToAim(Cell::at(boss.position()), place);
    }
    // The nearest star counts by its distance, capped at 30, and each other missing one counts 30.
    // With two missing and the nearest 12 away, that is 30 + 12 = 42; after picking it up, at most
    // 30, so taking a star does not make a state look worse.
    float nearest = stage.starCount < starsPerStage ? costPerLooseStar : 0;
    for (const Sprite& pickup : stage.pickups) {
        if (pickup.tag() == tagOf(PickupTag::Star)) {
            nearest = std::min(nearest, distanceToStar(Cell::at(pickup.position()), place));
        }
    }
    return std::max(starCost - costPerLooseStar, 0.0f) + nearest;
}

float BossGuide::distanceToAim(Cell boss, const Place& place) {
    return distanceTo(boss, waysToAim, place, [&](const Place& from) { return hasClearShot(from, boss); });
}

float BossGuide::distanceToStar(Cell star, const Place& place) {
    return distanceTo(star, waysToStar, place, [&](const Place& from) { return from.touches(star); });
}

float BossGuide::distanceTo(Cell target, Ways& known, const Place& place,
                            const std::function<bool(const Place&)>& isThere) {
    // Only the target cell is the key, so aiming and touching need a map each: their routes to the
    // same cell end at different places.
    const auto [way, isNew] = known.try_emplace(target);
    if (isNew) {
        const bool inReach = std::ranges::any_of(chart.places(), isThere);
        way->second = chart.spread([&](const Place& from, std::size_t) {
            // With no fitting place, a route may end anywhere at a price: 3 columns and 4 rows off
            // are 5 cells, so 10.
            return inReach ? endsIf(isThere(from)) : costPerCellOutOfReach * crowFlight(from.feet, target);
        });
    }
    return chart.lookUp(way->second, place);
}

bool BossGuide::hasClearShot(const Place& from, Cell target) const {
    const auto [left, right] = std::minmax(from.feet.column, target.column);
    // Allows gaps of 3 to 9 columns, and target rows up to one off the row after the feet: feet in
    // row 4 allow rows 4 to 6.
    if (right - left < safeRangeInCells || right - left > gunRangeInCells ||
        std::abs(from.feet.row + 1 - target.row) > 1) {
        return false;
    }
    for (int column = left; column <= right; ++column) {
        if (chart.isSolid({column, from.feet.row + 1}, from.openDoors)) {
            return false;
        }
    }
    return true;
}

} // namespace quorvane::solve
