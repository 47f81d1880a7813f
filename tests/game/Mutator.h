#pragma once

#include "engine/base/Random.h"

#include <string>

namespace quorvane {

/// Damages a file's content in one to three places, mostly in ways that leave its syntax whole.
class Mutator {
public:
    explicit Mutator(int seed) : random(seed) {}

    std::string text(std::string content);
    std::string bytes(std::string content);

    int below(std::size_t limit) { return random.below(static_cast<int>(limit)); }
    template <class Choices> auto oneOf(const Choices& choices) { return choices[below(std::size(choices))]; }

private:
    struct Span {
        std::size_t at = 0;
        std::size_t length = 0;
    };

    void damageBytes(std::string& content);
    void damageText(std::string& content);
    /// Some longest run of those characters.
    Span runOf(const std::string& content, bool (*belongs)(unsigned char));

    engine::Random random;
};

} // namespace quorvane
