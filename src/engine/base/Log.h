#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logInfo(const char* format, ...);
/// Something outside the game went wrong, such as the network.
[[gnu::format(printf, 1, 2)]] void logWarning(const char* format, ...);
/// An asset or the save is missing or broken. A test fails on one it does not expect.
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

/// Lines below the level are not written to standard error.
void setLogLevel(LogLevel level);
/// Hears every line, whatever the level.
void setLogObserver(std::function<void(LogLevel, std::string_view)> observer);

[[gnu::format(printf, 1, 2)]] std::string formatText(const char* format, ...);

} // namespace engine
