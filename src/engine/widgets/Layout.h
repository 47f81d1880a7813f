#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The root of a tree of widgets read from a layout file; docs/content.md gives the format. Reach them with `find`.
class Layout : public Layer {
public:
    /// Logs an error and gives null when the file is missing or broken.
    static std::shared_ptr<Layout> load(std::string_view file);

    /// Places the widgets that are pinned to a share of their parent's size. Call it after resizing.
    void layOut();

    struct Pin {
        Handle<Node> node;
        Vec2 share;
        Vec2 offset;
    };

private:
    std::vector<Pin> pins_;
};

} // namespace engine
