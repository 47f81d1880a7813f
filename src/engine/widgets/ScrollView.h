#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace engine {

/// A window onto a larger node, anchored at its bottom-left corner. It clips, follows drags (also those that start on
/// its buttons), glides on after a flick and takes the mouse wheel.
class ScrollView : public Node {
public:
    enum class Direction { Horizontal, Vertical };

    /// Starts at the content's top left.
    ScrollView(Direction direction, Size viewSize, Size contentSize);

    /// Add what scrolls to this.
    Node& content() const { return *content_; }
    /// Kept within the ends.
    void setContentPosition(Vec2 position);

    bool claimTouch(const Touch& touch) override;
    void followTouch(TouchPhase phase, const Touch& touch) override;
    bool clipsChildren() const override { return true; }

    /// Whether the finger has gone far enough along the scrolling direction to be a drag and no tap.
    bool isDrag(Vec2 from, Vec2 to) const;
    /// Positive notches scroll towards the start.
    void turnWheel(float notches);

private:
    float along(Vec2 vector) const;
    void shift(float distance);
    void glide(float dt);

    Direction direction_;
    Node* content_;
    std::optional<int> finger_;
    Vec2 lastPoint_;
    float draggedThisFrame_ = 0;
    float speed_ = 0;
};

} // namespace engine
