#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quorvane {

/// A sum that stops at the ends of the range, since a saved count may hold anything. The result can be negated.
constexpr int saturatingSum(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(a + b, -limit, limit));
}

constexpr int saturatingDifference(std::int64_t a, std::int64_t b) {
    return saturatingSum(a, -b);
}

} // namespace quorvane
