#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

/// The pieces between slashes, without the empty ones. Whatever lies past either limit is not looked at.
inline std::vector<std::string> splitAtSlashes(std::string_view text, std::size_t maxLength, std::size_t maxPieces) {
    std::vector<std::string> pieces;
    text = text.substr(0, maxLength);
    for (std::size_t start = 0; start < text.size() && pieces.size() < maxPieces;) {
        const std::size_t end = std::min(text.find('/', start), text.size());
        if (end > start) {
            pieces.emplace_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

} // namespace quorvane
