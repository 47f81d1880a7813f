/*
 * Builds the settings popup and hands each change to game() when it is made, so closing has
 * nothing left to store. A check box reports straight to its handler. The slider works in three
 * stages: a press shows a sample of the pad, moves lay it out in the new size, and the release
 * hides it and keeps the setting. Both closing buttons lead to goBack, which undoes what the layer
 * has hooked up.
 */
#include "frontend/MainSettingLayer.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/WebPages.h"
#include "engine/services/Assets.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "frontend/TitleScene.h"
#include "ui/widgets/MenuItemMyCheckBox.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/QuorvaneButton.h"
#include "ui/widgets/SlideMenu.h"
#include "ui/widgets/StrokeLabel.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr int panelZ = -1;
constexpr Color stripColor{22, 22, 22};
constexpr Color captionOutline{166, 166, 166};

std::shared_ptr<Sprite> makeStrip(Size size) {
    auto strip = Sprite::fromFile("fillRect.png");
    const Size picture = strip->size();
    strip->setColor(stripColor);
    strip->setOpacity(150);
    strip->setAnchor({0, 0});
    // Stretches the picture to the size asked for: 10 by 10 points become 960 by 160 with factors
    // of 96 and 16. The lower bound of 1 keeps a picture without a size from dividing by zero.
    strip->setScale(size.width / std::max(picture.width, 1.0f), size.height / std::max(picture.height, 1.0f));
    return strip;
}

} // namespace

MainSettingLayer::MainSettingLayer() {
    setTouchEnabled(true);
    setKeysEnabled(true);
    const Sprite* panel = addChildAt(Sprite::fromFile("mainOptionBackgroundEn.png"), winSize.centre(), panelZ);
    addButtons(panel->size());
    buildAccountItems();
    addSlider();
    addPreview();
    addPrivacyButton();
    game().settingLayer = this;
}

std::shared_ptr<MainSettingLayer> MainSettingLayer::create() {
    return std::make_shared<MainSettingLayer>();
}

std::shared_ptr<Scene> MainSettingLayer::scene() {
    return Scene::holding(create());
}

std::shared_ptr<MenuItem> MainSettingLayer::makeCheckBox(CheckHandler handler, bool checked) {
    // The handler is a member function, so it is tied to this layer here and the box needs to pass
    // just itself.
    return MenuItemMyCheckBox::create("checkBoxChecked.png", "checkBoxUnchecked.png", std::bind_front(handler, this),
                                      checked);
}

void MainSettingLayer::addButtons(Size panel) {
    Menu* menu = addChild(Menu::create({}));
    // Offsets count from the middle of the window. The item is handed over to the menu, and the
    // returned pointer lets the caller hang more on it, as the label on the Ok button.
    const auto add = [&](std::shared_ptr<MenuItem> item, Vec2 offset) {
        return menu->addChildAt(std::move(item), winSize.centre() + offset);
    };
    const auto close = [this](Node&) { goBack(); };

    // Half the panel's size leads from the middle to its upper right corner; a panel of 800 by 600
    // puts the button at 390, 275.
    add(MenuItem::create("yellowCloseButton.png", close), panel.centre() - Vec2{10, 25});
    add(makeCheckBox(&MainSettingLayer::musicCheckChanged, game().getMusicOn()), {-101, 76});
    add(makeCheckBox(&MainSettingLayer::soundCheckChanged, game().getSoundOn()), {209, 80});
    MenuItem* ok = add(MenuItem::create("yesButton.png", close), {270, -202});
    ok->addChildAt(StrokeLabel::create(text(TextId::Ok), 28, 3, white, outlineOrange),
                   ok->size().centre() + Vec2{0, 5});
}

void MainSettingLayer::addSlider() {
    slider = addChild(SlideMenu::create("volumeBar.png", "mainOptionSnail.png",
                                        std::bind_front(&MainSettingLayer::buttonSizeChangedBegan, this),
                                        std::bind_front(&MainSettingLayer::buttonSizeChangedMoved, this),
                                        std::bind_front(&MainSettingLayer::buttonSizeChangedEnded, this)));
    slider->setPosition(winSize.centre() + Vec2{126, -3});
    // Paired with removeListener in goBack.
    slider->addListener();
    slider->setValuePosition(sliderValueOf(game().getButtonSize()));
}

void MainSettingLayer::addPreview() {
    for (const char* heldPicture : {"rightPress.png", "leftPress.png", "aButtonDown.png", "bButtonDown.png"}) {
        assets().picture(heldPicture);
    }
    const auto addPadButton = [this](const char* picture, ControlButton type, float x) {
        return addChildAt(QuorvaneButton::buttonWithTexture(assets().picture(picture), type), {x, 80});
    };
    previewStrip = addChild(makeStrip({winSize.width, winSize.height / 4}));
    sizeCaption =
        addChild(StrokeLabel::create(koreanOrEnglish("버튼 사이즈", "Button Size"), 30, 3, white, captionOutline));
    sizeCaption->setPosition({winSize.width / 2, winSize.height / 3 - 30});
    padPreview = addPadButton("leftRight.png", ControlButton::DirectionPad, 200);
    // Both buttons are placed from the right edge, so they stay 200 points apart in a window of
    // any width.
    aPreview = addPadButton("aButton.png", ControlButton::Fire, winSize.width - 320);
    bPreview = addPadButton("bButton.png", ControlButton::Jump, winSize.width - 120);
    // The parts stay hidden until the slider is pressed.
    showPreview(false);
}

void MainSettingLayer::addPrivacyButton() {
    const auto layout = loadCentredLayout("Setting.csb");
    // Without the layout the popup simply has no privacy button; the other controls do not depend
    // on it.
    if (!layout) {
        return;
    }
    addChild(layout, panelZ);
    if (auto* button = layout->find<Button>("btnPrivate")) {
        button->setHandler([this](Node&) { onPrivate(); });
    }
}

void MainSettingLayer::showPreview(bool shown) {
    // A new part of the preview has to join this list, or it would not appear and vanish with the
    // rest.
    for (Node* part : std::array<Node*, 5>{padPreview, aPreview, bPreview, previewStrip, sizeCaption}) {
        part->setVisible(shown);
    }
}

// A check box also reports states that have not changed, and switching the music on starts it afresh.

void MainSettingLayer::musicCheckChanged(const MenuItemMyCheckBox& sender) {
    if (sender.checked != game().getMusicOn()) {
        game().setMusicOn(sender.checked);
    }
}

void MainSettingLayer::soundCheckChanged(const MenuItemMyCheckBox& sender) {
    if (sender.checked != game().getSoundOn()) {
        game().setSoundOn(sender.checked);
    }
}

void MainSettingLayer::buttonSizeChangedBegan(const Node& /*sender*/) {
    showPreview(true);
}

void MainSettingLayer::buttonSizeChangedMoved(const Node& sender) {
    // Changes the sample alone. The setting is written on release, once for a whole drag instead
    // of at every move.
    layOutPad(*padPreview, *aPreview, *bPreview, settingOf(sender));
}

void MainSettingLayer::buttonSizeChangedEnded(const Node& sender) {
    showPreview(false);
    game().setButtonSize(settingOf(sender));
}

void MainSettingLayer::onPrivate() {
    openPrivacyPage();
}

void MainSettingLayer::goBack() {
    game().setPage(PAGE_TITLE);
    slider->removeListener();
    // The title layer may be absent, in which case there is no start button to bring back.
    if (game().titleLayer) {
        game().titleLayer->startButton->setVisible(true);
    }
    // Comes after the slider's listener is removed and the title restored, since the layer is
    // given up here.
    game().popLayer(this);
}

} // namespace quorvane
