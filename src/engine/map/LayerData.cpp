/*
 * Decodes the text of a tile layer into one 32-bit number per cell. CSV is parsed directly, while
 * base64 becomes bytes, is unpacked if need be, and is then joined into little-endian numbers.
 * Damaged input throws in the step that notices it, and decodeCells checks the final count for all
 * forms.
 */
#include "engine/map/LayerData.h"

#include <zlib.h>

#include <charconv>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Cells = std::vector<std::uint32_t>;

constexpr std::size_t bytesPerCell = 4;
// Adding 32 makes zlib tell the two headers apart by itself.
constexpr int zlibOrGzip = MAX_WBITS + 32;

bool isBlank(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

Cells fromCsv(std::string_view text, std::size_t count) {
    Cells cells;
    // A text cannot hold more numbers than characters, so a huge count does not reserve huge
    // memory.
    cells.reserve(std::min(count, text.size()));
    const char* end = text.data() + text.size();
    for (const char* at = text.data(); at != end;) {
        if (*at == ',' || isBlank(*at)) {
            ++at;
            continue;
        }
        // Signs and numbers beyond 32 bits are errors too. Empty fields add no cell, so they show
        // up only in the final count.
        const auto [next, error] = std::from_chars(at, end, cells.emplace_back());
        if (error != std::errc()) {
            throw std::runtime_error("a cell is not a number");
        }
        at = next;
    }
    return cells;
}

Bytes fromBase64(std::string_view text) {
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    Bytes bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char c : text) {
        if (c == '=' || isBlank(c)) {
            continue;
        }
        const std::size_t digit = digits.find(c);
        if (digit == std::string_view::npos) {
            throw std::runtime_error("a layer is not base64");
        }
        // Old bits drift out at the top, and only the lowest bitCount are still wanted. For "TW"
        // the digits 19 and 22 make 1238; shifted right by 4 that gives the byte 77, with 4 bits
        // left over.
        bits = bits << 6 | static_cast<std::uint32_t>(digit);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}

Bytes unpack(Bytes packed, std::size_t size) {
    Bytes bytes(size);
    z_stream stream{};
    stream.next_in = packed.data();
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = bytes.data();
    stream.avail_out = static_cast<uInt>(size);
    // The buffer has exactly the expected size, so a longer stream cannot finish and counts as
    // damaged. A shorter one passes here and fails the count in decodeCells.
    const bool whole = inflateInit2(&stream, zlibOrGzip) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END;
    inflateEnd(&stream);
    if (!whole) {
        throw std::runtime_error("a packed layer is damaged");
    }
    bytes.resize(stream.total_out);
    return bytes;
}

Cells fromLittleEndian(const Bytes& bytes) {
    Cells cells(bytes.size() / bytesPerCell);
    for (std::size_t i = 0; i < cells.size() * bytesPerCell; ++i) {
        // The bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513.
        cells[i / bytesPerCell] |= std::uint32_t{bytes[i]} << (8 * (i % bytesPerCell));
    }
    return cells;
}

} // namespace

Cells decodeCells(std::string_view text, std::string_view encoding, std::string_view compression, std::size_t count) {
    Cells cells;
    if (encoding == "csv") {
        cells = fromCsv(text, count);
    } else if (encoding == "base64" && compression.empty()) {
        cells = fromLittleEndian(fromBase64(text));
    } else if (encoding == "base64" && (compression == "zlib" || compression == "gzip")) {
        cells = fromLittleEndian(unpack(fromBase64(text), count * bytesPerCell));
    } else {
        throw std::runtime_error("a layer is neither CSV nor base64 with zlib or gzip");
    }
    if (cells.size() != count) {
        throw std::runtime_error("a layer has " + std::to_string(cells.size()) + " cells, not " +
                                 std::to_string(count));
    }
    return cells;
}

} // namespace engine
