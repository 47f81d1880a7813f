/*
 * Declares the table of texts, one row for each TextId, with its wording in four languages.
 */
#pragma once

#include "core/TextId.h"

#include <array>

namespace quorvane {

struct Translations {
    TextId id;
    const char* english;
    const char* korean;
    const char* chinese;
    const char* portuguese;
};

extern const std::array<Translations, textCount> textTable;

} // namespace quorvane
