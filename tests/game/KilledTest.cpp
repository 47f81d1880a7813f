/*
 * Kills the game at a random moment of a purchase and checks that its save holds the whole
 * purchase or nothing of it. A rehearsal first makes all the purchases undisturbed, compares the
 * save after each, and takes their times. Every kill then begins with a new folder and the same
 * first save, repeats the earlier purchases, and cuts the chosen one short. The order of the list
 * matters, since each entry sets out from the screen and the balances that the one before it left.
 */
#include "game/AbuseTest.h"

#include "core/SavedKeys.h"
#include "game/DriveProcess.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

namespace quorvane {
namespace {

using Clock = std::chrono::steady_clock;
using Values = std::map<std::string, int>;

constexpr int killsInCi = 10;

struct Purchase {
    // Commands from where the previous purchase ended. Empty if the next button is already on that
    // screen.
    std::vector<std::string> wayThere;
    std::string command;
    /// What it adds to the saved values. Balances are stored negated, so a price is positive.
    Values change;
};

// clang-format off
const std::vector<Purchase> spree{
    {{"host hold", "step 300", "press btnBig"}, "host answer ok",
     {{"StarterPackPurchased", 1}, {"MSUl", 1}, {"CCnt", -15000}}},
    {{"step 30", "press mainAchievementButtonEn.png", "step 30"}, "press achievementReceiveButtonEn.png",
     {{saved::rewardTakenKey("B_H"), 1}, {"GCnt", -10}}},
    {{"step 30", "press yesButton.png", "step 30", "press yellowCloseButton.png", "step 30",
      "press mainShopButtonEn.png", "step 70"}, "press btnUnlock", {{"FGUl", 1}, {"CCnt", 4000}}},
    {{}, "press btnPower", {{"FGPow", 2}, {"CCnt", 300}}},
    {{}, "press btnRate", {{"MSRt", 2}, {"CCnt", 400}}},
    {{}, "press 2000", {{"B_Sg", 1}, {"CCnt", 2000}}},
    {{"press coinTopButton.png", "step 30"}, "press 10", {{"CCnt", -1000}, {"GCnt", 10}}},
    {{"step 30", "press yesButton.png", "step 30", "press yellowCloseButton.png", "step 30", "press gemTopButton.png",
      "step 30", "press FREE"}, "host answer ok", {{"GCnt", -110}}},
};
// clang-format on

void writeFirstSave(const std::string& folder) {
    Store first(folder);
    fill(first, Save::Rich);
    // Progress from before the spree, which no kill may lose.
    first.setInt("B_H", 50);
    first.setInt(saved::lastClearedKey(0), 4);
    first.setInt(saved::bestStarsKey(0, 4), 2);
    first.flush();
}

/// Earlier progress, and everything that the spree touches.
Values savedIn(const std::string& folder) {
    const Store file(folder);
    Values values{{saved::lastClearedKey(0), 0}, {saved::bestStarsKey(0, 4), 0}};
    for (const Purchase& purchase : spree) {
        // Only the keys matter here, and insert skips those already present. The loop below
        // replaces every value with the file's, or with 0 if it is missing.
        values.insert(purchase.change.begin(), purchase.change.end());
    }
    for (auto& [key, value] : values) {
        value = file.getInt(key, 0);
    }
    return values;
}

Values after(const Purchase& purchase, Values values) {
    for (const auto& [key, change] : purchase.change) {
        // A price of 300 takes a stored -1000 to -700, so 1000 coins become 700.
        values[key] += change;
    }
    return values;
}

void goTo(const Purchase& purchase, DriveProcess& game) {
    for (const std::string& command : purchase.wayThere) {
        game.run(command);
    }
}

/// The whole spree undisturbed; gives the time that each purchase takes on this computer.
std::vector<Clock::duration> rehearse() {
    const ScratchFolder folder;
    writeFirstSave(folder.path());
    Values expected = savedIn(folder.path());
    std::vector<Clock::duration> times;
    DriveProcess game(folder.path());
    for (const Purchase& purchase : spree) {
        goTo(purchase, game);
        const auto start = Clock::now();
        game.run(purchase.command);
        times.push_back(Clock::now() - start);
        expected = after(purchase, expected);
        // The file is read as soon as the reply is in, so a purchase must be saved before the game
        // answers.
        EXPECT_EQ(savedIn(folder.path()), expected) << purchase.command;
    }
    return times;
}

/// Gives the values from before that purchase.
Values killDuring(std::size_t number, Clock::duration delay, const std::string& folder) {
    writeFirstSave(folder);
    Values before = savedIn(folder);
    DriveProcess game(folder);
    for (std::size_t earlier = 0; earlier < number; ++earlier) {
        goTo(spree[earlier], game);
        game.run(spree[earlier].command);
        // Worked out from the list, whose sums the rehearsal has already compared with real saves.
        before = after(spree[earlier], before);
    }
    goTo(spree[number], game);
    // Unlike run(), this does not wait, so the delay passes while the purchase is under way. The
    // kill comes on return, when the process object is destroyed.
    game.send(spree[number].command);
    std::this_thread::sleep_for(delay);
    return before;
}

TEST(Killed, WhileBuyingItLosesNothingAndKeepsNoHalfPurchase) {
    const LogWatch log;
    const std::vector<Clock::duration> times = rehearse();
    // Without a good rehearsal neither the times nor the expected sums mean anything.
    ASSERT_FALSE(HasFailure());
    int whole = 0;
    int absent = 0;
    int midWrite = 0;
    for (const int seed : seeds(killsInCi)) {
        // Consecutive seeds take the purchases in turn: seeds 1 to 10 give 1 to 7, then 0, 1 and
        // 2.
        const std::size_t number = seed % spree.size();
        // Up to a fifth longer than measured, so that some kills come after the purchase: 10 ms
        // gives delays up to 12 ms.
        const auto delay = std::chrono::duration_cast<Clock::duration>(times[number] * Random(seed).between(0, 1.2f));
        const ScratchFolder folder;
        const Values before = killDuring(number, delay, folder.path());
        // Must be checked before savedIn() opens the store, since SQLite may roll back a leftover
        // journal on opening and remove it.
        midWrite += std::filesystem::exists(folder.pathOf("settings.db-journal")) ? 1 : 0;

        const Values found = savedIn(folder.path());
        ++(found == before ? absent : whole);
        if (found != before) {
            EXPECT_EQ(found, after(spree[number], before)) << spree[number].command;
        }
    }
    std::cout << formatText("measured: %d kills, %d in mid-write; the purchase whole after %d, absent after %d\n",
                            whole + absent, midWrite, whole, absent);
}

} // namespace
} // namespace quorvane
