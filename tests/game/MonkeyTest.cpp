/*
 * Lets the monkey loose from different saves and starting points, and checks that the game finds
 * its way home after each bout. Every outing is a test of its own that plays one round per seed
 * and gathers the screens and notices seen over all its rounds. If something it must see is still
 * missing after the usual seeds, it goes on with further ones up to a limit. Starts deep inside a
 * stage are reached by replaying recorded runs.
 */
#include "game/AbuseTest.h"

#include "support/RecordedRun.h"

#include <gmock/gmock.h>

namespace quorvane {
namespace {

using enum Screen;

// Shared out among the bouts of a round. The ways home come on top.
constexpr int framesPerRound = 3000;
/// After each bout, the game must find its way home.
constexpr int longestBout = 2500;
/// An outing goes on past its usual rounds while there is a screen that it has yet to see.
constexpr int mostExtraRounds = 30;

enum class Start {
    Launch,
    /// Of any stage, with any weapon and costume.
    StageStart,
    /// Anywhere in a boss's recorded run.
    BossFight,
    /// At the end of any stage's recorded run, or shortly before.
    Door,
    // The full recorded run of the last theme's tenth stage.
    LastDoor,
};

struct Outing {
    const char* name;
    Save save;
    Start start;
    // Needed once in the whole outing, not in every round.
    std::vector<Screen> mustSee;
    /// A part of the words of a notice that it must see.
    std::string mustRead;
};

void PrintTo(const Outing& outing, std::ostream* out) {
    *out << outing.name;
}

// Between them they name every screen.
const std::vector<Outing> outings{
    {"Fresh", Save::Fresh, Start::Launch, {Logo, Title, QuitBox, Settings, ThemeList, StageList, Notice, Opening}, ""},
    // The refusal at a land's tenth stage names HELL in each of its wordings.
    {"Halfway", Save::Halfway, Start::Launch, {StageList, Notice}, "HELL"},
    {"Rich", Save::Rich, Start::Launch, {StarterOffer, Shop, CoinShop, GemStore}, ""},
    {"Finished", Save::Finished, Start::Launch, {Achievements, RewardBox}, ""},
    {"AnyStage", Save::Finished, Start::StageStart, {Stage, Pause, Continue, GameOver}, ""},
    {"BossFight", Save::Rich, Start::BossFight, {BossStage}, ""},
    {"Door", Save::Finished, Start::Door, {StageClear, ReviewBox}, ""},
    {"LastDoor", Save::Finished, Start::LastDoor, {Ending, Credits, SecondTitle}, ""},
};

class Monkeys : public AbuseTest, public testing::WithParamInterface<Outing> {
protected:
    void playRound(int seed) {
        SCOPED_TRACE(formatText("seed %d", seed));
        startRound(seed);
        // The save must be in the store before begin() launches the game.
        fill(store(), GetParam().save);
        Random random(seed);
        begin(random);
        // Comes after begin(), because a replay sets the seed of its recording. From here on the
        // round's own seed rules.
        seedRandom(seed);
        for (int left = framesPerRound; left > 0 && !HasFatalFailure();) {
            // The last bout is cut to fit: after one of 1800 frames, at most 1200 are left.
            const int frames = std::min(left, 1 + random.below(longestBout));
            left -= frames;
            monkey(frames);
            // Half of the ways home use the back key, the other half the buttons.
            expectAWayHome(random.below(2) == 0);
        }
    }

    bool hasSeenAll() const {
        return std::ranges::all_of(GetParam().mustSee, [this](Screen screen) { return reached.contains(screen); }) &&
               hasRead();
    }

    bool hasRead() const {
        const std::string& part = GetParam().mustRead;
        return part.empty() || std::ranges::any_of(notices, [&part](const std::string& words) {
                   return words.find(part) != std::string::npos;
               });
    }

private:
    void begin(Random& random) {
        // Theme and stage, both counted from 1 as the driver does.
        constexpr std::array<std::pair<int, int>, 4> bosses{{{2, 9}, {4, 9}, {6, 9}, {7, 10}}};
        const auto [bossTheme, bossStage] = bosses.at(random.below(bosses.size()));
        const int theme = 1 + random.below(7);
        const int stage = 1 + random.below(stagesPerTheme);
        switch (GetParam().start) {
        case Start::Launch: driver().host(); break;
        case Start::StageStart:
            dressUp(random);
            driver().startStage(theme, stage);
            break;
        case Start::BossFight: replay(bossTheme, bossStage, random.between(0, 1)); break;
        // Shares above 1 are cut to 1, so about half of the rounds replay the run to its end and
        // the others stop within its last twentieth.
        case Start::Door: replay(theme, stage, std::min(random.between(0.95f, 1.05f), 1.0f)); break;
        case Start::LastDoor: replay(7, 10, 1); break;
        }
    }

    void dressUp(Random& random) {
        // Weapon and costume are set through the hosted game, before the stage starts.
        driver().host();
        game().setLastWeapon(static_cast<WeaponKind>(random.below(weaponCount)));
        game().setLastCostume(static_cast<CostumeIndex>(random.below(costumeCount)));
    }

    void replay(int theme, int stage, float share) {
        const RecordedRun recorded = RecordedRun::of(theme, stage);
        // Replaces the save's gun power with the recorded one, so that the same inputs meet the
        // same conditions.
        store().setInt(game().getPowerKey(WeaponKind::Gun), recorded.gunPower);
        run(recorded.seedLine + '\n' + recorded.stageLine);
        // Rounds down: half of 201 lines plays 100.
        const auto lines = static_cast<std::size_t>(share * static_cast<float>(recorded.play.size()));
        for (std::size_t line = 0; line < lines; ++line) {
            run(recorded.play[line]);
        }
    }
};

TEST_P(Monkeys, BreakNothingAndSeeEveryScreen) {
    // With the defaults these are seeds 1 and 2, and the extra rounds may go on up to 32. A
    // failure stops the loop at once.
    const std::vector<int> usual = seeds(2);
    int seed = usual.front();
    for (; !HasFailure() && (seed <= usual.back() || (!hasSeenAll() && seed <= usual.back() + mostExtraRounds));
         ++seed) {
        playRound(seed);
    }
    EXPECT_THAT(reached, testing::IsSupersetOf(GetParam().mustSee));
    EXPECT_TRUE(hasRead()) << "no notice said " << GetParam().mustRead << ", only " << testing::PrintToString(notices);
    std::string names;
    for (const Screen screen : reached) {
        names += std::string(names.empty() ? "" : ", ") + nameOf(screen);
    }
    std::cout << formatText("measured: %d frames over %d seeds saw %zu screens: %s\n", monkeyFrames,
                            seed - usual.front(), reached.size(), names.c_str());
}

INSTANTIATE_TEST_SUITE_P(Abuse, Monkeys, testing::ValuesIn(outings), [](const auto& info) { return info.param.name; });

} // namespace
} // namespace quorvane
