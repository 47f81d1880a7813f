/*
 * Builds a popup with one row for each entry of achievementTable and pays out gems for the rows
 * whose target is met. The constructor copies the table first, since the height of the list and
 * its rows come from that copy, and it fills in the progress only when all rows stand. A claim
 * button carries its row as a tag, which leads getRewards back to the entry. Progress is read from
 * the store and the saved flags at each refresh, so a claim is written there before the rows are
 * drawn anew.
 */
#include "frontend/AchievementManager.h"

#include "core/Achievements.h"
#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/SavedKeys.h"
#include "engine/services/Store.h"
#include "engine/widgets/ScrollView.h"
#include "platform/Platform.h"
#include "ui/widgets/MyMessageBox.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/StrokeLabel.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr int controlsZ = 100;
// With ten entries this is -9. The cast comes before the subtraction, which would wrap round in
// the unsigned type of size().
constexpr int topScrollStep = 1 - static_cast<int>(achievementTable.size());
constexpr float rowHeightPoints = 146;
constexpr float listHeightPoints = 450;
/// The list opens scrolled past the blank above its first row.
constexpr float emptyHeadPoints = 96;
constexpr float gamesButtonWidthPoints = 65;

constexpr Color titleColor{9, 213, 250};
constexpr Color textOutline{37, 25, 22};
constexpr Color rewardOutline{12, 108, 198};

/// It starts at the position and is no wider than `width`.
StrokeLabel* addText(Node& list, std::string_view words, int fontSize, Color color, Vec2 position, float width) {
    StrokeLabel* label = list.addChildAt(StrokeLabel::create(words, fontSize, 3, color, textOutline), position);
    label->setAnchorPoint({0, 0.5f});
    label->shrinkToFit({width, 0});
    return label;
}

} // namespace

AchievementInfo AchievementInfo::createAchievement(const char* key, const char* title, const char* description,
                                                   int target, int /*unused*/, int reward) {
    return {.key = key, .title = title, .description = description, .target = target, .reward = reward};
}

AchievementManager::AchievementManager() : scrollStep(topScrollStep) {
    setKeysEnabled(true);
    for (const Achievement& row : achievementTable) {
        achievements.push_back(AchievementInfo::createAchievement(row.key, text(row.title), text(row.description()),
                                                                  row.target, 0, row.reward));
    }
    const Size panel = addPanel();
    addList();
    if (isTelevision(game().marketId)) {
        addArrows(panel);
    }
    addChildAt(Menu::create({MenuItem::create("yellowCloseButton.png", [this](Node&) { goBack(); })}),
               winSize.centre() + panel.centre() - Vec2{20, 20}, controlsZ);
    addGamesButton(panel);
    updateAchievement();
    game().achievementLayer = this;
}

std::shared_ptr<AchievementManager> AchievementManager::create() {
    return std::make_shared<AchievementManager>();
}

Size AchievementManager::addPanel() {
    Sprite* backing = addChildAt(Sprite::fromFile("blackSquare.png"), winSize.centre(), -1);
    backing->setScale(winSize.width - 10, winSize.height - 10);
    return addChildAt(Sprite::fromFile(localizedPicture("achievementBackground.png")), winSize.centre())->size();
}

void AchievementManager::addList() {
    const Size view{winSize.width, listHeightPoints};
    // One row height more than there are entries, because the middle of the first row lies a full
    // row below the top. Ten entries give 1606 points, with row middles from 1460 down to 146.
    const Size content{winSize.width, static_cast<float>(achievements.size() + 1) * rowHeightPoints};
    scrollView = addChild(std::make_shared<ScrollView>(ScrollView::Direction::Vertical, view, content));
    scrollView->setPosition({0, winSize.height / 2 - 261});

    Vec2 middle{winSize.width / 2, content.height};
    for (AchievementInfo& info : achievements) {
        middle.y -= rowHeightPoints;
        addRow(info, middle);
    }
    // The menu is made after the loop, when claimButtons holds the button of every row.
    scrollView->content().addChild(Menu::create(claimButtons));
    // The first row's middle is 146 points below the content's top, so after this move it stands
    // 50 points below the view's upper edge. The limits of the scroll view still apply, which
    // matters for a list hardly taller than the view.
    scrollView->setContentPosition(scrollView->content().position() + Vec2{0, emptyHeadPoints});
}

void AchievementManager::addRow(AchievementInfo& info, Vec2 middle) {
    Node& list = scrollView->content();
    rowBackgrounds.push_back(list.addChildAt(std::make_shared<Sprite>(), middle + Vec2{-10, 0}));
    addText(list, info.title, 30, titleColor, middle + Vec2{-335, -6}, 275);
    addText(list, info.description, 25, white, middle + Vec2{-335, -45}, 440);
    progressLabels.push_back(addText(list, "1000/1000p", 25, white, middle + Vec2{-50, 1}, 155));
    list.addChildAt(StrokeLabel::create(formatText("%d", info.reward), 30, 3, white, rewardOutline, font::pixel),
                    middle + Vec2{220, -33});
    list.addChildAt(Sprite::fromFile("multiplier.png"), middle + Vec2{185, -48})->setScale(0.8f);

    auto button = std::make_shared<MenuItem>();
    button->setHandler([this](Node& sender) { getRewards(sender); });
    button->setPosition(middle + Vec2{318, -27});
    // The tag is the number of buttons so far. It equals the row only because it is taken before
    // the push and the rows are added in order.
    button->setTag(static_cast<int>(claimButtons.size()));
    // The plain pointer has to be taken before the move empties the local one; claimButtons keeps
    // the button alive for it.
    info.claimButton = button.get();
    claimButtons.push_back(std::move(button));
}

void AchievementManager::addArrows(Size panel) {
    const auto up = makeScrollArrow(ArrowDirection::Up, [this](Node&) { onScrollUp(); });
    const auto down = makeScrollArrow(ArrowDirection::Down, [this](Node&) { onScrollDown(); });
    // Where the window has no room beside the panel, the arrows stand on its rim rather than past the edge.
    const float arrowWidth = up->size().width;
    // With a panel of 900, an arrow of 60 and a window of 960 this is 450, which puts the arrow's
    // outer edge at 480, exactly the window's. The panel alone would have asked for 480 and left
    // half the arrow outside.
    const float besidePanel = std::min(panel.width + arrowWidth, winSize.width - arrowWidth) / 2;
    up->setPosition(winSize.centre() + Vec2{besidePanel, panel.height / 3});
    down->setPosition(winSize.centre() + Vec2{besidePanel, (down->size().height - panel.height) / 2});
    addChild(Menu::create({up, down}), controlsZ);
}

void AchievementManager::addGamesButton(Size panel) {
    Button* button = addChild(Button::create("games_controller.png", [this](Node&) { onGameCenterClick(); }));
    button->setPosition(winSize.centre() + Vec2{80 - panel.width / 2, panel.height / 2 - 80});
    // Brings the picture to 65 points across whatever its own width; the lower bound of 1 avoids a
    // division by zero.
    button->setScale(gamesButtonWidthPoints / std::max(button->size().width, 1.0f));
    button->setVisible(game().marketId != MarketId::GooglePlayPaid);
}

void AchievementManager::updateAchievement() {
    for (std::size_t row = 0; row < achievements.size(); ++row) {
        updateRow(row);
    }
}

// A row has three states: short of its target, claimable, and paid. With a target of 10, a count
// of 7 shows "7/10", and a count of 12 shows the achieved text, with the button enabled until the
// reward is taken. A key without a stored count starts at 0.
void AchievementManager::updateRow(std::size_t row) {
    AchievementInfo& info = achievements[row];
    info.rewardTaken = game().getBoolForKey(saved::rewardTakenKey(info.key), false);
    const int count = store().getInt(info.key, 0);
    const bool achieved = count >= info.target;
    const bool claimable = achieved && !info.rewardTaken;

    progressLabels[row]->setString(achieved ? text(TextId::Achieved) : formatText("%d/%d", count, info.target));
    rowBackgrounds[row]->showFile(claimable  ? "achievementItemReceiveBackground.png"
                                  : achieved ? "achievementItemReceivedBackground.png"
                                             : "achievementItemBackground.png");
    info.claimButton->setEnabled(claimable);
    info.claimButton->setPictures(
        localizedPicture(claimable ? "achievementReceiveButton.png" : "achievementReceiveButtonDisabled.png"));
}

void AchievementManager::getRewards(Node& sender) {
    // The reference stays good through the refresh below, which changes entries in place and never
    // resizes the vector. A tag outside the list makes at() throw instead of paying for a wrong
    // row.
    const AchievementInfo& info = achievements.at(sender.tag());
    MyMessageBox::sharedMessageBox()->showDialogWithCloseBox(
        *this, [this](Node&) { messageBoxClosed(); }, formatText(text(TextId::BonusGems), info.reward),
        text(TextId::Ok));
    // The claim first: the gems' flush then saves both, so that it cannot be made twice.
    game().setBoolForKey(saved::rewardTakenKey(info.key), true);
    game().addGem(info.reward);
    updateAchievement();
    // The layer stays off behind the message box until messageBoxClosed turns it on again.
    enableLayerAndMenus(false);
}

void AchievementManager::messageBoxClosed() {
    enableLayerAndMenus(true);
}

void AchievementManager::onGameCenterClick() {
    if (platform().games.isReady()) {
        platform().games.showAchievements();
    }
}

void AchievementManager::onScrollUp() {
    scrollStep = std::max(scrollStep - 1, topScrollStep);
}

void AchievementManager::onScrollDown() {
    scrollStep = std::min(scrollStep + 1, 0);
}

void AchievementManager::goBack() {
    game().setPage(PAGE_TITLE);
    game().flush();
    // Last, so that no member is used once the layer has been handed to popLayer.
    game().popLayer(this);
}

} // namespace quorvane
