#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace quorvane {

/// A node of the running scene that is not hidden and has a picture, a name or a text.
struct Seen {
    engine::Node* node;
    std::string picture;
    std::string text;
    /// On screen, whole.
    engine::Rect box;
    /// What the window's edges and the scroll views leave of the box.
    engine::Rect shown;

    bool isOnScreen() const { return shown.width > 0 && shown.height > 0; }
    bool isCalled(std::string_view name) const { return name == picture || name == text || name == node->name(); }
};

/// Back to front.
std::vector<Seen> visibleNodes();
std::vector<Seen> visibleNodesOf(engine::Node& root);
/// The frontmost with that picture, name or text.
std::optional<Seen> findOnScreen(std::string_view name);

} // namespace quorvane
