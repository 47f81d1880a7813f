/*
 * Builds a door from pairs of half-cell blocks and slides and fades them apart or together.
 * `DoorKind` picks the shape, which sets the cells, the direction of parting and the emblem.
 * Opening and closing set `isOpen`, which `writeTiles` turns into solid or empty tiles for the
 * cells that `coverCellsFrom` has listed, so that list must be filled first.
 */
#include "world/TriggerDoorInfo.h"

namespace quorvane {
namespace {

constexpr float cellSize = 16; // points
constexpr float slideSeconds = 0.3f;
constexpr float openingEase = 2.5f;
constexpr std::string_view openSwitch = "birdTriggerOpen.png";
constexpr std::string_view closedSwitch = "birdTriggerClose.png";

struct DoorShape {
    int columns;
    int rows;
    /// Where the first block of each cell slides when the door opens. The second goes the other way.
    Vec2 parting;
    float closingEase;
    std::string_view emblem;
};

// In the order of `DoorKind`, whose value is the index here.
constexpr std::array<DoorShape, 3> shapes{{
    {1, 3, {-10, 0}, 5, "doorTalk1.png"},
    {3, 1, {0, -10}, 5, "doorTalk2.png"},
    {3, 3, {-10, 10}, 2.5f, "doorTalk3.png"},
}};

const DoorShape& shapeOf(DoorKind kind) {
    return shapes[static_cast<std::size_t>(kind)];
}

} // namespace

TriggerDoorInfo TriggerDoorInfo::create(DoorKind kind, Node& batch, Vec2 position, bool open) {
    TriggerDoorInfo door;
    door.kind = kind;
    door.addBlocks(batch, position);
    door.trigger = batch.addChild(Sprite::fromFrame(closedSwitch));
    door.doorTalk = batch.addChildAt(Sprite::fromFrame(shapeOf(kind).emblem), position + Vec2{-5, 2});
    door.switchTalk = batch.addChildAt(Sprite::fromFrame(shapeOf(kind).emblem), position + Vec2{-20, 2});
    // The blocks are built shut, so an open door also runs the opening slide.
    if (open) {
        door.openDoor();
    }
    return door;
}

void TriggerDoorInfo::addBlocks(Node& batch, Vec2 position) {
    constexpr Vec2 upperHalf{8, -4};
    constexpr Vec2 lowerHalf{8, -12};
    for (int row = 0; row < shapeOf(kind).rows; ++row) {
        for (int column = 0; column < shapeOf(kind).columns; ++column) {
            // Rows go down while y grows upwards: column 1 of row 2 starts 16 points to the right
            // and 32 below.
            const Vec2 corner = position + Vec2{static_cast<float>(column), static_cast<float>(-row)} * cellSize;
            const auto add = [&](std::string_view frame, Vec2 half) {
                blocks.push_back(batch.addChildAt(Sprite::fromFrame(frame), corner + half));
            };
            // The order within a pair matters, as `slide` sends even blocks by `offset` and odd
            // ones the other way: a column's upper half goes left, a row's lower half goes down.
            if (kind == DoorKind::Column) {
                add("birdDoor1.png", upperHalf);
                add("birdDoor2.png", lowerHalf);
            } else {
                const bool swapped = column % 2 == 1; // The halves form a checkerboard.
                add(swapped ? "birdDoor3.png" : "birdDoor4.png", lowerHalf);
                add(swapped ? "birdDoor4.png" : "birdDoor3.png", upperHalf);
            }
        }
    }
}

void TriggerDoorInfo::coverCellsFrom(TileCoord topLeft) {
    for (int column = 0; column < shapeOf(kind).columns; ++column) {
        for (int row = 0; row < shapeOf(kind).rows; ++row) {
            tiles.push_back({topLeft.x + column, topLeft.y + row});
        }
    }
}

void TriggerDoorInfo::openDoor() {
    slide(shapeOf(kind).parting, openingEase, fadeOut(slideSeconds));
    trigger->showFrame(openSwitch);
    isOpen = true;
}

void TriggerDoorInfo::closeDoor() {
    // Moves are relative, so closing only undoes an earlier opening. Two openings in a row would
    // leave a column's blocks 20 points off.
    slide(-shapeOf(kind).parting, shapeOf(kind).closingEase, fadeIn(slideSeconds));
    trigger->showFrame(closedSwitch);
    isOpen = false;
}

void TriggerDoorInfo::writeTiles(TileLayer& stageTiles) const {
    for (const TileCoord cell : tiles) {
        stageTiles.setGid(cell.x, cell.y, isOpen ? 0 : closedGid);
    }
}

void TriggerDoorInfo::slide(Vec2 offset, float easeRate, const Action& fade) {
    const auto move = [&](Sprite& sprite, Vec2 way) {
        sprite.run(easeOut(moveBy(slideSeconds, way), easeRate));
        sprite.run(fade);
    };
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        move(*blocks[i], i % 2 == 0 ? offset : -offset);
    }
    // The door's emblem travels with the first blocks; the one at the switch stays.
    move(*doorTalk, offset);
}

} // namespace quorvane
