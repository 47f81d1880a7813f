#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quorvane {

/// The nearest int whose negative is an int too.
constexpr int negatable(std::int64_t value) {
    constexpr std::int64_t limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, -limit, limit));
}

/// A sum that stops at the ends of the range, since a saved count may hold anything.
constexpr int saturatingSum(std::int64_t a, std::int64_t b) {
    return negatable(a + b);
}

constexpr int saturatingDifference(std::int64_t a, std::int64_t b) {
    return saturatingSum(a, -b);
}

} // namespace quorvane
