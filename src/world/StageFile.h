#pragma once

#include "core/LanguageManager.h"
#include "core/Market.h"
#include "engine/map/TileMap.h"

namespace quorvane {

inline constexpr std::string_view stageLayerName = "Stage";
inline constexpr std::string_view unitLayerName = "Unit";
inline constexpr std::string_view foreLayerName = "Fore";

/// Themes and stages count from 0. The first three stages teach the controls, so they come in a variant for each
/// language and kind of device.
std::string stageFileName(int theme, int stage, MarketId market, Language language);

/// Logs an error with the file and the reason, and gives null, unless the map can be played.
std::shared_ptr<engine::TileMap> loadStageFile(const std::string& file);

} // namespace quorvane
