#include "frontend/StageSelectScene.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/SavedKeys.h"
#include "frontend/ListPieces.h"
#include "frontend/Opening.h"
#include "frontend/Unlocking.h"
#include "ui/widgets/MyMessageBox.h"
#include "ui/widgets/Pieces.h"

#include <array>

namespace quorvane {
namespace {

constexpr int stagesPerRow = 5;
constexpr std::array<Vec2, starsPerStage> starPlaces{{{61, 45}, {91, 65}, {121, 45}}};

void addCaption(Node& button, std::string_view caption) {
    button.addChildAt(makeListLabel(caption, 30, 3), button.size().centre() + Vec2{0, 30});
}

void addStars(Node& button, int earned) {
    for (int star = 0; star < starsPerStage; ++star) {
        const char* picture = star < earned ? "yellowStar.png" : "grayStar.png";
        button.addChildAt(Sprite::fromFile(picture), starPlaces[star])->setScale(0.25f);
    }
}

void addHellCounter(Node& button, int stars) {
    addCaption(button, "HELL");
    button.addChildAt(Sprite::fromFile("yellowStar.png"), {50, 45})->setScale(0.2f);
    logInfo("stage: %d, starTotal: %d", hellStage, stars);
    button.addChildAt(makeListLabel(formatText("%d/%d", stars, starsToOpenHell), 25, 2), {70, 45})
        ->setAnchorPoint({0, 0.5f});
}

const char* hellRefusal() {
    return koreanOrEnglish(
        "HELL은 이전 스테이지 별을 모두 모아야 입장이 가능합니다. 원하지 않으시면 다음 테마로 넘어갈 수 있습니다.",
        "Collect all stars to enter HELL. But you can still continue to next theme.");
}

} // namespace

StageSelectScene::StageSelectScene() {
    const int world = placeOfTheme(game().currentTheme).world;
    addChild(makeBackground(formatText("theme%dBackground.png", world)));
    addChildAt(Sprite::fromFile(formatText("theme%dTitle.png", world)), winSize.centre() + Vec2{0, 240});
    backMenu = addChild(makeBackMenu([this](Node&) { goBack(); }));

    setKeysEnabled(true);
    setTouchEnabled(true);
    game().stageSelectLayer = this;
}

std::shared_ptr<StageSelectScene> StageSelectScene::create() {
    return std::make_shared<StageSelectScene>();
}

std::shared_ptr<Scene> StageSelectScene::scene(int theme) {
    auto layer = create();
    layer->setTheme(theme);
    return Scene::holding(std::move(layer));
}

void StageSelectScene::setTheme(int theme) {
    lastClearedStage = saved::lastClearedStage(theme);
    for (Node* button : stageButtons) {
        button->removeFromParent();
    }
    stageButtons.clear();
    for (int stage = 0; stage < stageCount; ++stage) {
        addStageButton(theme, stage);
    }
}

void StageSelectScene::addStageButton(int theme, int stage) {
    const bool open = isStageOpen(stage, lastClearedStage);
    const char* picture = open ? "clearedStageBackground.png" : "lockedStageBackground.png";
    Node* button = addChild(Button::create(picture, [this](Node& sender) { onStageSelected(sender); }));
    button->setPosition(placeOf(stage));
    button->setTag(stage);
    stageButtons.push_back(button);

    if (stage == hellStage && !isHellOpen()) {
        addHellCounter(*button, saved::starsInTheme(theme));
        return;
    }
    if (open) {
        addStars(*button, saved::bestStars(theme, stage));
    }
    if (GameManager::isBoss(game().currentTheme, stage)) {
        addCaption(*button, "BOSS");
    } else if (open) {
        addCaption(*button, formatText("%d - %d", game().currentTheme + 1, stage + 1));
    }
}

Vec2 StageSelectScene::placeOf(int stage) const {
    const int rowWidth = static_cast<int>(winSize.width * 3 / 5);
    const int offset = stage % stagesPerRow * (rowWidth / (stagesPerRow - 1)) - rowWidth / 2;
    return winSize.centre() + Vec2{static_cast<float>(offset), stage < stagesPerRow ? 40.0f : -120.0f};
}

bool StageSelectScene::isHellOpen() {
    const int theme = game().currentTheme;
    logInfo("starCount: %d, last: %d", saved::starsInTheme(theme), saved::lastClearedStage(theme));
    return isHellOpenIn(theme);
}

void StageSelectScene::onStageSelected(Node& sender) {
    const int stage = sender.tag();
    if (game().developerMode || isStageOpen(stage, lastClearedStage)) {
        game().playSelectSound();
        goStage(game().currentTheme, stage);
        return;
    }
    MyMessageBox::sharedMessageBox()->showDialog(
        *this, [this](Node&) { messageBoxClosed(); },
        koreanOrEnglish("이전 스테이지를 먼저 클리어 해주세요!", "Clear previous stages."),
        koreanOrEnglish("확인", "OK"));
}

void StageSelectScene::goStage(int theme, int stage) {
    logInfo("stage select theme: %d, stage: %d", theme, stage);
    if (stage == hellStage && !game().developerMode && !isHellOpen()) {
        MyMessageBox::sharedMessageBox()->showDialog(*this, hellRefusal());
        return;
    }
    game().keyStates.releaseForNewStage();
    game().currentStage = stage;
    if (auto next = sceneThatStarts(stage)) {
        game().setPage(PAGE_STAGE);
        scenes().push(std::move(next));
    }
}

void StageSelectScene::goBack() {
    game().setPage(PAGE_THEMES);
    scenes().pop();
    game().getThemeSelectScene(false);
}

bool StageSelectScene::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back) {
        return false;
    }
    goBack();
    return true;
}

} // namespace quorvane
