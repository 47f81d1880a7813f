#pragma once

#include "core/Prelude.h"
#include "engine/scene/RenderTexture.h"
#include "engine/text/Label.h"

namespace quorvane {

/// Text with an outline, centred on the node's position until its anchor is changed.
class StrokeLabel : public Node {
public:
    StrokeLabel(std::string_view text, int fontSize, float strokeSize, Color textColor, Color strokeColor,
                std::string_view fontFile);

    static std::shared_ptr<StrokeLabel> create(std::string_view text, int fontSize, float strokeSize, Color textColor,
                                               Color strokeColor, std::string_view fontFile = font::cjk);
    /// The outline is a tenth of the font size.
    static std::shared_ptr<StrokeLabel> create(std::string_view text, int fontSize, Color textColor, Color strokeColor);

    /// An outline for any label, as a picture of its own to put behind it.
    static std::shared_ptr<RenderTexture> createStroke(Label& label, int size, Color color, int opacity);

    void setString(std::string_view text) { inner->setText(text); }
    void setAnchorPoint(Vec2 anchor) { inner->setAnchor(anchor); }
    void shrinkToFit(Size limit) { inner->shrinkToFit(limit); }
    Label& label() const { return *inner; }

private:
    Label* inner;
};

} // namespace quorvane
