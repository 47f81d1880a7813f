/*
 * Listens to the engine's log from construction to destruction, and turns errors left over at the
 * end into a test failure.
 */
#include "support/LogWatch.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorvane {
namespace {

auto containing(std::string_view part) {
    return [part](const std::string& line) { return line.find(part) != std::string::npos; };
}

} // namespace

LogWatch::LogWatch() {
    engine::setLogLevel(engine::LogLevel::Warning);
    engine::setLogObserver([this](engine::LogLevel level, std::string_view line) {
        lines.emplace_back(line);
        if (level == engine::LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
}

LogWatch::~LogWatch() {
    // The observer holds a pointer to this object, so it has to go before the lists do.
    engine::setLogObserver({});
    EXPECT_EQ(errors, std::vector<std::string>()) << "errors were logged";
}

int LogWatch::logged(std::string_view part) const {
    return static_cast<int>(std::ranges::count_if(lines, containing(part)));
}

bool LogWatch::takeError(std::string_view part) {
    // One call takes every matching error, while the line itself still counts in `logged`.
    return std::erase_if(errors, containing(part)) > 0;
}

} // namespace quorvane
