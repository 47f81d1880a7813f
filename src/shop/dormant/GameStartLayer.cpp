/*
 * Builds the screen before a stage and handles its buttons: arming items, starting the stage and
 * leaving. The constructor adds the nodes once, and setStage refreshes them for the theme and
 * stage that GameManager currently holds. Armed items and the costume bonus live in GameManager
 * too, so they outlast the push of the stage's scene. An armed item has already left its counter,
 * which is why goBack must return it.
 */
#include "shop/dormant/GameStartLayer.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/SavedKeys.h"
#include "frontend/Opening.h"
#include "shop/GoldGemFlag.h"
#include "shop/dormant/ItemTable.h"
#include "ui/widgets/MyMessageBox.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/StrokeLabel.h"

namespace quorvane {
namespace {

constexpr float itemRowWidthPoints = 860;
constexpr int closeButtonTag = 4;

void logArming(ItemKind item, bool armed) {
    if (item == ItemKind::ExtraLife) {
        logInfo("%s", armed ? "Select extra heart" : "Unselect extra heart");
    } else if (item == ItemKind::Immortal) {
        logInfo("%s", armed ? "Select Immortal" : "Unselect Immortal");
    }
}

} // namespace

// The order matters: updateItemCount decorates the item buttons, so addButtons has to fill
// itemButtons before it.
GameStartLayer::GameStartLayer() {
    addChild(makeBackground(koreanOrEnglish("gameStartBackground.jpg", "gameStartBackgroundEn.png")));
    addButtons();
    addHeading();

    balanceBar = addChild(GoldGemFlag::create(), 1);
    balanceBar->placeButtons(60, 270);
    // Published so that code without access to this layer, such as the flag shop, can redraw the
    // bar.
    game().goldGemFlag = balanceBar;

    updateItemCount();
    spinner = addChild(makeSandglass());
    addCostumeOffer();
}

std::shared_ptr<GameStartLayer> GameStartLayer::create() {
    return std::make_shared<GameStartLayer>();
}

void GameStartLayer::addButtons() {
    mainMenu = addChild(Menu::create({}));
    costumeButton =
        addButton(localizedPicture("selectButton.png"), fromCentre(-90, -207), [this](Node&) { selectCostume(); });
    addItemButtons();
    startButton =
        addButton(localizedPicture("gameStartButton.png"), fromCentre(238, -180), [this](Node&) { startGame(); });
    addButton("yellowCloseButton.png", fromCentre(400, 240), [this](Node&) { goBack(); })->setTag(closeButtonTag);
}

// Lays the buttons out in a row 860 points wide, and records each one under its kind for decorate.
void GameStartLayer::addItemButtons() {
    for (const ItemInfo& item : itemTable) {
        const std::string picture = localizedPicture(formatText("%sItemButton.png", item.pictureStem));
        MenuItem* button = addButton(picture, {}, [this](Node& sender) { selectItem(sender); });
        // Leaves half a button at either end. With five kinds and buttons 140 wide, the pitch is
        // (860 - 140) / 4 = 180, so place -2 stands at -360 and its outer edge at -430, half the
        // row.
        const float pitch = (itemRowWidthPoints - button->size().width) / (itemKindCount - 1);
        button->setPosition(fromCentre(static_cast<float>(item.place) * pitch, 15));
        // itemTagged turns this tag back into a table row when the button is pressed, so it must
        // stay the kind's number.
        button->setTag(static_cast<int>(item.kind));
        itemButtons[indexOf(item.kind)] = button;
    }
}

MenuItem* GameStartLayer::addButton(std::string_view picture, Vec2 position, Pressable::Handler handler) {
    return mainMenu->addChildAt(MenuItem::create(picture, std::move(handler)), position);
}

void GameStartLayer::addHeading() {
    titleLabel = addChildAt(StrokeLabel::create("", 23, 3, white, black), fromCentre(-316, 238));
    float x = 188;
    for (Sprite*& star : stars) {
        star = addChildAt(std::make_shared<Sprite>(), fromCentre(x, 195));
        star->setScale(0.4f);
        x += 62;
    }
    showHeading();
}

void GameStartLayer::showHeading() {
    const int theme = game().currentTheme;
    const int stage = game().currentStage;
    // Theme and stage count from 0 inside the game and from 1 on screen.
    titleLabel->setString(formatText(text(TextId::StageTitle), theme + 1, stage + 1));
    int starsLeft = saved::bestStars(theme, stage);
    for (Sprite* star : stars) {
        // With a best result of 2, the first two stars see 2 and 1 and turn yellow; the next sees
        // 0 and stays gray.
        star->showFile(starsLeft-- > 0 ? "yellowStar.png" : "grayStar.png");
    }
}

// Shows a yes or no question and hands the reply to the given method, which has to check
// wasConfirmed itself because it is called with the dialog's node rather than the answer.
void GameStartLayer::ask(std::string_view question, void (GameStartLayer::*onAnswer)(Node& caller)) {
    MyMessageBox::sharedMessageBox()->showDialog(
        *this, [this, onAnswer](Node& caller) { (this->*onAnswer)(caller); }, question, koreanOrEnglish("예", "YES"),
        koreanOrEnglish("아니오", "NO"));
}

void GameStartLayer::setStage() {
    startArrow();
    balanceBar->scheduleTick();
    updateItemCount();
    showHeading();
}

void GameStartLayer::selectItem(Node& sender) {
    if (const ItemInfo* item = itemTagged(sender)) {
        // A reference, so the toggle below changes the game's own state.
        bool& armed = game().armedItems[item->kind];
        // An armed item can be released even at a count of 0, since its last unit may be the armed
        // one: arming at 1 leaves 0, and the next press restores 1. Unarmed at 0, the button
        // offers packs instead.
        if (armed || game().getItemCount(item->kind) > 0) {
            armed = !armed;
            logArming(item->kind, armed);
            game().addItemCount(item->kind, armed ? -1 : 1);
        } else {
            openPopup(sender);
        }
    }
    updateItemCount();
}

void GameStartLayer::startGame() {
    game().keyStates.releaseForNewStage();
    // Has to precede the push in startGameDone, so that the bonus is already set when the stage's
    // scene is made.
    armCostumeBonus();
    startGameDone();
}

void GameStartLayer::startGameDone() {
    enableLayer();
    stageIndex = game().currentStage;
    scenes().push(sceneThatStarts(stageIndex));
}

void GameStartLayer::enableLayer() {
    startButton->setEnabled(true);
    game().enableLayer(this);
}

// Refunds a unit for each item still armed. The flags are cleared after the loop because they tell
// it what to refund, and clearing them keeps the same unit from being returned twice.
void GameStartLayer::goBack() {
    for (const ItemInfo& item : itemTable) {
        if (game().armedItems[item.kind]) {
            game().addItemCount(item.kind, 1);
        }
    }
    game().armedItems = {};
    game().costumeBonus = false;
    scenes().pop();
}

void GameStartLayer::keyDown(DesktopKey key) {
    if (key == DesktopKey::Return) {
        startGame();
    }
}

} // namespace quorvane
