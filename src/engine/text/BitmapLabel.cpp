/*
 * Turns text into quads cut from a font's page texture. layOut wraps the text, sizes the node from
 * the widest line and the line count, and has addLetters store an area and a box per glyph; draw
 * only replays that list. The constructor, setText and setAlignment lead to layOut, so the stored
 * letters follow the text. Heights run upwards, so the first line has the largest y.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/Runtime.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/graphics/DrawList.h"
#include "engine/services/Assets.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Wrap.h"

#include <algorithm>

namespace engine {
namespace {

// A character without a glyph adds no width, in step with addLetters, which skips it without
// moving the pen.
float widthOf(std::u32string_view line, const BitmapFont& font) {
    float width = 0;
    for (const char32_t character : line) {
        const auto glyph = font.glyphs.find(character);
        width += glyph != font.glyphs.end() ? glyph->second.advance : 0;
    }
    return width;
}

} // namespace

BitmapLabel::BitmapLabel(std::string_view text, std::string_view fontFile, float maxWidth, Align align)
    : TextNode(text), font_(assets().bitmapFont(fontFile)), maxWidth_(maxWidth) {
    // Runs layOut as well, so font_ and maxWidth_ must be set by now.
    setAlignment(align);
}

std::shared_ptr<BitmapLabel> BitmapLabel::create(std::string_view text, std::string_view fontFile, float maxWidth,
                                                 Align align) {
    return std::make_shared<BitmapLabel>(text, fontFile, maxWidth, align);
}

void BitmapLabel::layOut() {
    if (!font_) {
        return;
    }
    const auto lines = wrapLines(decodeUtf8(text()), [this](std::u32string_view line) {
        return maxWidth_ <= 0 || widthOf(line, *font_) <= maxWidth_;
    });
    Size total{0, font_->lineHeight * static_cast<float>(lines.size())};
    for (const auto& line : lines) {
        total.width = std::max(total.width, widthOf(line, *font_));
    }
    setSize(total);

    letters_.clear();
    // With a line height of 20, three lines get tops of 60, 40 and 20.
    float top = total.height;
    for (const auto& line : lines) {
        addLetters(line, {indent(total.width - widthOf(line, *font_)), top});
        top -= font_->lineHeight;
    }
}

void BitmapLabel::addLetters(std::u32string_view line, Vec2 pen) {
    for (const char32_t character : line) {
        const auto found = font_->glyphs.find(character);
        if (found == font_->glyphs.end()) {
            logError("%s lacks a letter of \"%s\"", font_->pageFile.c_str(), text().c_str());
            continue;
        }
        const auto& [area, offset, advance] = found->second;
        // The offset counts down from the top of the line: a pen at 60, an offset of 4 and a
        // height of 10 put the box's bottom at 46.
        letters_.push_back({area, {pen.x + offset.x, pen.y - offset.y - area.height, area.width, area.height}});
        pen.x += advance;
    }
}

void BitmapLabel::draw(DrawList& list, const Transform& toView, Color tint) const {
    for (const Letter& letter : letters_) {
        list.picture(*font_->texture, letter.area, toView, letter.box, tint);
    }
}

} // namespace engine
