#pragma once

#include "core/Prelude.h"

namespace quorvane {

/// Straight lines over the stage: spiders' threads, and bars of energy and time.
class LineOverlay : public Node {
public:
    struct Line {
        Vec2 from;
        Vec2 to;
        /// In screen points, whatever the zoom.
        float width;
        Color color;
    };

    void clear() { lines.clear(); }
    void reserve(std::size_t count) { lines.reserve(count); }
    void add(const Line& line) { lines.push_back(line); }

protected:
    void draw(DrawList& list, const Transform& toView, Color tint) const override;

private:
    std::vector<Line> lines;
};

} // namespace quorvane
