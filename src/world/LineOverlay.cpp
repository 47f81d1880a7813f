/*
 * Builds a fresh list of lines on each call of drawStat and hands it to the draw list when the
 * node is drawn. Threads come first, then the energy of blinking enemies, then the hero's time
 * bars, and the lines are passed on in that order.
 */
#include "world/LineOverlay.h"

#include "world/HelloWorld.h"

namespace quorvane {
namespace {

constexpr float threadWidth = 3; // screen points
constexpr float barWidth = 12;
constexpr int barLength = 16; // map points

constexpr Color energyLeft{245, 230, 51};
constexpr Color energyLost{189, 5, 3};
constexpr Color invisibleTimeLeft{51, 179, 252, 179};
constexpr Color immortalTimeLeft{252, 179, 51, 179};
constexpr Color timeSpent{51, 51, 51, 179};

/// The first `filled` points show `full`, the rest `spent`.
void addBar(LineOverlay& overlay, Vec2 middle, float filled, Color full, Color spent) {
    const Vec2 half{barLength / 2.0f, 0};
    overlay.add({middle - half, middle + half, barWidth, full});
    // Laid over the full colour, so it has to be added second: with 4 filled, it covers the last
    // 12 of 16.
    overlay.add({middle - half + Vec2{filled, 0}, middle + half, barWidth, spent});
}

void addEnergyBar(LineOverlay& overlay, const Droppable& enemy) {
    const Rect box = enemy.boundingBox();
    // Whole points only: 1 of 20 gives 0, and the bar shows as all spent. maxEnergy must not be 0.
    const int filled = enemy.energy * barLength / enemy.maxEnergy;
    addBar(overlay, {box.centre().x, box.top() + 10}, static_cast<float>(filled), energyLeft, energyLost);
}

void addTimeBar(LineOverlay& overlay, const Droppable& hero, float drop, float left, float whole, Color color) {
    const Rect box = hero.boundingBox();
    addBar(overlay, {box.centre().x, box.y - drop}, left * barLength / whole, color, timeSpent);
}

} // namespace

void LineOverlay::draw(DrawList& list, const Transform& toView, Color /*tint*/) const {
    for (const Line& line : lines) {
        list.line(toView, line.from, line.to, line.width, line.color);
    }
}

void HelloWorld::drawStat() {
    lineOverlay->clear();
    for (const Droppable& spider : spiders) {
        constexpr Vec2 spinneret{1, 4};
        lineOverlay->add({spider.position() + spinneret, spider.threadAnchor + spinneret, threadWidth, black});
    }
    for (const Droppable& enemy : enemies) {
        if (enemy.blinkTime > 0 && enemy.tag() != shotProofTag) {
            addEnergyBar(*lineOverlay, enemy);
        }
    }
    if (invisibleOn) {
        addTimeBar(*lineOverlay, *player, 3, invisibleLeft, invisibleTime, invisibleTimeLeft);
    }
    // Sits 3 points lower than the other time bar, as both may run at once.
    if (immortalOn) {
        addTimeBar(*lineOverlay, *player, 6, immortalLeft, immortalTime, immortalTimeLeft);
    }
}

} // namespace quorvane
