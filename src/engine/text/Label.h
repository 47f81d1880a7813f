#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Texture;

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// What both kinds of label share. Labels anchor at their centre and take the size of their text.
class TextNode : public Node {
public:
    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setAlignment(Align align, VerticalAlign verticalAlign = VerticalAlign::Top);

protected:
    explicit TextNode(std::string_view text);

    virtual void layOut() = 0;
    /// Where a line starts, and how far the text lies below the top, given the room left over.
    float indent(float spareWidth) const;
    float drop(float spareHeight) const;

private:
    std::string text_;
    Align align_ = Align::Left;
    VerticalAlign verticalAlign_ = VerticalAlign::Top;
};

/// Text in a vector font, white unless set. It is rasterised at the window's resolution.
class Label : public TextNode {
public:
    Label(std::string_view text, std::string_view fontFile, float fontSize);

    static std::shared_ptr<Label> create(std::string_view text, std::string_view fontFile, float fontSize);

    void setFont(std::string_view fontFile);
    void setFontSize(float fontSize);
    void setTextColor(Color color);
    void setOutline(Color color, int width);
    /// Fixes the label's size; the text wraps at its width. A height of 0 follows the text.
    void setArea(Size area);
    /// Shrinks the letters as far as needed to keep the text within this size; 0 sets no limit on that axis.
    void shrinkToFit(Size limit);

    /// The room that the text takes, which may exceed the area.
    Size textSize() const { return textSize_; }
    /// After any shrinking.
    float shownFontSize() const { return shownSize_; }

protected:
    void layOut() override;
    void draw(DrawList& list, const Transform& toView, Color tint) const override;

private:
    struct Line {
        std::string text;
        float width;
        mutable std::shared_ptr<Texture> picture;
    };

    void breakLines();
    float linePitch() const;
    bool exceedsLimit() const;
    void rasterise(float scale) const;

    std::string fontFile_;
    float fontSize_;
    Color textColor_;
    Color outlineColor_;
    int outlineWidth_ = 0;
    Size area_;
    Size limit_;

    std::string shownFont_;
    float shownSize_ = 0;
    float lineHeight_ = 0;
    Size textSize_;
    std::vector<Line> lines_;
    mutable float rasterScale_ = 0;
};

} // namespace engine
