/*
 * Turns input into shared game state and opens the pause popup. Desktop keys set flags in the
 * game's key states, while the pad buttons are widgets with listeners of their own. A button for
 * an item appears only if the item was armed before the HUD was built. The pause button and the
 * back key both end in showPauseLayer, which stops play, disables the controls and holds the
 * stage; PauseLayer::goBack undoes those steps.
 */
#include "ui/hud/HudLayer.h"

#include "core/GameManager.h"
#include "engine/services/Assets.h"
#include "ui/PopupStack.h"
#include "ui/popups/GameContinueLayer.h"
#include "ui/popups/PauseLayer.h"
#include "ui/widgets/QuorvaneButton.h"
#include "world/HelloWorld.h"

#include <utility>

namespace quorvane {
namespace {

constexpr float keyPauseDelaySeconds = 0.1f;

// A flag stays set until the key's release clears it, so each press needs its matching keyUp.
// Return is accepted but changes nothing.
void holdKey(DesktopKey key, bool held) {
    KeyStates& keys = game().keyStates;
    switch (key) {
    case DesktopKey::Left: keys.left = held; break;
    case DesktopKey::Right: keys.right = held; break;
    case DesktopKey::Down: keys.down = held; break;
    case DesktopKey::Up: keys.up = held; break;
    case DesktopKey::Z: keys.fire = held; break;
    case DesktopKey::X: keys.jump = held; break;
    case DesktopKey::C: keys.getOff = held; break;
    case DesktopKey::Return: break;
    }
}

// The item is disarmed and its button removed even when there is no stage to use it on. The button
// may be null, as it is only made for an armed item.
void useItem(ItemKind item, void (HelloWorld::*use)(), Node* button) {
    if (HelloWorld* stage = game().getCurrentStageLayer()) {
        (stage->*use)();
    }
    game().armedItems[item] = false;
    if (button) {
        button->removeFromParent();
    }
}

} // namespace

void HudLayer::addPad() {
    const MarketId market = game().marketId;
    const auto addButton = [&](std::string_view picture, ControlButton type) {
        QuorvaneButton* button = addChild(QuorvaneButton::buttonWithTexture(assets().picture(picture), type));
        button->addListener();
        // On televisions and the Mac App Store the pad is built but hidden. The buttons must still
        // exist there, because setButtonSize dereferences all three.
        button->setVisible(!isTelevision(market) && market != MarketId::MacAppStore);
        return padButtons.emplace_back(button);
    };
    directionPad = addButton("leftRight.png", ControlButton::DirectionPad);
    fireButton = addButton("aButton.png", ControlButton::Fire);
    jumpButton = addButton("bButton.png", ControlButton::Jump);
    // This has to follow the three assignments above, whose pointers it uses.
    setButtonSize(game().getButtonSize());
}

void HudLayer::addMenuButtons() {
    addMenu(MenuItem::create("pauseButton.png", [this](Node&) { showPauseLayerLater(); }),
            Vec2{winSize.width - 50, winSize.height - 90} - inset);

    const auto addUseButton = [this](const char* normal, const char* held, float rise, void (HudLayer::*use)()) {
        auto button = MenuItem::create(normal, held, [this, use](Node&) { (this->*use)(); });
        button->setScale(3);
        return addMenu(button, {winSize.width - 65, winSize.height / 2 + rise});
    };
    // The exchange reads the flag and clears it in one step, so arming an item yields a button in
    // one HUD and not again in the next. The two buttons sit 52 above and 52 below the middle of
    // the screen's height.
    if (std::exchange(game().armedItems[ItemKind::Invisible], false)) {
        invisibleUseButton =
            addUseButton("invisibleButton.png", "invisibleButtonDown.png", 52, &HudLayer::useInvisible);
    }
    if (std::exchange(game().armedItems[ItemKind::Immortal], false)) {
        immortalUseButton = addUseButton("immortalButton.png", "immortalButtonDown.png", -52, &HudLayer::useImmortal);
    }
}

void HudLayer::useInvisible() {
    useItem(ItemKind::Invisible, &HelloWorld::useInvisible, invisibleUseButton);
}

void HudLayer::useImmortal() {
    useItem(ItemKind::Immortal, &HelloWorld::useImmortal, immortalUseButton);
}

void HudLayer::setButtonSize(float setting) {
    layOutPad(*directionPad, *fireButton, *jumpButton, setting);
}

// The pad buttons were added as plain children and not through addMenu, so they are switched by a
// separate call.
void HudLayer::enableButtons(bool on) {
    enableJoystick(on);
    enableLayerAndMenus(on);
}

void HudLayer::enableJoystick(bool on) {
    for (QuorvaneButton* button : padButtons) {
        button->enableButton(on);
    }
}

void HudLayer::keyDown(DesktopKey key) {
    holdKey(key, true);
}

void HudLayer::keyUp(DesktopKey key) {
    holdKey(key, false);
}

// The key is taken only while play is running; otherwise false leaves it unhandled here, as when
// the pause popup is already open.
bool HudLayer::onKeyReleased(KeyCode key) {
    logInfo("hud back");
    if (key != KeyCode::Back || !game().stageRunning) {
        return false;
    }
    logInfo("hud show pause");
    showPauseLayerInASecond();
    return true;
}

void HudLayer::showPauseLayerLater() {
    showPauseLayer();
}

void HudLayer::showPauseLayerInASecond() {
    // Play goes on during this delay, so the hero may fall or the stage be won before it ends;
    // showPauseLayer therefore tests stageRunning again.
    scheduleOnce<&HudLayer::showPauseLayer>(keyPauseDelaySeconds);
}

void HudLayer::showPauseLayer() {
    // Resuming starts play, which must not happen for a hero who has fallen or a stage that is won.
    if (!game().stageRunning || hasPopup(*this)) {
        return;
    }
    game().setPage(PAGE_PAUSE);
    // From here on a second request to pause returns at the check above, such as a back key press
    // followed at once by the pause button.
    game().stageRunning = false;
    game().flush();
    enableButtons(false);
    addChild(PauseLayer::create())->runOpenAnimation();
    holdStage();
}

void HudLayer::showGameContinueLayer() {
    game().pushLayer(this, GameContinueLayer::create());
}

void holdStage() {
    if (HelloWorld* stage = game().getCurrentStageLayer()) {
        stage->pauseLayer();
    }
}

void releaseStage() {
    if (HelloWorld* stage = game().getCurrentStageLayer()) {
        stage->resumeLayer();
    }
}

} // namespace quorvane
