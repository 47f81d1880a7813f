/*
 * Wraps texts to at most five characters a line and compares the lines, each closed by a bar so
 * that empty ones show.
 */
#include "engine/base/Utf8.h"
#include "engine/text/Wrap.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Text, WrapsAtSpacesBetweenIdeographsAndAsALastResortInsideWords) {
    // The Chinese case breaks after four characters, though five would fit, because the full stop
    // must not begin a line.
    const std::pair<const char*, const char*> cases[] = {
        {"", "|"},
        {"to be or", "to be|or|"},
        {"a\n\nb", "a||b|"},
        {"abcdefg h", "abcde|fg h|"},
        {"보석이 부족합니다", "보석이|부족합니다|"},
        {"宝石不足是。商店", "宝石不足|是。商店|"},
        {"cut\xE4\xB8", "cut\uFFFD|"},
    };
    for (const auto& [text, expected] : cases) {
        std::string joined;
        for (const auto& line :
             wrapLines(decodeUtf8(text), [](std::u32string_view line) { return line.size() <= 5; })) {
            joined += encodeUtf8(line) + '|';
        }
        EXPECT_EQ(joined, expected);
    }
}

} // namespace
} // namespace engine
