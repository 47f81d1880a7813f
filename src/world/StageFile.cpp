#include "world/StageFile.h"

#include "core/Prelude.h"

namespace quorvane {
namespace {

constexpr int tutorialStages = 3;

std::string tutorialSuffix(bool firstStage, MarketId market, Language language) {
    switch (market) {
    case MarketId::Daduzi: return firstStage ? "_Daduzi" : "_Cn";
    case MarketId::NoPurchases: return language == Language::Portuguese ? "_Pr" : "";
    case MarketId::Ouya: return firstStage ? "_Ouya" : "_En";
    case MarketId::AndroidTv: return firstStage ? "_ATV" : "_En";
    default: break;
    }
    const std::string suffix = language == Language::Korean ? "" : "_En";
    return firstStage && market == MarketId::MacAppStore ? suffix + "_Pc" : suffix;
}

} // namespace

std::string stageFileName(int theme, int stage, MarketId market, Language language) {
    const bool teaches = theme == 0 && stage < tutorialStages;
    const std::string suffix = teaches ? tutorialSuffix(stage == 0, market, language) : "";
    return formatText("VNStage%d_%d%s.tmx", theme + 1, stage + 1, suffix.c_str());
}

std::shared_ptr<TileMap> loadStageFile(const std::string& file) {
    logInfo("%s", file.c_str());
    auto map = TileMap::load(file);
    for (const std::string_view layer : {stageLayerName, unitLayerName}) {
        if (map && !map->layer(layer)) {
            logError("cannot play %s: it has no layer \"%s\"", file.c_str(), std::string(layer).c_str());
            return nullptr;
        }
    }
    return map;
}

} // namespace quorvane
