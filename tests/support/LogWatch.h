#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

/// Keeps the log while it lives, and fails the test on any error that was not taken with `takeError`.
class LogWatch {
public:
    LogWatch();
    LogWatch(const LogWatch&) = delete;
    ~LogWatch();

    /// How many lines so far contain the text.
    int logged(std::string_view part) const;
    /// Excuses the errors that contain the text; false when there is none.
    bool takeError(std::string_view part);

private:
    std::vector<std::string> lines;
    std::vector<std::string> errors;
};

} // namespace quorvane
