/*
 * Wraps one Label child that draws both the text and its outline, so callers handle the pair as a
 * single node. The shorter create derives the stroke from the font size and hands over to the full
 * one, which supplies the default font.
 */
#include "ui/widgets/StrokeLabel.h"

namespace quorvane {

StrokeLabel::StrokeLabel(std::string_view text, int fontSize, float strokeSize, Color textColor, Color strokeColor,
                         std::string_view fontFile)
    : inner(addChild(Label::create(text, fontFile, static_cast<float>(fontSize)), 2)) {
    setCascading(true);
    inner->setTextColor(textColor.withAlpha(255));
    // The stroke is cut to a whole number: font size 24 gives 2.4 and an outline of 2.
    inner->setOutline(strokeColor.withAlpha(255), static_cast<int>(strokeSize));
}

std::shared_ptr<StrokeLabel> StrokeLabel::create(std::string_view text, int fontSize, float strokeSize, Color textColor,
                                                 Color strokeColor, std::string_view fontFile) {
    return std::make_shared<StrokeLabel>(text, fontSize, strokeSize, textColor, strokeColor, fontFile);
}

std::shared_ptr<StrokeLabel> StrokeLabel::create(std::string_view text, int fontSize, Color textColor,
                                                 Color strokeColor) {
    return create(text, fontSize, static_cast<float>(fontSize) / 10, textColor, strokeColor);
}

} // namespace quorvane
