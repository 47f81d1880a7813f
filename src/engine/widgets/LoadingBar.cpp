/*
 * Draws a share of the sprite's picture, from the left edge, and leaves out the rest.
 */
#include "engine/widgets/LoadingBar.h"

#include <algorithm>

namespace engine {

void LoadingBar::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

void LoadingBar::draw(DrawList& list, const Transform& toView, Color tint) const {
    if (frame() && percent_ > 0) {
        const float share = percent_ / 100;
        Rect area = frame()->area;
        // Source and box shrink by the same share, so the picture is cut and not squeezed: 25
        // percent of a 200-point bar draws 50 points.
        area.width *= share;
        list.picture(*frame()->texture, area, toView, {0, 0, size().width * share, size().height}, tint);
    }
}

} // namespace engine
