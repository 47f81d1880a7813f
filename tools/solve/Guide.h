#pragma once

#include "solve/Chart.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace quorvane::solve {

/// Tells the search which states look promising.
class Guide {
public:
    virtual ~Guide() = default;

    static std::unique_ptr<Guide> forStage(const HelloWorld& stage, const Chart& chart);

    /// What is left to do, in cells of running, if the hero were at `place`.
    virtual float distanceLeft(const HelloWorld& stage, const Place& place) = 0;
    /// What is wrong with the stage, as far as the chart shows.
    virtual std::vector<std::string> complaints() const { return {}; }
    /// The shortest way from the start by the key to the door, in cells, where there is one.
    virtual std::optional<float> routeLength() const { return std::nullopt; }
};

/// The shortest round of the stars, the key and the Goliath that ends at the door.
class ErrandGuide : public Guide {
public:
    ErrandGuide(const HelloWorld& stage, const Chart& chart);

    float distanceLeft(const HelloWorld& stage, const Place& place) override;
    std::vector<std::string> complaints() const override;
    std::optional<float> routeLength() const override;

private:
    struct Errand {
        enum class Kind { Star, Key, Goliath };

        Cell cell;
        Kind kind;

        /// A parked Goliath has yet to settle when the stage starts, so its row tells nothing.
        bool is(const Errand& other) const {
            return kind == other.kind &&
                   (kind == Kind::Goliath ? cell.column == other.cell.column : cell == other.cell);
        }
    };

    static std::vector<Errand> errandsLeft(const HelloWorld& stage);
    void planRounds();
    std::vector<std::string> strandings() const;

    const Chart& chart;
    std::vector<Errand> errands;
    Cell door;
    /// By the set of errands left, a bit for each.
    std::vector<Chart::Field> rounds;
};

/// Wear the boss down from where the gun reaches it, then gather the stars that it drops.
class BossGuide : public Guide {
public:
    explicit BossGuide(const Chart& chart) : chart(chart) {}

    float distanceLeft(const HelloWorld& stage, const Place& place) override;

private:
    using Ways = std::map<Cell, Chart::Field>;

    float distanceToAim(Cell boss, const Place& place);
    float distanceToStar(Cell star, const Place& place);
    /// For a target in mid-air that no place reaches, the way to be near it.
    float distanceTo(Cell target, Ways& known, const Place& place, const std::function<bool(const Place&)>& isThere);
    bool hasClearShot(const Place& from, Cell target) const;

    const Chart& chart;
    Ways waysToAim;
    Ways waysToStar;
};

} // namespace quorvane::solve
