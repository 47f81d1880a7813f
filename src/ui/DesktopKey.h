#pragma once

namespace quorvane {

/// The keys of a desktop keyboard that a screen can be told of.
enum class DesktopKey { Z = 6, X = 7, C = 8, Return = 36, Left = 123, Right = 124, Down = 125, Up = 126 };

} // namespace quorvane
