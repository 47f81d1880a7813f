#pragma once

#include "core/Prelude.h"
#include "engine/text/BitmapLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Menu.h"

// Small parts that several screens are built from.

namespace quorvane {

/// Takes the node, if there is one, off the screen and forgets it.
template <class T> void discard(Handle<T>& node) {
    if (node) {
        node->removeFromParent();
    }
    node = nullptr;
}

/// An invisible button over the whole window: nothing behind it can be touched.
std::shared_ptr<Button> makeCover(Pressable::Handler onTap = {}, std::string_view picture = "12se.png");
/// A cover that also dims what is behind it.
std::shared_ptr<Button> makeBackdrop();

/// At the window's centre, and enlarged beyond `scale` if it would leave an edge bare.
std::shared_ptr<Sprite> makeBackground(std::string_view file, float scale = 1);
/// As wide as the window, standing on its bottom edge.
std::shared_ptr<Sprite> makeStandingBackground(std::string_view file);

/// A popup's layout, centred across the window and laid out for its height. Null if the file cannot be read.
std::shared_ptr<Layout> loadCentredLayout(std::string_view file);

/// Hidden, at the window's centre; see startSpinning.
std::shared_ptr<Sprite> makeSandglass();

/// A line in the HUD's bitmap font.
std::shared_ptr<BitmapLabel> makeHudLabel(std::string_view text, float scale);

std::shared_ptr<MenuItem> makeBackButton(Pressable::Handler onTap);
/// The top left corner of what every window shows.
Vec2 backButtonPosition();

enum class ArrowDirection { Up, Down, Left, Right };

/// For the markets whose devices cannot drag a list.
std::shared_ptr<MenuItem> makeScrollArrow(ArrowDirection direction, Pressable::Handler onTap);

} // namespace quorvane
