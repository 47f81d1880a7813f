#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <unordered_map>
#include <vector>

namespace quorvane {
class HelloWorld;
}

namespace quorvane::solve {

/// How many cells a jump lifts the hero.
inline constexpr int jumpRise = 3;

/// Counted from the bottom left, as in a stage's source.
struct Cell {
    int column = 0;
    int row = 0;

    static Cell at(engine::Vec2 point);
    bool operator==(const Cell&) const = default;
    bool operator<(Cell other) const { return column != other.column ? column < other.column : row < other.row; }
};

/// Roughly where the hero is and what he can still do before he lands.
struct Place {
    Cell feet;
    /// A bit for each switch door that is open.
    int openDoors = 0;
    bool flying = false;
    /// Cells that he can still rise, and half cells that he can still move sideways.
    int rise = 0;
    int drift = 0;

    bool touches(Cell cell) const { return cell == feet || cell == Cell{feet.column, feet.row + 1}; }
};

/// A coarse map of the ways through a stage, cell by cell. It only steers the search: the game itself decides what
/// really happens.
class Chart {
public:
    /// For each place of the chart, the cost of what is left to do, in cells of running.
    using Field = std::vector<float>;
    static constexpr float unreachable = std::numeric_limits<float>::infinity();

    /// Effort counts water and hazards dearer than their length.
    enum class Measure { Effort, Length };

    /// Of a stage that has not yet run.
    explicit Chart(const HelloWorld& stage);

    /// `costAt` gives the cost of ending at a place, by its index; `unreachable` where nothing ends.
    Field spread(const std::function<float(const Place&, std::size_t)>& costAt,
                 Measure measure = Measure::Effort) const;
    float lookUp(const Field& field, const Place& place) const;
    Place placeOfHero(const HelloWorld& stage) const;

    /// Which places can be reached from the start without passing one that `blocks`.
    std::vector<bool> reachable(const std::function<bool(const Place&)>& blocks) const;
    const std::vector<Place>& places() const { return allPlaces; }
    bool isStanding(const Place& place) const;
    /// Standing, and not just passing a floor on the way up from a spring.
    bool isAtRest(const Place& place) const;
    bool isDeadly(const Place& place) const;
    bool isSolid(Cell cell, int openDoors) const;
    bool isPlank(Cell cell) const { return groundAt(cell).plank; }

private:
    struct Ground {
        bool solid = false;
        bool plank = false;
        bool water = false;
        bool hazard = false;
        /// A moving platform passes just below.
        bool cloud = false;
        bool spring = false;
        bool board = false;
        /// The bit of the door that fills the cell, and of the one whose switch is here.
        int door = 0;
        int doorSwitch = 0;
        /// The bits of the doors through which a standing gun sweeps the cell while they are open.
        int gunPorts = 0;
    };

    struct Way {
        std::size_t from;
        float length;
        float effort;
    };

    void readTiles(const HelloWorld& stage);
    void readFittings(const HelloWorld& stage);
    void readDangers(const HelloWorld& stage);
    void markRail(engine::Vec2 from, engine::Vec2 to);
    void markLineOfFire(Cell gun, int direction);
    void explore(const Place& start);
    void forEachMove(const Place& from, const std::function<void(const Place&, float)>& visit) const;
    Place refreshed(Place place) const;
    bool hurts(const Place& place) const;
    bool fits(const Place& place) const;
    int riseLeft(Cell feet, float feetHeight, float upwardSpeed) const;
    const Ground& groundAt(Cell cell) const;
    Ground& mark(Cell cell);

    int columns;
    int rows;
    std::vector<Ground> cells;
    std::vector<Cell> springs;
    std::vector<Place> allPlaces;
    std::vector<std::vector<Way>> waysInto;
    /// The places that differ only in rise and drift.
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> placesBySpot;
};

} // namespace quorvane::solve
