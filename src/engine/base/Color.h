/*
 * An RGBA colour with eight bits a channel, opaque white by default.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color tint) const {
        // The product is computed as int, so it cannot overflow, and rounds down: 128 times 128
        // gives 64.
        const auto times = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
        return {times(r, tint.r), times(g, tint.g), times(b, tint.b), times(a, tint.a)};
    }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};

} // namespace engine
