#include "engine/base/Utf8.h"

#include <utf8.h>

#include <algorithm>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    // The space keeps a sequence that is cut off by the end of the text from throwing.
    std::u32string characters = utf8::utf8to32(utf8::replace_invalid(std::string(text) + ' '));
    characters.pop_back();
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    return utf8::utf32to8(text);
}

std::size_t nextCharacter(std::string_view text, std::size_t offset) {
    const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
    do {
        ++offset;
    } while (offset < text.size() && continues(text[offset]));
    return std::min(offset, text.size());
}

} // namespace engine
