/*
 * Formats printf-style messages and sends each line to standard error through spdlog and to an
 * optional observer. The four log functions differ only in their level and share one writer. The
 * level limits what spdlog prints, not what the observer hears.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

constexpr std::size_t longestLine = 4096;
// Indexed by the value of LogLevel, so the order must match that enum.
constexpr std::array spdlogLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};

std::function<void(LogLevel, std::string_view)> currentObserver;

spdlog::logger& logger() {
    static spdlog::logger instance = [] {
        spdlog::logger made("", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%T.%e [%l] %v");
        return made;
    }();
    return instance;
}

spdlog::level::level_enum toSpdlog(LogLevel level) {
    return spdlogLevels.at(static_cast<std::size_t>(level));
}

void write(LogLevel level, const char* format, std::va_list arguments) {
    // Skips the formatting when nobody would get the line.
    if (!currentObserver && !logger().should_log(toSpdlog(level))) {
        return;
    }
    // A longer message is cut to 4095 characters and the closing null.
    std::array<char, longestLine> buffer;
    std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    const std::string_view line = buffer.data();
    // The line goes in as an argument, so braces in it are not read as a format.
    logger().log(toSpdlog(level), "{}", line);
    if (currentObserver) {
        currentObserver(level, line);
    }
}

} // namespace

void logDebug(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Debug, format, arguments);
    va_end(arguments);
}

void logInfo(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Info, format, arguments);
    va_end(arguments);
}

void logWarning(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Warning, format, arguments);
    va_end(arguments);
}

void logError(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Error, format, arguments);
    va_end(arguments);
}

void setLogLevel(LogLevel level) {
    logger().set_level(toSpdlog(level));
}

void setLogObserver(std::function<void(LogLevel, std::string_view)> observer) {
    currentObserver = std::move(observer);
}

std::string formatText(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    // The first pass writes nothing and only measures; a negative result means an error and leaves
    // the text empty.
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    std::string text(std::max(length, 0), '\0');
    // The first pass has used up the arguments, so they are started again. The extra byte in the
    // size is for the null that the string already keeps after its text.
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

} // namespace engine
