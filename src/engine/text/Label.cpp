/*
 * Wraps, measures, shrinks and draws text in a vector font. Setters that change the measurements
 * run layOut, which picks a font, breaks the lines and sets the node's size in points; it then
 * resets rasterScale_ to 0, which marks the pictures as out of date. Textures are made only from
 * draw, once the scale on screen is known, and are kept until that scale or the mark changes.
 * TextNode holds the text and alignment that other kinds of label share.
 */
#include "engine/text/Label.h"

#include "engine/Runtime.h"
#include "engine/base/Utf8.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture.h"
#include "engine/text/Fonts.h"
#include "engine/text/Wrap.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float smallestFontSize = 8;
constexpr float largestFontSize = 200;
constexpr int widestOutline = 20;
constexpr float largestMagnification = 4;
/// Noto's own line height leaves room for stacked accents, and looks loose between the lines of a paragraph.
constexpr float widestLinePitch = 1.25f;

int wholePixels(float points, float scale) {
    return static_cast<int>(std::lround(points * scale));
}

} // namespace

// layOut is pure virtual here, so the derived constructors must start the first layout themselves.
TextNode::TextNode(std::string_view text) : text_(text) {
    setAnchor({0.5f, 0.5f});
}

void TextNode::setText(std::string_view text) {
    if (text != text_) {
        text_ = text;
        layOut();
    }
}

void TextNode::setAlignment(Align align, VerticalAlign verticalAlign) {
    align_ = align;
    verticalAlign_ = verticalAlign;
    layOut();
}

// 30 spare points give 0, 15 or 30 for left, centre and right.
float TextNode::indent(float spareWidth) const {
    return align_ == Align::Left ? 0 : align_ == Align::Centre ? spareWidth / 2 : spareWidth;
}

float TextNode::drop(float spareHeight) const {
    return verticalAlign_ == VerticalAlign::Top      ? 0
           : verticalAlign_ == VerticalAlign::Middle ? spareHeight / 2
                                                     : spareHeight;
}

Label::Label(std::string_view text, std::string_view fontFile, float fontSize)
    : TextNode(text), fontFile_(fontFile), fontSize_(std::clamp(fontSize, 1.0f, largestFontSize)) {
    Label::layOut();
}

std::shared_ptr<Label> Label::create(std::string_view text, std::string_view fontFile, float fontSize) {
    return std::make_shared<Label>(text, fontFile, fontSize);
}

void Label::setFont(std::string_view fontFile) {
    fontFile_ = fontFile;
    layOut();
}

void Label::setFontSize(float fontSize) {
    fontSize_ = std::clamp(fontSize, 1.0f, largestFontSize);
    layOut();
}

void Label::setTextColor(Color color) {
    textColor_ = color;
    // A colour leaves the measurements alone, so it is enough to have draw rasterise again.
    rasterScale_ = 0;
}

void Label::setOutline(Color color, int width) {
    outlineColor_ = color;
    outlineWidth_ = std::clamp(width, 0, widestOutline);
    layOut();
}

void Label::setArea(Size area) {
    area_ = area;
    layOut();
}

void Label::shrinkToFit(Size limit) {
    limit_ = limit;
    layOut();
}

void Label::layOut() {
    shownFont_ = runtime().fonts().fontFor(decodeUtf8(text()), fontFile_);
    shownSize_ = fontSize_;
    breakLines();
    // The lines are broken anew at each step, since a smaller size may wrap differently. From 9.5
    // the size can go to 8.5 and then 7.5, where it stops even if the text is still too large.
    while (exceedsLimit() && shownSize_ > smallestFontSize) {
        shownSize_ -= 1;
        breakLines();
    }
    setSize({area_.width > 0 ? area_.width : textSize_.width, area_.height > 0 ? area_.height : textSize_.height});
    rasterScale_ = 0;
}

void Label::breakLines() {
    Fonts& fonts = runtime().fonts();
    // The outline lies on both sides of the text, so it counts twice.
    const auto border = static_cast<float>(2 * outlineWidth_);
    const auto widthOf = [&](std::u32string_view line) {
        return fonts.width(encodeUtf8(line), shownFont_, shownSize_) + border;
    };
    const auto fits = [&](std::u32string_view line) { return area_.width <= 0 || widthOf(line) <= area_.width; };

    lines_.clear();
    textSize_ = {};
    for (const std::u32string& line : wrapLines(decodeUtf8(text()), fits)) {
        lines_.push_back({encodeUtf8(line), widthOf(line), nullptr});
        textSize_.width = std::max(textSize_.width, lines_.back().width);
    }
    lineHeight_ = fonts.lineHeight(shownFont_, shownSize_) + border;
    // wrapLines gives at least one line, so the subtraction cannot wrap round. At size 20 with an
    // outline of 2 and a lineHeight_ of 32, the pitch is 27 and three lines take 32 + 2 * 27 = 86.
    textSize_.height = lineHeight_ + linePitch() * static_cast<float>(lines_.size() - 1);
}

float Label::linePitch() const {
    return std::min(lineHeight_, shownSize_ * widestLinePitch + static_cast<float>(outlineWidth_));
}

bool Label::exceedsLimit() const {
    return (limit_.width > 0 && textSize_.width > limit_.width) ||
           (limit_.height > 0 && textSize_.height > limit_.height);
}

void Label::rasterise(float scale) const {
    rasterScale_ = scale;
    // The font size is kept to at least one pixel, but a thin outline may round to 0 and is then
    // left out.
    const Fonts::Style style{shownFont_, std::max(wholePixels(shownSize_, scale), 1),
                             wholePixels(static_cast<float>(outlineWidth_), scale), textColor_, outlineColor_};
    for (const Line& line : lines_) {
        line.picture = line.text.empty() ? nullptr : runtime().fonts().rasterise(line.text, style);
    }
}

void Label::draw(DrawList& list, const Transform& toView, Color tint) const {
    if (!list.clip().intersects(toView.bounds({0, 0, size().width, size().height}))) {
        return;
    }
    // Whole steps only, so that a label that is being scaled is not rasterised anew on every frame.
    const float scale =
        list.pixelsPerPoint() * std::clamp(std::round(toView.yAxis.length()), 1.0f, largestMagnification);
    // At 2 pixels per point, a node scale of 1.4 rounds to 1 and gives 2, while 1.6 gives 4.
    if (scale != rasterScale_) {
        rasterise(scale);
    }
    // The centre of the first line, with y upwards: a height of 100, text 60 high, lines of 20 and
    // middle alignment give 100 - 20 - 10 = 70.
    float middle = size().height - drop(size().height - textSize_.height) - lineHeight_ / 2;
    for (const Line& line : lines_) {
        if (line.picture) {
            const Size pixels = line.picture->size();
            const Size points{pixels.width / scale, pixels.height / scale};
            const Rect box{indent(size().width - points.width), middle - points.height / 2, points.width,
                           points.height};
            list.picture(*line.picture, {0, 0, pixels.width, pixels.height}, list.snapped(toView, box.origin()), box,
                         tint);
        }
        // Empty lines have no picture but still take their pitch.
        middle -= linePitch();
    }
}

} // namespace engine
