/*
 * Two helpers for text: one cuts a mixed Korean and ASCII string to a byte limit without splitting
 * a syllable, the other reads a number from the start of a string.
 */
#include "core/GameManager.h"

#include <algorithm>
#include <sstream>

namespace quorvane {
namespace {

constexpr int syllableBytes = 3;

bool isAscii(char byte) {
    return (static_cast<unsigned char>(byte) & 0x80) == 0;
}

} // namespace

// The limit counts bytes, and the dots come on top of it. The cut relies on non-ASCII characters
// taking three bytes each. It finds the last ASCII byte within the limit and steps on from there
// in whole syllables: with a limit of 10 and that byte at index 2, last goes 2, 5, 8 and nine
// bytes are kept. With no ASCII byte, 10 is rounded down to 9. A negative limit counts as 0.
std::string GameManager::getShortenedKoreanString(std::string_view text, int byteLimit) {
    const int limit = std::max(byteLimit, 0);
    std::string whole(text);
    if (std::ssize(whole) <= limit) {
        return whole;
    }
    logInfo("original: %s", whole.c_str());
    int lastAscii = limit - 1;
    while (lastAscii >= 0 && !isAscii(whole[lastAscii])) {
        --lastAscii;
    }
    logInfo("normal: %d", lastAscii);
    if (lastAscii < 0) {
        logInfo("all korean: normalIndex: %d", lastAscii);
        return whole.substr(0, limit - limit % syllableBytes) + "...";
    }
    int last = lastAscii;
    while (last < limit - syllableBytes) {
        last += syllableBytes;
    }
    logInfo("ugly/ last: %d, normalIndex: %d", last, lastAscii);
    return whole.substr(0, last + 1) + "...";
}

// Leading spaces are skipped and reading stops at the first character that cannot belong to the
// number, so "12ab" gives 12. Text without a number gives 0, and a value out of range gives the
// nearest limit of long.
long GameManager::strToLong(std::string_view text) {
    std::istringstream stream{std::string(text)};
    long number = 0;
    stream >> number;
    return number;
}

} // namespace quorvane
