/*
 * Spoils a file's content at random, in one to three steps that each work on the result of the one
 * before. Text is mostly damaged by whole numbers, words or lines, so that much of it still parses
 * and the fault gets deeper into the game, while other data is damaged by bytes.
 */
#include "game/Mutator.h"

#include <array>
#include <vector>

namespace quorvane {
namespace {

constexpr int mostDamages = 3;
constexpr int longestSpan = 64;
// Zero, signs, fractions, and values at or past the limits of int, float and double.
constexpr std::array wildNumbers{"0",     "-1",         "1",           "2",          "7",    "0.00001",
                                 "255",   "4096",       "99999",       "-99999",     "1e38", "-1e38",
                                 "1e999", "2147483647", "-2147483648", "4294967295", "nan",  "99999999999999999999"};
constexpr std::array wildWords{"", "%s%n%s", "../..", "\xff\xfe", "한글", "null", "true", "inf"};

// Digits only, so sign and point survive: "-1.5" holds two runs, "1" and "5".
bool isOfNumber(unsigned char c) {
    return std::isdigit(c) != 0;
}

bool isOfWord(unsigned char c) {
    return std::isalnum(c) != 0 || c == '.' || c == '_';
}

bool isOfLine(unsigned char c) {
    return c != '\n';
}

} // namespace

std::string Mutator::text(std::string content) {
    for (int damages = 1 + below(mostDamages); damages > 0; --damages) {
        below(8) == 0 ? damageBytes(content) : damageText(content);
    }
    return content;
}

std::string Mutator::bytes(std::string content) {
    for (int damages = 1 + below(mostDamages); damages > 0; --damages) {
        damageBytes(content);
    }
    return content;
}

void Mutator::damageBytes(std::string& content) {
    // A database is mostly padding.
    const Span data = runOf(content, [](unsigned char c) { return c != 0; });
    const std::size_t at = data.at + below(data.length);
    // Cut at the end of the content: ten bytes before it, at most ten are hit.
    const std::size_t length = std::min<std::size_t>(1 + below(longestSpan), content.size() - at);
    switch (below(8)) {
    case 0: content.resize(at); break;
    case 1: content.erase(at, length); break;
    case 2: content.replace(at, length, length, '\0'); break;
    // Five times in eight, only a single byte changes.
    default: content.replace(at, 1, 1, static_cast<char>(below(256)));
    }
}

void Mutator::damageText(std::string& content) {
    const auto replace = [&](bool (*belongs)(unsigned char), const std::string& with) {
        const Span span = runOf(content, belongs);
        content.replace(span.at, span.length, with);
    };
    const auto another = [&](bool (*belongs)(unsigned char)) {
        const Span span = runOf(content, belongs);
        return content.substr(span.at, span.length);
    };
    switch (below(8)) {
    case 0: replace(isOfWord, oneOf(wildWords)); break;
    case 1:
    // The replacement is copied out before the target is chosen, and both may be the same word.
    case 2: replace(isOfWord, another(isOfWord)); break;
    // The newline is not part of the run, so a removed line leaves an empty one.
    case 3: replace(isOfLine, below(2) == 0 ? "" : another(isOfLine)); break;
    default: replace(isOfNumber, oneOf(wildNumbers));
    }
}

// Lists all the longest runs and draws one, whatever its length: the digits of "a1b22" give "1" at
// 1 and "22" at 3. Without a run the span is empty.
Mutator::Span Mutator::runOf(const std::string& content, bool (*belongs)(unsigned char)) {
    std::vector<Span> runs;
    for (std::size_t at = 0; at < content.size(); ++at) {
        const std::size_t start = at;
        while (at < content.size() && belongs(content[at])) {
            ++at;
        }
        if (at > start) {
            runs.push_back({start, at - start});
        }
    }
    return runs.empty() ? Span{} : oneOf(runs);
}

} // namespace quorvane
