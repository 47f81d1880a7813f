#pragma once

#include "core/Codes.h"
#include "core/SavedKeys.h"
#include "core/TextId.h"
#include "engine/scene/Node.h"

#include <array>

namespace quorvane {

/// By ItemPack.
inline constexpr std::array packSizes{5, 15, 35};

struct ItemInfo {
    ItemKind kind;
    const char* pictureStem;
    TextId description;
    /// Of its button, counted from the middle one.
    int place;
    /// By ItemPack.
    std::array<int, packSizes.size()> prices;
    /// Counts all that were ever bought; a broken counter is reset to it.
    const char* backupKey = nullptr;

    constexpr bool costsGems() const { return kind != ItemKind::ExtraLife; }
};

/// By ItemKind.
inline constexpr std::array<ItemInfo, itemKindCount> itemTable{{
    {ItemKind::ExtraLife, "heartPlus", TextId::ItemExtraLife, -2, {300, 900, 1800}},
    {ItemKind::Immortal, "immortal", TextId::ItemImmortal, 0, {12, 36, 72}},
    {ItemKind::Invisible, "invisible", TextId::ItemInvisible, -1, {12, 36, 72}},
    {ItemKind::DoubleJump, "doubleJump", TextId::ItemDoubleJump, 2, {25, 75, 150}, saved::doubleJumpBackup},
    {ItemKind::GuidedMissile, "guidedMissile", TextId::ItemGuidedMissile, 1, {25, 75, 150}, saved::guidedMissileBackup},
}};

constexpr std::size_t indexOf(ItemKind item) {
    return static_cast<std::size_t>(item);
}

/// Null for a tag that is no ItemKind.
inline const ItemInfo* itemTagged(const engine::Node& node) {
    const auto index = static_cast<std::size_t>(node.tag());
    return index < itemTable.size() ? &itemTable[index] : nullptr;
}

} // namespace quorvane
