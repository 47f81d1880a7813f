#pragma once

// What the theme list and the stage list have in common.

#include "core/Prelude.h"
#include "engine/widgets/Menu.h"
#include "ui/widgets/StrokeLabel.h"

namespace quorvane {

/// The themes are grouped in three worlds, each with pictures of its own.
struct ThemePlace {
    int world;
    /// Within the world, from 1.
    int number;
};

ThemePlace placeOfTheme(int theme);

/// In the top left corner.
std::shared_ptr<Menu> makeBackMenu(Pressable::Handler onTap);
/// In the pixel font, outlined in black.
std::shared_ptr<StrokeLabel> makeListLabel(std::string_view text, int fontSize, float outline, Color color = white);

} // namespace quorvane
