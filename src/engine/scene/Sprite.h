#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. With a missing one it logs an error and shows nothing.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(FramePtr frame);

    /// From a frame of the loaded sheets.
    static std::shared_ptr<Sprite> fromFrame(std::string_view name);
    /// From a picture file of its own.
    static std::shared_ptr<Sprite> fromFile(std::string_view file);
    static std::shared_ptr<Sprite> fromImage(Image image);

    const FramePtr& frame() const { return frame_; }
    /// A new picture sets the size.
    void setFrame(FramePtr frame);
    void showFrame(std::string_view name);
    void showFile(std::string_view file);
    /// For the whole texture. Sheets and map tiles start as Nearest, picture files as Smooth.
    void setFilter(Filter filter);

    /// A flip mirrors the sprite's own picture, not its children.
    bool isFlippedX() const { return mirror_.x; }
    bool isFlippedY() const { return mirror_.y; }
    void setFlippedX(bool flipped) { mirror_.x = flipped; }
    void setFlippedY(bool flipped) { mirror_.y = flipped; }

    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(DrawList& list, const Transform& toView, Color tint) const override;

private:
    FramePtr frame_;
    Mirror mirror_;
    Blend blend_ = Blend::Normal;
};

/// A group of sprites that mostly share a sheet. Their quads merge into one draw call as any neighbours' do.
class SpriteBatch : public Node {
public:
    /// `sheetPicture` is made ready for drawing, with sharp pixels.
    explicit SpriteBatch(std::string_view sheetPicture);
};

} // namespace engine
