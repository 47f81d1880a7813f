#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// The cells of a TMX tile layer, from CSV or from base64 that is plain or packed with zlib or gzip.
/// Throws std::runtime_error unless there are exactly `count`.
std::vector<std::uint32_t> decodeCells(std::string_view text, std::string_view encoding, std::string_view compression,
                                       std::size_t count);

} // namespace engine
