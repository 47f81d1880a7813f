#include "world/HelloWorld.h"
#include "world/MarkerSpawner.h"

#include <charconv>
#include <cstdint>

namespace quorvane {
namespace {

/// Nothing when it is absent, no number, or beyond any map.
std::optional<int> cellProperty(const Properties& object, std::string_view key) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return std::nullopt;
    }
    const std::string& text = found->second;
    std::int16_t number = 0;
    const bool read = std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc{};
    return read ? std::optional<int>(number) : std::nullopt;
}

bool startsOpen(const Properties& object) {
    const auto found = object.find("Open");
    return found != object.end() && (found->second == "true" || found->second == "1");
}

} // namespace

/// The marker is the switch. The door's place is given by the map object of the same name.
void MarkerSpawner::spawnSwitchDoor(const Marker& marker, DoorKind kind) {
    const Properties* object = world.tileMap->object("Object", marker.value);
    if (!object) {
        return;
    }
    const auto column = cellProperty(*object, "x");
    const auto row = cellProperty(*object, "y");
    if (!column || !row) {
        return;
    }
    const MarkerCell first = cellAt({*column, *row});
    TriggerDoorInfo door = TriggerDoorInfo::create(kind, *world.doorBatch, first.topLeft(), startsOpen(*object));
    door.coverCellsFrom(first.coord);
    if (!door.isOpen) {
        door.writeTiles(*world.stageTiles);
    }
    door.trigger->setPosition(marker.middle());
    door.switchTalk->setPosition(marker.middle() + Vec2{0, 16});
    world.triggerDoors.push_back(std::move(door));
}

} // namespace quorvane
