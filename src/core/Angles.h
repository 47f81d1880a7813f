#pragma once

namespace quorvane {

/// Every heading in the game is converted with this short value. Shots drift a little because of it, and the stages
/// are tuned to that.
inline constexpr double roughPi = 3.14;

} // namespace quorvane
