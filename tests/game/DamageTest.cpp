// Whatever is done to a file, the game either works or logs an error, and can be played back to the title either way.

#include "game/AbuseTest.h"

#include "core/Achievements.h"
#include "core/LanguageManager.h"
#include "core/SavedKeys.h"
#include "core/TimeManager.h"
#include "engine/map/TileMap.h"
#include "engine/services/Assets.h"
#include "engine/services/Http.h"
#include "game/Mutator.h"
#include "world/StageFile.h"

#include <filesystem>

namespace quorvane {
namespace {

// Passed to seeds(), which multiplies it by QUORVANE_ABUSE, so it is the number of rounds only
// while that is unset.
constexpr int roundsInCi = 10;
constexpr int framesOnAScreen = 90;
constexpr int framesInAStage = 400;
// Saved keys and stage file names count themes from 0, while the driver counts them from 1. Hence
// the added 1 wherever a stage is started.
constexpr int themeCount = 7;

// Gathers the fixed names first, then builds those that depend on a weapon, a costume, an
// achievement or a stage with the game's own key functions, so that a changed key format needs no
// change here.
std::vector<std::string> everySavedKey() {
    using namespace saved;
    // clang-format off
    std::vector<std::string> keys{
        coins, gems, flags, lastFlagSpentTime, extraLifeItems, immortalItems, invisibleItems, doubleJumpItems,
        guidedMissileItems, doubleJumpBackup, guidedMissileBackup, invisibleItemCount, immortalItemCount,
        invisibleCount, musicVolume, soundVolume, musicOn, soundOn, notificationOn, buttonSize, lastWeapon,
        lastCostume, totalStars, killCount, convertedToUserDefault, isFirstPlaying, starterPackShown,
        starterPackPurchased, filtered, videoAdsWatchTime, adsCounter, clearCount, reviewPlease, bannedUserList,
        invitedUserList, backupComplete, isLogin, allAgreed};
    // clang-format on
    for (const WeaponKind weapon : everyCode<WeaponKind, weaponCount>()) {
        keys.insert(keys.end(), {game().getPowerKey(weapon), game().getRateKey(weapon)});
        // A weapon may have no unlock key. The null pointer must not reach the vector, because a
        // std::string cannot be made from it.
        if (const char* unlockKey = game().getWeaponKey(weapon)) {
            keys.emplace_back(unlockKey);
        }
    }
    for (const CostumeIndex costume : everyCode<CostumeIndex, costumeCount>()) {
        keys.emplace_back(game().getCostumeKey(costume));
    }
    for (const Achievement& counter : achievementTable) {
        // Each achievement has two values that can go wrong: its counter, and the mark that its
        // reward was taken.
        keys.insert(keys.end(), {counter.key, rewardTakenKey(counter.key)});
    }
    for (int theme = 0; theme < themeCount; ++theme) {
        keys.push_back(lastClearedKey(theme));
        for (int stage = 0; stage < stagesPerTheme; ++stage) {
            keys.push_back(bestStarsKey(theme, stage));
        }
    }
    return keys;
}

/// Packed layers only ever fail their checksum, so the cells are moved about unpacked and written back as CSV.
std::string withStrayCells(std::string tmx, const TileMap& map, Mutator& mutator) {
    const MapGrid& grid = map.grid();
    // Besides the map's own tiles: the empty cell, the first tile, and a number with every bit
    // set.
    std::vector<Gid> strays{0, 1, 0xFFFFFFFF};
    for (const auto& [gid, properties] : map.tileProperties()) {
        // The first argument after the position is a number of copies. A tile with properties but
        // no "Type" goes in ten times, so it is drawn ten times as often as one with a "Type".
        strays.insert(strays.end(), properties.contains("Type") ? 1 : 10, gid);
    }
    // The start of the block written last. Searching from one past it finds the next layer's
    // block, so the map's children must come in the order of the file's data blocks.
    std::size_t at = 0;
    for (const auto& child : map.children()) {
        const auto& layer = static_cast<const TileLayer&>(*child);
        // One cell in this many gets a stray: about 10 of 600 at 60, and hardly any at 100,000.
        const int cellsPerStray = mutator.oneOf(std::array{60, 300, 100'000});
        // One tile in this many is emptied, so 2 clears about half of the layer.
        const int tilesPerLoss = mutator.oneOf(std::array{2, 20, 100'000});
        std::string data = R"(<data encoding="csv">)";
        // Cells run row by row: with 50 columns, cell 120 is column 20 of row 2.
        for (int cell = 0; cell < grid.columns * grid.rows; ++cell) {
            const Gid kept = mutator.below(tilesPerLoss) ? layer.gidAt(cell % grid.columns, cell / grid.columns) : 0;
            data += std::to_string(mutator.below(cellsPerStray) ? kept : mutator.oneOf(strays)) + ',';
        }
        at = tmx.find("<data", at + 1);
        // Replaces the old opening tag and the cells, but leaves the closing tag, which the new
        // data does not bring along.
        tmx.replace(at, tmx.find("</data>", at) - at, data);
    }
    return tmx;
}

class Damage : public AbuseTest {
protected:
    // Damaged copies are written to the scratch folder, which the game gets as its extra assets.
    // The originals are only read.
    Damage() { options.extraAssets = scratch.path(); }

    // Runs one round per seed: empty folder, fresh start, the given play, then the way back to the
    // title. A logged error is only counted, since damage may well cause one.
    void inRounds(const std::function<void(Mutator&)>& play) {
        int rounds = 0;
        int reported = 0;
        for (const int seed : seeds(roundsInCi)) {
            SCOPED_TRACE(formatText("seed %d", seed));
            // Leftovers would carry one round's damage into the next. The folder itself stays,
            // because the options hold its path, and remove_all deletes a link without touching
            // what it points to.
            for (const auto& entry : std::filesystem::directory_iterator(scratch.path())) {
                std::filesystem::remove_all(entry);
            }
            startRound(seed);
            Mutator mutator(seed);
            play(mutator);
            expectAWayHome(true);
            // Leaves the loop at the first bad round, so later seeds do not bury its messages.
            ASSERT_FALSE(HasFailure());
            ++rounds;
            reported += takeError("") ? 1 : 0;
        }
        std::cout << formatText("measured: %d rounds, %d of them with an error logged\n", rounds, reported);
    }

    /// Before the launch.
    void damage(const std::string& path, Mutator& mutator) {
        // Only the file name is kept, so "res/Shop.csb" lands as "Shop.csb" directly in the
        // scratch folder.
        scratch.write(std::filesystem::path(path).filename(), mutator.text(assets().readText(path).value()));
        fill(store(), Save::Rich);
    }

    void skipLogo() {
        driver().host();
        scenes().replace(game().getTitleScene());
        step();
    }

    // The button is on the title, so whatever is open must be left first. Its picture depends on
    // the language that the seed chose.
    void visit(const std::string& button) {
        expectAWayHome(true);
        press(localizedPicture(button));
        wait(1);
        monkey(framesOnAScreen);
    }

    void visitMenus() {
        skipLogo();
        monkey(framesOnAScreen);
        for (const char* button : {"mainShopButton.png", "mainSettingButton.png", "mainAchievementButton.png"}) {
            visit(button);
        }
    }

    void playSomeStage(Mutator& mutator) {
        const int theme = 1 + mutator.below(themeCount);
        driver().startStage(theme, 1 + mutator.below(stagesPerTheme));
        monkey(framesInAStage);
    }

    void playWithDamaged(const std::vector<std::string>& paths) {
        inRounds([&](Mutator& mutator) {
            damage(mutator.oneOf(paths), mutator);
            playSomeStage(mutator);
        });
    }

    // Damages either the raw text of a stage file or only its cells, then plays it. The game is
    // hosted first, because its market and language help to choose the file.
    void playDamagedStage(Mutator& mutator, bool inItsCells) {
        driver().host();
        const int theme = mutator.below(themeCount);
        const int stage = mutator.below(stagesPerTheme);
        const std::string file = stageFileName(theme, stage, game().marketId, deviceLanguage());
        const std::string tmx = assets().readText(file).value();
        // The copy lies apart from the original, so a link gives it the same "tiles" folder as a
        // neighbour.
        const std::filesystem::path tiles = std::filesystem::path(*assets().locate(file)).replace_filename("tiles");
        std::filesystem::create_directory_symlink(tiles, scratch.pathOf("tiles"));
        // Both the text and the parsed map are read before the copy is written, so they still come
        // from the undamaged file.
        scratch.write(file, inItsCells ? withStrayCells(tmx, *TileMap::load(file), mutator) : mutator.text(tmx));
        try {
            driver().startStage(theme + 1, stage + 1);
            monkey(framesInAStage);
        } catch (const DriveError&) {
            EXPECT_GT(logged(file + ": "), 0) << "the error names the file";
            skipLogo();
        }
    }
};

TEST_F(Damage, ToAStagesText) {
    inRounds([this](Mutator& mutator) { playDamagedStage(mutator, false); });
}

TEST_F(Damage, ToAStagesCells) {
    inRounds([this](Mutator& mutator) { playDamagedStage(mutator, true); });
}

TEST_F(Damage, ToALayout) {
    inRounds([this](Mutator& mutator) {
        // Shop and StartPack are listed twice, so each is drawn in a third of the rounds, and
        // Setting and Title in a sixth each.
        const std::array layouts{"Shop", "Shop", "StartPack", "StartPack", "Setting", "Title"};
        damage(formatText("res/%s.csb", mutator.oneOf(layouts)), mutator);
        visitMenus();
    });
}

TEST_F(Damage, ToASheet) {
    playWithDamaged({"res/vantle.plist", "res/QuorvaneSecond.plist", "res/cityBackground.plist"});
}

TEST_F(Damage, ToTheAnimationList) {
    playWithDamaged({"res/animations.plist"});
}

TEST_F(Damage, ToABitmapFont) {
    playWithDamaged({"fonts/Quorvanic.fnt", "fonts/DemageNumber.fnt"});
}

TEST_F(Damage, ToTheSaveFile) {
    inRounds([this](Mutator& mutator) {
        Store written(scratch.path());
        fill(written, Save::Finished);
        // The values must be in the file before its bytes are read and damaged.
        written.flush();
        scratch.write("settings.db", mutator.bytes(readFile(scratch.pathOf("settings.db"))));
        keepSave();
        options.dataFolder.clear();

        playSomeStage(mutator);
        game().addGem(1);
        // A second store reads the file itself, which shows that the gem reached the disk.
        // Balances are stored negated, hence the minus.
        EXPECT_EQ(Store(scratch.path()).getInt(saved::gems, 0), -game().getGem()) << "the game saves again";
    });
}

TEST_F(Damage, ToTheSavedValues) {
    using Int = std::numeric_limits<int>;
    // clang-format off
    const std::vector<Store::Value> wildValues{
        Int::min(), -Int::max(), Int::max(), Int::max() - 1, -1, 0, 1, 9, 100, std::int64_t{1} << 62,
        0.5, -1e300, 3e38, HUGE_VAL, std::nan(""), "", "%s%n", "\xff/\xfe/", std::string(5000, '9')};
    // clang-format on
    const std::vector<std::string> keys = everySavedKey();
    inRounds([&](Mutator& mutator) {
        fill(store(), Save::Finished);
        // With 1 every key is damaged, with 4 about a quarter of them.
        const int keysPerDamage = 1 + mutator.below(4);
        for (const std::string& key : keys) {
            if (mutator.below(keysPerDamage) == 0) {
                store().set(key, mutator.oneOf(wildValues));
            }
        }
        visitMenus();
        expectAWayHome(true);
        playSomeStage(mutator);
        // Stricter than the damaged files: the store is intact here, so odd values must be taken
        // without any error.
        EXPECT_FALSE(takeError(""));
    });
}

TEST_F(Damage, ToTheTimeReply) {
    constexpr int repliesPerRound = 10;
    const auto play = [this](Mutator& mutator) {
        skipLogo();
        for (int replies = 0; replies < repliesPerRound; ++replies) {
            const std::string body = mutator.text(R"({"dateString": "2015-05-31T23:59:30+01:00", "zone": [1]})");
            runtime().http().setLocalServer([body](const HttpRequest&) { return body; });
            // Counted before the request, so that an earlier reply's complaint cannot pass for one
            // about this reply.
            const int complaints = logged("json parsing error");
            TimeManager::getInstance().getHttpTime();
            wait(1.1f);
            EXPECT_TRUE(TimeManager::getInstance().webTimeValid || logged("json parsing error") > complaints) << body;
            press("freeFlag.png");
            runtime().buildDrawList();
        }
    };
    inRounds(play);
}

} // namespace
} // namespace quorvane
