/*
 * Turns a stage name into a short script of commands, plays the script into a newly made game, and
 * lets a search look for moves that win from there. The same opening script heads the recorded
 * run, followed by the winning moves, so the recording starts from what the search started from.
 * Only a win is written to disk; either outcome is printed and decides the exit code.
 */
#include "core/GameManager.h"
#include "drive/Commands.h"
#include "solve/Search.h"
#include "world/HelloWorld.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace quorvane::solve {
namespace {

constexpr int framesPerSecond = 60;
/// From the door or the boss's last moment to the stage-clear popup, by which time the stars are saved.
constexpr int framesToPopup = 130;

struct Stage {
    int theme = 0;
    int number = 0;

    // Orders by theme first, then number, so 2-8 comes before 3-1. The search in gunUpgrades
    // relies on that table ascending in this order.
    bool operator<(Stage other) const { return std::pair(theme, number) < std::pair(other.theme, other.number); }
};

/// The stage at which the gun reaches power 2, 3 and so on: about 45 coins a stage pay for it.
constexpr std::array<Stage, 7> gunUpgrades{{{1, 6}, {2, 1}, {2, 8}, {3, 8}, {4, 9}, {6, 1}, {6, 9}}};

struct Request {
    std::string name;
    std::string runsFolder = "tests/runs";
    int seed = 1;
    int patience = 150000;
    bool holdFire = false;
};

// Failed or partial parsing leaves zeros in the stage, so the result of sscanf is not looked at.
// Printing the stage back and comparing catches it instead, along with what sscanf would let pass:
// "02-7" and "2-7x" both come back as "2-7" and are refused.
Stage stageCalled(const std::string& name) {
    Stage stage;
    std::sscanf(name.c_str(), "%2d-%2d", &stage.theme, &stage.number);
    if (name != formatText("%d-%d", stage.theme, stage.number)) {
        throw std::runtime_error(name + " is not a stage such as 2-7");
    }
    return stage;
}

std::string opening(Stage stage, int seed) {
    // Counts the upgrades at or before this stage. For 2-7 these are 1-6 and 2-1, so the script
    // sets GPow 3; 2-8 counts its own entry too and gets 4. Before 1-6 the count is 0 and the line
    // is left out.
    const auto upgrades =
        static_cast<int>(std::upper_bound(gunUpgrades.begin(), gunUpgrades.end(), stage) - gunUpgrades.begin());
    return (upgrades > 0 ? formatText("set GPow %d\n", 1 + upgrades) : "") +
           formatText("seed %d\nstage %d %d\n", seed, stage.theme, stage.number);
}

/// The game is never taken down: its heap goes with the process.
Driver& startGame(const std::string& script) {
    std::istringstream lines(script);
    // Must come before the driver is made, so that the driver and what the commands allocate land
    // in the heap that snapshots cover. It ends on return, which keeps the solver's later objects
    // out of that heap.
    const InGame inGame;
    HostOptions options;
    options.seed = 1;
    setLogLevel(LogLevel::Warning);
    Driver& driver = *new Driver(options);
    for (std::string line; std::getline(lines, line);) {
        if (const Reply reply = execute(driver, line); reply.failed) {
            throw std::runtime_error(reply.json);
        }
    }
    return driver;
}

std::string summary(const Search::Outcome& outcome) {
    // Multiplies before dividing, and the division drops the fraction: 1510 frames give 25 s.
    const int seconds = static_cast<int>(outcome.moves.size()) * framesPerMove / framesPerSecond;
    return formatText("%d s, %d coins, hearts lost: %d", seconds, outcome.coins, outcome.heartsLost);
}

std::string verdict(const Search::Outcome& outcome) {
    if (outcome.won) {
        return "won in " + summary(outcome);
    }
    return formatText("NOT WON; the best try ended at %d,%d with %d stars and %s key after %s", outcome.end.column,
                      outcome.end.row, outcome.stars, outcome.hasKey ? "the" : "no", summary(outcome).c_str());
}

void record(const Request& request, const std::string& start, const Search::Outcome& outcome) {
    std::ofstream file(request.runsFolder + "/" + request.name + ".txt");
    file << "# " << summary(outcome) << '\n' << start << scriptOf(outcome.moves);
    // The endl flushes, so the check below sees failed writes as well as a file that could not be
    // opened, for instance because the folder does not exist.
    file << "step " << framesToPopup << std::endl;
    if (!file) {
        throw std::runtime_error("cannot write into " + request.runsFolder);
    }
}

int solve(const Request& request) {
    const std::string start = opening(stageCalled(request.name), request.seed);
    Driver& driver = startGame(start);
    const HelloWorld& world = *game().getCurrentStageLayer();
    // The chart and the guide are built from the stage that the script has just loaded, so
    // startGame has to come first.
    const Chart chart(world);
    const auto guide = Guide::forStage(world, chart);
    if (const auto length = guide->routeLength()) {
        std::cout << request.name << ": " << std::lround(*length) << " cells of route" << std::endl;
    }
    for (const std::string& complaint : guide->complaints()) {
        std::cout << request.name << ": " << complaint << std::endl;
    }

    const auto fire = request.holdFire ? Search::Fire::Never : Search::Fire::AtWill;
    const Search::Outcome outcome = Search(driver, world, chart, *guide, fire).run(request.patience);
    if (outcome.won) {
        record(request, start, outcome);
    }
    std::cout << request.name << ": " << verdict(outcome) << '\n';
    return outcome.won ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace quorvane::solve

int main(int argc, char** argv) try {
    quorvane::solve::Request request;
    CLI::App app("Finds a three-star run of a stage by playing the real game, and records it.", "quorvane-solve");
    app.add_option("stage", request.name, "Such as 2-7")->required();
    app.add_option("--runs", request.runsFolder, "Where the run goes")->capture_default_str();
    app.add_option("--seed", request.seed, "The run's seed; another one gives another search")->capture_default_str();
    app.add_option("--patience", request.patience, "How many moves to try before giving up")->capture_default_str();
    app.add_flag("--hold-fire", request.holdFire, "Win without a shot");
    const auto earlyExit = quorvane::parseCommandLine(app, argc, argv);
    // A value here means the command line already settled the exit code, and no game is started.
    return earlyExit ? *earlyExit : quorvane::solve::solve(request);
} catch (const std::exception& error) {
    std::cerr << "quorvane-solve: " << error.what() << '\n';
    return EXIT_FAILURE;
}
