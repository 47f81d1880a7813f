#pragma once

#include "drive/Driver.h"

namespace quorvane {

struct Reply {
    /// One line of JSON; empty for a blank line or a comment.
    std::string json;
    bool failed = false;
};

/// Carries out one line of a `quorvane-drive` script.
Reply execute(Driver& driver, const std::string& line);

/// The word for a key in a script.
std::string_view keyName(Key key);
/// A line for each command.
std::string commandsHelp();

} // namespace quorvane
