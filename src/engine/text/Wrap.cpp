/*
 * Breaks text into lines with the caller's `fits` test, which alone decides what width means.
 * wrapLines takes each paragraph between line breaks and cuts lines from its front, with
 * firstLineLength giving the length of each cut. An empty paragraph still yields an empty line, so
 * the result holds at least one.
 */
#include "engine/text/Wrap.h"

#include <algorithm>

namespace engine {
namespace {

bool isIdeograph(char32_t c) {
    return c >= 0x4E00 && c <= 0x9FFF;
}

bool mayBreakBefore(std::u32string_view text, std::size_t index) {
    return text[index] == ' ' || isIdeograph(text[index]);
}

std::size_t firstLineLength(std::u32string_view text, const std::function<bool(std::u32string_view)>& fits) {
    if (text.size() <= 1 || fits(text)) {
        return text.size();
    }
    // One character is taken even if it does not fit, so that each cut makes progress.
    std::size_t longest = 1;
    // The whole text does not fit, so this stops while longest is still a valid index.
    while (fits(text.substr(0, longest + 1))) {
        ++longest;
    }
    // With "ab cd" and room for four characters, longest is 4 and the break falls at 2, before the
    // space.
    for (std::size_t length = longest; length > 0; --length) {
        if (mayBreakBefore(text, length)) {
            return length;
        }
    }
    return longest;
}

} // namespace

std::vector<std::u32string> wrapLines(std::u32string_view text, const std::function<bool(std::u32string_view)>& fits) {
    std::vector<std::u32string> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::u32string_view paragraph = text.substr(start, end - start);
        do {
            const std::size_t length = firstLineLength(paragraph, fits);
            lines.emplace_back(paragraph.substr(0, length));
            // Spaces at a break are dropped, so the next line does not start with them.
            paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', length), paragraph.size()));
        } while (!paragraph.empty());
        start = end + 1;
    }
    return lines;
}

} // namespace engine
