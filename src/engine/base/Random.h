#pragma once

#include <cstdint>

namespace engine {

/// Gives the same numbers on every platform, which the standard distributions do not.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    /// From 0 to 2^31 - 1.
    int next();
    /// From 0 to limit - 1; 0 for a limit below 1.
    int below(int limit);
    float between(float low, float high);

private:
    std::uint64_t state_;
};

/// The game's one generator.
Random& gameGenerator();
void seedRandom(std::uint64_t seed);
int randomBelow(int limit);

} // namespace engine
