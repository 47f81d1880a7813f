#include "frontend/ThemeSelectScene.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/SavedKeys.h"
#include "core/TimeManager.h"
#include "engine/widgets/ScrollView.h"
#include "frontend/ListPieces.h"
#include "frontend/TitleScene.h"
#include "frontend/Unlocking.h"
#include "ui/widgets/Pieces.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr int controlsZ = 100;
constexpr Color totalColor{255, 94, 68};

enum PartTag { LockTag = 2001, LockBoardTag, StarBoardTag, StarCountTag, SlashTag, StarTotalTag };

void addLock(Node& button) {
    const Vec2 middle = button.size().centre();
    button.addChildAt(Sprite::fromFile("themeButtonLock.png"), middle)->setTag(LockBoardTag);
    button.addChildAt(Sprite::fromFile("lock.png"), middle)->setTag(LockTag);
}

void addStarBoard(Node& button) {
    const Vec2 middle = button.size().centre();
    const std::string total = formatText("%d", stagesPerTheme * starsPerStage);
    button.addChildAt(Sprite::fromFile("themeStarBoard.png"), middle + Vec2{0, 50})->setTag(StarBoardTag);
    button.addChildAt(makeListLabel("", 40, 4), middle + Vec2{-20, 27})->setTag(StarCountTag);
    button.addChildAt(makeListLabel(total, 40, 4, totalColor), middle + Vec2{105, 27})->setTag(StarTotalTag);
    button.addChildAt(makeListLabel("/", 40, 4, totalColor), middle + Vec2{43, 27})->setTag(SlashTag);
}

void showProgress(const Node& button, bool open, int stars) {
    for (const int tag : {LockBoardTag, LockTag}) {
        button.childByTag(tag)->setVisible(!open);
    }
    for (const int tag : {StarBoardTag, StarCountTag, SlashTag, StarTotalTag}) {
        button.childByTag(tag)->setVisible(open);
    }
    static_cast<StrokeLabel*>(button.childByTag(StarCountTag))->setString(formatText("%d", stars));
}

} // namespace

ThemeSelectScene::ThemeSelectScene() : themeCount(game().themeCount) {
    setKeysEnabled(true);
    setTouchEnabled(true);
    game().themeSelectLayer = this;

    addChild(makeBackground(koreanOrEnglish("themeBackground.jpg", "themeBackgroundEn.png")));
    addList();
    setTheme();
    addChild(makeBackMenu([this](Node&) { goBack(); }), controlsZ);
    if (isTelevision(game().marketId)) {
        addArrows();
    }
}

std::shared_ptr<ThemeSelectScene> ThemeSelectScene::create() {
    return std::make_shared<ThemeSelectScene>();
}

std::shared_ptr<Scene> ThemeSelectScene::scene() {
    return Scene::holding(create());
}

void ThemeSelectScene::addList() {
    const float travel = (buttonWidth + buttonGap) * static_cast<float>(themeCount - 1) - buttonGap;
    const Size content{travel + winSize.width, winSize.height};
    logInfo("scroll adds");
    scrollView = addChild(std::make_shared<ScrollView>(ScrollView::Direction::Horizontal, winSize, content));
    for (int theme = 0; theme < themeCount; ++theme) {
        addThemeButton(theme);
    }
}

void ThemeSelectScene::addThemeButton(int theme) {
    const ThemePlace place = placeOfTheme(theme);
    Node* button = scrollView->content().addChild(
        Button::create(formatText("themeButton%d.png", place.world), [this](Node& sender) { goStages(sender); }));
    const Vec2 offset{(button->size().width + buttonGap) * static_cast<float>(theme), -60};
    button->setAnchor({0, 0});
    button->setPosition(winSize.centre() - button->size().centre() + offset);
    button->setTag(theme);
    button->addChildAt(makeListLabel(formatText("%d", place.number), 63, 5), {410, 382});
    addLock(*button);
    addStarBoard(*button);
    themeButtons.push_back(button);
}

void ThemeSelectScene::addArrows() {
    Menu* menu = addChild(Menu::create({}), controlsZ);
    const float y = winSize.height / 2;
    menu->addChildAt(makeScrollArrow(ArrowDirection::Left, [this](Node&) { onToLeft(); }), {50, y})->setScale(2);
    menu->addChildAt(makeScrollArrow(ArrowDirection::Right, [this](Node&) { onToRight(); }), {winSize.width - 50, y})
        ->setScale(2);
}

void ThemeSelectScene::setTheme() {
    logInfo("set theme starts");
    lastOpenTheme = 0;
    for (int theme = 0; theme < themeCount; ++theme) {
        const bool open = isThemeOpen(theme);
        showProgress(*themeButtons[theme], open, getStarCountForTheme(theme));
        if (open) {
            lastOpenTheme = theme;
        }
    }
    logInfo("set theme ends");
}

int ThemeSelectScene::getStarCountForTheme(int theme) {
    return saved::starsInTheme(theme);
}

void ThemeSelectScene::goStages(Node& sender) {
    const int theme = sender.tag();
    if (!game().developerMode) {
        if (!isThemeOpen(theme)) {
            return;
        }
        game().setPage(PAGE_STAGES);
    }
    game().currentTheme = theme;
    scenes().push(game().getStageSelectScene(theme, true));
}

void ThemeSelectScene::goBack() {
    game().setPage(PAGE_TITLE);
    TimeManager::getInstance().getHttpTime();
    if (game().titleLayer) {
        game().titleLayer->addListener();
    }
    scenes().pop();
}

bool ThemeSelectScene::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back) {
        return false;
    }
    goBack();
    return true;
}

void ThemeSelectScene::onToLeft() {
    arrowIndex = std::max(arrowIndex - 1, 0);
}

void ThemeSelectScene::onToRight() {
    arrowIndex = std::min(arrowIndex + 1, themeCount - 1);
}

} // namespace quorvane
