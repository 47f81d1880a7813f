/*
 * Draws a picture frame stretched to the node's size. The factories and show methods fetch or
 * build a frame, which setFrame takes in along with its size; draw skips a null frame.
 */
#include "engine/scene/Sprite.h"

#include "engine/Runtime.h"
#include "engine/services/Assets.h"

namespace engine {

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

Sprite::Sprite(FramePtr frame) : Sprite() {
    setFrame(std::move(frame));
}

std::shared_ptr<Sprite> Sprite::fromFrame(std::string_view name) {
    return std::make_shared<Sprite>(assets().frame(name));
}

std::shared_ptr<Sprite> Sprite::fromFile(std::string_view file) {
    return std::make_shared<Sprite>(assets().picture(file));
}

std::shared_ptr<Sprite> Sprite::fromImage(Image image) {
    return std::make_shared<Sprite>(wholeFrame(std::make_shared<Texture>(std::move(image))));
}

void Sprite::setFrame(FramePtr frame) {
    frame_ = std::move(frame);
    // Without a picture the old size stays.
    if (frame_) {
        setSize({frame_->area.width, frame_->area.height});
    }
}

void Sprite::showFrame(std::string_view name) {
    setFrame(assets().frame(name));
}

void Sprite::showFile(std::string_view file) {
    setFrame(assets().picture(file));
}

void Sprite::setFilter(Filter filter) {
    if (frame_) {
        // The filter belongs to the texture, so other sprites with frames from it change too.
        frame_->texture->setFilter(filter);
    }
}

void Sprite::draw(DrawList& list, const Transform& toView, Color tint) const {
    if (frame_) {
        list.picture(*frame_->texture, frame_->area, toView, {0, 0, size().width, size().height}, tint, mirror_,
                     blend_);
    }
}

SpriteBatch::SpriteBatch(std::string_view sheetPicture) {
    // Only the texture is prepared; the batch keeps neither the frame nor a link to it.
    if (const FramePtr sheet = assets().picture(sheetPicture)) {
        sheet->texture->setFilter(Filter::Nearest);
    }
}

} // namespace engine
