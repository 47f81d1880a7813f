/*
 * Shows sliders for the volumes and the button size, and writes each move straight to the game's
 * settings, so there is nothing left to save on closing. Settings become slider positions through
 * sliderValueOf and come back through settingOf. The speaker pictures follow their sliders as
 * these move.
 */
#include "ui/dormant/OptionLayer.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "ui/widgets/Pieces.h"

#include <cmath>

namespace quorvane {
namespace {

constexpr float musicRowY = 46;
constexpr float soundRowY = -18;
constexpr float buttonRowY = -82;

void showLevel(Sprite& speaker, const Node& slider) {
    // The slider's tag is read as its level: 0 or less shows the speaker as off.
    speaker.showFile(slider.tag() <= 0 ? "soundOff.png" : "soundOn.png");
}

} // namespace

OptionLayer::OptionLayer() {
    const Vec2 centre = size().centre();
    addChildAt(Sprite::fromFile("optionBackground.png"), centre);
    Sprite* strip = addChildAt(Sprite::fromFile("fillRect.png"), centre - Vec2{0, 9});
    strip->setColor({22, 22, 22});
    strip->setScale(31.4f, 8);
    addMenu(game().createMenuWithLabel("yesButton.png", text(TextId::Ok), 40, white, outlineOrange,
                                       [this](Node&) { goBack(); }),
            centre - Vec2{0, 160});

    // Each icon is made before its row, because the row's callback uses the icon.
    musicIcon = addChildAt(Sprite::fromFile("soundOn.png"), centre + Vec2{-210, musicRowY});
    addRow("MUSIC", {-120, musicRowY}, game().getMusicVolumn(), [this](Node& slider) { musicVolumnChanged(slider); });
    soundIcon = addChildAt(Sprite::fromFile("soundOn.png"), centre + Vec2{-210, soundRowY});
    addRow("SOUND", {-120, soundRowY}, game().getSoundVolumn(), [this](Node& slider) { soundVolumnChanged(slider); });
    // The only slider that is kept, since updatePositions has to reach it later.
    buttonSizeSlider = addRow("BUTTON", {-140, buttonRowY}, game().getButtonSize(),
                              [this](Node& slider) { buttonSizeChanged(slider); });
}

std::shared_ptr<OptionLayer> OptionLayer::create() {
    return std::make_shared<OptionLayer>();
}

SlideMenu* OptionLayer::addRow(std::string_view caption, Vec2 captionOffset, float setting,
                               SlideMenu::Callback onMoved) {
    const Vec2 centre = size().centre();
    addChildAt(makeHudLabel(caption, 3), centre + captionOffset);
    auto slider = SlideMenu::create("volumeBar.png", "kakaoProgressBarButton.png", std::move(onMoved));
    slider->setValuePosition(sliderValueOf(setting));
    slider->addListener();
    // The slider takes its height from the caption but has a fixed x, so the sliders line up
    // whatever the captions' offsets are.
    return addChildAt(slider, centre + Vec2{90, captionOffset.y});
}

void OptionLayer::updatePositions() {
    // Reads the button size again from the settings; the volume sliders stay where they are.
    buttonSizeSlider->setValuePosition(sliderValueOf(game().getButtonSize()));
}

void OptionLayer::goBack() {
    // Looked up before `detach`. The host switched itself off when it showed this layer, as
    // PauseLayer::showOption does, and needs this call to take touches again.
    if (auto* host = dynamic_cast<EnableLayer*>(parent())) {
        host->enableLayerAndMenus(true);
    }
    detach();
}

void OptionLayer::musicVolumnChanged(Node& slider) {
    game().setMusicVolumn(settingOf(slider));
    showLevel(*musicIcon, slider);
}

void OptionLayer::soundVolumnChanged(Node& slider) {
    game().setSoundVolumn(settingOf(slider));
    // Played after the new volume is set, so the player hears the level just chosen.
    game().playSoundEffect(SoundId::Coin);
    showLevel(*soundIcon, slider);
}

void OptionLayer::buttonSizeChanged(Node& slider) {
    game().setButtonSize(settingOf(slider));
}

void OptionLayer::setNewPosition(Vec2 /*unused*/) {
    if (!snapTarget) {
        return;
    }
    const float pixelsPerPoint = runtime().screenSize().width / windowSize().width;
    // Rounds to the nearest whole pixel and converts back. At 1.5 pixels a point, 10.3 points are
    // 15.45 pixels, which become 15 and so 10 points. The ratio of the widths serves both axes.
    const auto snap = [=](float points) { return std::floor(points * pixelsPerPoint + 0.5f) / pixelsPerPoint; };
    const Vec2 toAnchor{snapTarget->anchor().x * snapTarget->size().width,
                        snapTarget->anchor().y * snapTarget->size().height};
    // The corner is snapped and not the anchor: with a centred anchor and an odd size, a
    // whole-pixel anchor would leave the edges between pixels.
    const Vec2 corner = snapTarget->position() - toAnchor;
    snapTarget->setPosition(Vec2{snap(corner.x), snap(corner.y)} + toAnchor);
}

} // namespace quorvane
