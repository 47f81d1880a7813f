#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Bytes that are not UTF-8 become the replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
/// Where the character after the one at `offset` starts; at most the text's length.
std::size_t nextCharacter(std::string_view text, std::size_t offset);

} // namespace engine
