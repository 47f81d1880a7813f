#pragma once

#include "world/TileInfo.h"

namespace quorvane {

/// Three cells downwards, three to the right, or three by three.
enum class DoorKind { Column = 0, Row = 1, Square = 2 };

/// A door worked by a switch elsewhere in the stage. Its sprites belong to the batch it was built in.
class TriggerDoorInfo {
public:
    /// The solid "Stage" tile that fills a closed door.
    static constexpr Gid closedGid = 8;

    /// `position` is the door's top-left corner.
    static TriggerDoorInfo create(DoorKind kind, Node& batch, Vec2 position, bool open);

    /// These two only change the pictures and `isOpen`; follow them with `writeTiles`.
    void openDoor();
    void closeDoor();
    /// Makes the door's cells solid or empty, as it stands now.
    void writeTiles(TileLayer& stageTiles) const;
    void coverCellsFrom(TileCoord topLeft);

    bool isOpen = false;
    /// The switch has fired, and waits until the hero touches no switch.
    bool switchLatched = false;
    std::vector<TileCoord> tiles;
    /// The switch.
    Sprite* trigger = nullptr;
    /// The same emblem beside the door and above its switch.
    Sprite* doorTalk = nullptr;
    Sprite* switchTalk = nullptr;
    DoorKind kind = DoorKind::Column;

private:
    void addBlocks(Node& batch, Vec2 position);
    void slide(Vec2 offset, float easeRate, const Action& fade);

    /// Two for each cell, which part in opposite directions.
    std::vector<Sprite*> blocks;
};

} // namespace quorvane
