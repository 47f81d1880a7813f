#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Splits at line breaks, and wherever a line would stop to `fit`: at a space or between Chinese characters if it
/// can, inside a word if it must.
std::vector<std::u32string> wrapLines(std::u32string_view text, const std::function<bool(std::u32string_view)>& fits);

} // namespace engine
