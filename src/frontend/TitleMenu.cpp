#include "frontend/TitleScene.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/Saturate.h"
#include "core/SavedKeys.h"
#include "core/TimeManager.h"
#include "core/WebPages.h"
#include "engine/services/Store.h"
#include "engine/text/Label.h"
#include "frontend/AchievementManager.h"
#include "frontend/MainSettingLayer.h"
#include "shop/ShopLayer.h"
#include "ui/widgets/Pieces.h"

#include <algorithm>
#include <array>

namespace quorvane {
namespace {

constexpr int menuZ = 1;
constexpr int menuTag = 789;
constexpr int fastVideoGlowTag = 77;
constexpr int slowVideoGlowTag = 78;
constexpr int glowOpacity = 150;
constexpr int waitingVideoOpacity = 100;
constexpr int videoCooldownSeconds = 600;
/// On windows wider than 16:9 the row would otherwise rise into the start prompt.
constexpr float largestMarginPoints = 84;
constexpr float shopFadeSeconds = 1;

enum Item { Invite, Rank, Shop, Settings, Achievements, Review, Social, Message, Video, MoreApps, ItemCount };

struct ItemLook {
    const char* picture;
    bool hasEnglishPicture;
    void (TitleScene::*action)();
};

constexpr std::array<ItemLook, ItemCount> itemLooks{{
    {"mainInviteButton.png", false, &TitleScene::showInvite},
    {"mainRankButton.png", true, &TitleScene::showRank},
    {"mainShopButton.png", true, &TitleScene::showShop},
    {"mainSettingButton.png", true, &TitleScene::showSetting},
    {"mainAchievementButton.png", true, &TitleScene::showAchievement},
    {"mainReviewButton.png", true, &TitleScene::showReview},
    {"mainFacebookButton.png", false, &TitleScene::showFacebook},
    {"messageBoxButton.png", false, &TitleScene::showMessageBox},
    {"freeFlag.png", false, &TitleScene::openOfferWall},
    {"moreApps.png", false, &TitleScene::showMoreApps},
}};

struct Slot {
    Item item;
    float column;
    /// In points above the row.
    float lift = 0;
    /// An item that is left out still gives its place to the glows and the timer.
    bool inMenu = true;
};

/// Evenly spaced columns. The gap between two of them is also the measure of the margin under the row.
struct Row {
    float columns;
    float marginInGaps;
    float extraMarginPoints;
    std::vector<Slot> slots;
};

Row rowFor(MarketId market) {
    using enum MarketId;
    const Slot social{Social, 4, 135};
    if (isOneOf(market, {GooglePlayFree, GooglePlayPaid, AppStore, AppStoreFree, TStore, TStoreFree, Naver, NaverFree,
                         Olleh})) {
        return {5, 1, 30, {{Shop, 0}, {Settings, 2}, {Achievements, 3}, {Review, 1}, social, {Video, 4}}};
    }
    if (market == MacAppStore) {
        return {5, 1, 0, {{Shop, 0}, {Settings, 3}, {Achievements, 1}, {Review, 2}, {Social, 4}}};
    }
    if (isTelevision(market)) {
        return {4, 1.0f / 3, 0, {{Shop, 0}, {Settings, 2}, {Achievements, 1}, {Social, 3}}};
    }
    if (market == NoPurchases) {
        return {4, 1.0f / 3, 0, {{Shop, 0}, {Settings, 2}, {Achievements, 1}}};
    }
    const std::vector<Slot> withFriends{{Invite, 0}, {Rank, 1}, {Shop, 0},    {Settings, 2},       {Achievements, 3},
                                        {Review, 1}, social,    {Message, 2}, {Video, 4, 0, false}};
    return {5, 1, 30, withFriends};
}

Vec2 placeIn(const Row& row, const Slot& slot, Size cell) {
    const float gap = (windowSize().width - row.columns * cell.width) / (row.columns + 1);
    const float lift = slot.item == Shop ? cell.width / 4 : slot.lift;
    const float margin = std::min(gap * row.marginInGaps, largestMarginPoints) + row.extraMarginPoints;
    return cell.centre() + Vec2{gap + slot.column * (gap + cell.width), margin + lift};
}

std::array<std::shared_ptr<MenuItem>, ItemCount> makeItems(TitleScene& title) {
    std::array<std::shared_ptr<MenuItem>, ItemCount> items;
    std::ranges::transform(itemLooks, items.begin(), [&title](const ItemLook& look) {
        return MenuItem::create(look.hasEnglishPicture ? localizedPicture(look.picture) : look.picture,
                                [&title, action = look.action](Node&) { (title.*action)(); });
    });
    return items;
}

int secondsUntilNextVideo() {
    constexpr double farthestTime = 1e15;
    const double pressed = std::clamp(store().getDouble(saved::videoAdsWatchTime, 0), -farthestTime, farthestTime);
    return saturatingDifference(static_cast<std::int64_t>(pressed) + videoCooldownSeconds,
                                TimeManager::getInstance().getCurrentTime());
}

} // namespace

void TitleScene::addButtons() {
    const auto items = makeItems(*this);
    const Row row = rowFor(game().marketId);
    mainMenu = addChild(Menu::create({}), menuZ);
    mainMenu->setTag(menuTag);
    for (const Slot& slot : row.slots) {
        items[slot.item]->setPosition(placeIn(row, slot, items[Invite]->size()));
        if (slot.inMenu) {
            mainMenu->addChild(items[slot.item]);
        }
    }

    videoButton = items[Video];
    if (game().marketId != MarketId::NoPurchases) {
        addGlows(videoButton->position(), fastVideoGlowTag, slowVideoGlowTag);
    }
    addGlows(items[Shop]->position() + Vec2{-5, -43}, noTag, noTag);
    sandglass = addChild(makeSandglass());
    videoTimerLabel = addChildAt(Label::create("", font::latin, 30), videoButton->position() + Vec2{0, -60}, menuZ);
    schedule<&TitleScene::timeTick>(1);
}

void TitleScene::addGlows(Vec2 position, int firstTag, int secondTag) {
    const auto addGlow = [&](int tag, Action turn) {
        Sprite* glow = addChildAt(Sprite::fromFile("backLight.png"), position);
        glow->setTag(tag);
        glow->setOpacity(glowOpacity);
        glow->run(repeatForever(std::move(turn)));
    };
    addGlow(firstTag, rotateBy(5, 360));
    addGlow(secondTag, rotateBy(10, -360));
}

void TitleScene::timeTick() {
    if (!TimeManager::getInstance().webTimeValid) {
        videoTimerLabel->setVisible(true);
        return;
    }
    const int secondsLeft = secondsUntilNextVideo();
    const bool ready = secondsLeft <= 0;
    videoButton->setEnabled(ready);
    videoButton->setOpacity(ready ? 255 : waitingVideoOpacity);
    for (const int tag : {fastVideoGlowTag, slowVideoGlowTag}) {
        if (Node* glow = childByTag(tag)) {
            glow->setVisible(ready);
        }
    }
    videoTimerLabel->setVisible(!ready);
    if (!ready) {
        videoTimerLabel->setText(game().getTimeLeftInString(secondsLeft));
    }
}

void TitleScene::openOfferWall() {
    game().showVideo(VideoRewardKind::Gem);
    store().setDouble(saved::videoAdsWatchTime, static_cast<double>(TimeManager::getInstance().getCurrentTime()));
    store().flush();
    // At once, or a quick second tap would slip in before the next tick.
    timeTick();
}

void TitleScene::showShop() {
    scenes().push(ShopLayer::scene(), fadeThroughBlack(shopFadeSeconds));
    game().setPage(PAGE_SHOP);
}

void TitleScene::showSetting() {
    game().setPage(PAGE_SETTING);
    startButton->setVisible(false);
    game().pushLayer(this, MainSettingLayer::create());
}

void TitleScene::showAchievement() {
    game().setPage(PAGE_ACHIEVEMENT);
    game().pushLayer(this, AchievementManager::create());
}

void TitleScene::showReview() {
    openStorePage(game().marketId);
}

void TitleScene::showFacebook() {
    openSocialPage();
}

} // namespace quorvane
