#pragma once

#include "engine/text/Label.h"

namespace engine {

struct BitmapFont;

/// Text in a bitmap font. Tint it with setColor.
class BitmapLabel : public TextNode {
public:
    /// Lines longer than `maxWidth` wrap; 0 means never.
    BitmapLabel(std::string_view text, std::string_view fontFile, float maxWidth, Align align);

    static std::shared_ptr<BitmapLabel> create(std::string_view text, std::string_view fontFile, float maxWidth = 0,
                                               Align align = Align::Left);

protected:
    void layOut() override;
    void draw(DrawList& list, const Transform& toView, Color tint) const override;

private:
    struct Letter {
        Rect area;
        Rect box;
    };

    void addLetters(std::u32string_view line, Vec2 pen);

    std::shared_ptr<const BitmapFont> font_;
    float maxWidth_;
    std::vector<Letter> letters_;
};

} // namespace engine
