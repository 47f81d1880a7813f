#pragma once

#include "ui/EnableLayer.h"
#include "ui/widgets/SlideMenu.h"

namespace quorvane {

/// Volumes and button size, for showing over the pause popup.
class OptionLayer : public EnableLayer {
public:
    OptionLayer();

    static std::shared_ptr<OptionLayer> create();

    void updatePositions();
    void goBack();
    void musicVolumnChanged(Node& slider);
    void soundVolumnChanged(Node& slider);
    void buttonSizeChanged(Node& slider);
    /// Snaps `snapTarget`, if there is one, to whole pixels.
    void setNewPosition(Vec2 unused);

    Handle<Node> snapTarget;

private:
    SlideMenu* addRow(std::string_view caption, Vec2 captionOffset, float setting, SlideMenu::Callback onMoved);

    Sprite* musicIcon;
    Sprite* soundIcon;
    SlideMenu* buttonSizeSlider;
};

} // namespace quorvane
