/*
 * Reads commands from standard input, runs them against one driver and prints the replies, ending
 * with failure if a command failed or an exception got out.
 */
#include "drive/Commands.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) try {
    using namespace quorvane;

    HostOptions options;
    options.language = localeLanguage();
    options.seed = 1;
    CLI::App app("Runs Quorvane without a window. It reads a command a line and answers each with a line of JSON.",
                 "quorvane-drive");
    app.footer(commandsHelp());
    addHostOptions(app, options);
    app.add_option("--seed", options.seed, "The generator's seed at launch")->option_text("N");
    if (const auto earlyExit = parseCommandLine(app, argc, argv)) {
        return *earlyExit;
    }

    Driver driver(options);
    bool anyFailed = false;
    // Quitting is tested before reading, so the loop doesn't wait for another line once the game
    // has quit.
    for (std::string line; !engine::runtime().isQuitting() && std::getline(std::cin, line);) {
        if (const Reply reply = execute(driver, line); !reply.json.empty()) {
            // `std::endl` flushes, so a program at the other end of a pipe gets each answer at
            // once.
            std::cout << reply.json << std::endl;
            anyFailed |= reply.failed;
        }
    }
    return anyFailed ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "quorvane-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
