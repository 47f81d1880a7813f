#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Placed by its bottom-left corner; scales about its centre unless the anchor is set.
class WindowSizedNode : public Node {
protected:
    WindowSizedNode();
};

class Layer : public WindowSizedNode {
public:
    /// Whether the layer counts as switched on for touches. Its menus, widgets and listeners have their own switches.
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

    bool hearsKeys() const { return hearsKeys_; }
    void setKeysEnabled(bool enabled) { hearsKeys_ = enabled; }
    /// Asked of the running scene's layers, frontmost first, until one answers true.
    virtual bool onKeyReleased(KeyCode /*key*/) { return false; }

private:
    bool touchEnabled_ = false;
    bool hearsKeys_ = false;
};

class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color);

protected:
    void draw(DrawList& list, const Transform& toView, Color tint) const override;
};

/// The root of a tree that the scene stack can show.
class Scene : public WindowSizedNode {
public:
    static std::shared_ptr<Scene> holding(std::shared_ptr<Node> child);
};

} // namespace engine
