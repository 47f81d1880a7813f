/*
 * Chooses a stage's map file and loads it. Only the first three stages of theme 0 vary by market
 * and language; the rest use the plain numbered name. loadStageFile then turns away a map that
 * lacks the stage or unit layer.
 */
#include "world/StageFile.h"

#include "core/Prelude.h"

namespace quorvane {
namespace {

constexpr int tutorialStages = 3;

std::string tutorialName(int theme, int stage, MarketId market, Language language) {
    const std::string base = formatText("VNStage%d_%d", theme + 1, stage + 1);
    const bool firstStage = stage == 0;
    switch (market) {
    case MarketId::Daduzi: return formatText(firstStage ? "%s_Daduzi" : "%s_Cn", base.c_str());
    case MarketId::NoPurchases: return language == Language::Portuguese ? formatText("%s_Pr", base.c_str()) : base;
    case MarketId::Ouya: return formatText(firstStage ? "%s_Ouya" : "%s_En", base.c_str());
    case MarketId::AndroidTv: return formatText(firstStage ? "%s_ATV" : "%s_En", base.c_str());
    default: break;
    }
    // For example, the first stage in English on MacAppStore gives VNStage1_1_En and then
    // VNStage1_1_En_Pc; the second stage stays VNStage1_2_En.
    const std::string name = language == Language::Korean ? base : formatText("VNStage%d_%d_En", theme + 1, stage + 1);
    return firstStage && market == MarketId::MacAppStore ? formatText("%s_Pc", name.c_str()) : name;
}

} // namespace

std::string stageFileName(int theme, int stage, MarketId market, Language language) {
    const std::string name = theme == 0 && stage < tutorialStages ? tutorialName(theme, stage, market, language)
                                                                  : formatText("VNStage%d_%d", theme + 1, stage + 1);
    return formatText("%s.tmx", name.c_str());
}

std::shared_ptr<TileMap> loadStageFile(const std::string& file) {
    logInfo("%s", file.c_str());
    auto map = TileMap::load(file);
    for (const std::string_view layer : {stageLayerName, unitLayerName}) {
        // A map that is already null skips the check and is returned as null. The fore layer is
        // not demanded here, so its users must test for it.
        if (map && !map->layer(layer)) {
            logError("cannot play %s: it has no layer \"%s\"", file.c_str(), std::string(layer).c_str());
            return nullptr;
        }
    }
    return map;
}

} // namespace quorvane
