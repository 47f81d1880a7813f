/*
 * Produces repeatable pseudo-random numbers from a 64-bit state, and keeps one shared generator
 * that starts from seed 0 until it is seeded.
 */
#include "engine/base/Random.h"

namespace engine {
namespace {

constexpr float range = 2147483648.0f;

} // namespace

// SplitMix64: neighbouring seeds, such as clock seconds, give unrelated numbers.
int Random::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<int>((bits ^ (bits >> 31)) >> 33);
}

int Random::below(int limit) {
    // Drawn even when the limit is below 1, so the sequence advances equally either way.
    const int number = next();
    return limit > 0 ? number % limit : 0;
}

float Random::between(float low, float high) {
    // The largest numbers round up to 2^31 as floats, so high itself can come out.
    return low + (high - low) * (static_cast<float>(next()) / range);
}

Random& gameGenerator() {
    static Random generator;
    return generator;
}

void seedRandom(std::uint64_t seed) {
    gameGenerator() = Random(seed);
}

int randomBelow(int limit) {
    return gameGenerator().below(limit);
}

} // namespace engine
