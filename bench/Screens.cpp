// What it costs to open a screen whose pictures are loaded: building it, and its first draw list with the text.

#include "Budget.h"

#include "core/GameManager.h"
#include "frontend/AchievementManager.h"
#include "frontend/Ending.h"
#include "frontend/EndingCredit.h"
#include "frontend/MainSettingLayer.h"
#include "frontend/Opening.h"
#include "frontend/StageSelectScene.h"
#include "frontend/ThemeSelectScene.h"
#include "frontend/TitleScene.h"
#include "shop/GemShopLayer.h"
#include "shop/GoldShopLayer.h"
#include "shop/ShopLayer.h"
#include "ui/popups/GameContinueLayer.h"
#include "ui/popups/GameOverLayer.h"
#include "ui/popups/PauseLayer.h"
#include "ui/popups/StageClearLayer.h"

namespace quorvane::bench {
namespace {

constexpr double budgetMs = 16;
constexpr int tries = 3;

using Builder = std::function<std::shared_ptr<Node>()>;

class Slowest {
public:
    // Of three tries the fastest counts, which drops a try that was slowed by loading or by other
    // work on the machine. Among the screens, the slowest of these best times is kept.
    void time(const std::string& name, const Builder& build) {
        double best = std::numeric_limits<double>::infinity();
        for (int attempt = 0; attempt < tries; ++attempt) {
            // The list and the screen are declared outside the timed work, so setting up the one
            // and destroying the other cost nothing in the figure. Each try builds its screen
            // afresh.
            DrawList list;
            list.reset(windowSize(), 1);
            std::shared_ptr<Node> screen;
            best = std::min(best, millisecondsOf([&] { (screen = build())->drawTree(list, {}); }));
        }
        // Pairs compare by time first and by name only on a tie: 4.0 for "2-1" beats 3.5 for
        // "5-9". The name travels with its time into the report.
        slowest = std::max(slowest, std::pair(best, name));
    }

    void reportAs(const std::string& what) const {
        report(what + " (" + slowest.second + ")", slowest.first, budgetMs, "ms");
    }

private:
    std::pair<double, std::string> slowest;
};

void stageScenes(benchmark::State& state) {
    Driver driver(quietOptions());
    driver.host();
    Slowest slowest;
    for ([[maybe_unused]] auto iteration : state) {
        for (int theme = 0; theme < game().themeCount; ++theme) {
            // Set before any scene is built, because getStageScene() is given only the stage. Both
            // numbers start at 0 here and at 1 in the label, so theme 0 and stage 0 are shown as
            // "1-1".
            game().currentTheme = theme;
            for (int stage = 0; stage < stagesPerTheme; ++stage) {
                slowest.time(formatText("%d-%d", theme + 1, stage + 1),
                             [stage] { return game().getStageScene(stage); });
            }
        }
    }
    slowest.reportAs("building a stage scene, slowest");
}

void screens(benchmark::State& state) {
    const std::pair<const char*, Builder> all[] = {
        {"title", TitleScene::create},
        {"theme list", ThemeSelectScene::create},
        {"stage list", [] { return StageSelectScene::scene(0); }},
        {"settings", MainSettingLayer::create},
        {"achievements", AchievementManager::create},
        {"shop", ShopLayer::create},
        {"coin shop", GoldShopLayer::create},
        {"gem store", GemShopLayer::create},
        {"opening", Opening::create},
        {"ending", Ending::create},
        {"credits", EndingCredit::create},
        {"pause", PauseLayer::create},
        {"continue", GameContinueLayer::create},
        {"game over", GameOverLayer::create},
        {"stage clear", StageClearLayer::create},
    };
    Driver driver(quietOptions());
    // The list includes popups that belong to a stage in play, such as pause and stage clear, so a
    // stage is started before anything is built.
    driver.startStage(1, 1);
    Slowest slowest;
    for ([[maybe_unused]] auto iteration : state) {
        for (const auto& [name, build] : all) {
            slowest.time(name, build);
        }
    }
    slowest.reportAs("opening a screen, slowest");
}

// One iteration is enough, since time() repeats each build itself.
BENCHMARK(stageScenes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(screens)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorvane::bench
