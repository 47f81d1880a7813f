/*
 * Sells item packs on the screen before a stage and draws the item counts. openPopup offers the
 * packs of one item, buyProduct asks about the chosen one, and confirmBuying passes a yes to
 * buyPack, which delivers the items or suggests a shop. The item and the pack wait in popupItem
 * and popupPack between these callbacks. Counts and balances live in GameManager, so
 * updateItemCount must run after a change for the badges to follow.
 */
#include "shop/dormant/GameStartLayer.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/Saturate.h"
#include "shop/GoldGemFlag.h"
#include "shop/dormant/ItemTable.h"
#include "ui/widgets/MyMessageBox.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/StrokeLabel.h"

namespace quorvane {
namespace {

// A stored count above this is taken as broken by repairCount.
constexpr int highestSoundCount = 10000;
constexpr Color extraLifeCountColor{255, 248, 67};

struct PackButton {
    ItemPack pack;
    const char* picture;
    // The button's distance from the screen's centre, whereas priceX is measured within the
    // button.
    float x;
    float priceX;
};

constexpr std::array<PackButton, packSizes.size()> packButtons{{
    {ItemPack::Five, "itemFiveButton.png", -180, 90},
    {ItemPack::Fifteen, "itemFifteenButton.png", 0, 90},
    {ItemPack::ThirtyFive, "itemThirtyFiveButton.png", 180, 95},
}};

/// 0 for a number that is no pack.
int sizeOf(ItemPack pack) {
    const auto index = static_cast<std::size_t>(pack);
    return index < packSizes.size() ? packSizes[index] : 0;
}

// Does not check the pack, unlike sizeOf; confirmBuying lets buyPack run only for a pack with a
// size.
int priceOf(const ItemInfo& item, ItemPack pack) {
    return item.prices[static_cast<std::size_t>(pack)];
}

std::shared_ptr<MenuItem> makePackButton(const ItemInfo& item, const PackButton& look, Pressable::Handler onBuy) {
    auto button = MenuItem::create(localizedPicture(look.picture), std::move(onBuy));
    // buyProduct reads the pack back from this tag.
    button->setTag(static_cast<int>(look.pack));
    const Vec2 iconPlace{item.costsGems() ? 40.0f : 30.0f, 52};
    button->addChildAt(Sprite::fromFile(item.costsGems() ? "gem.png" : "coin.png"), iconPlace)->setScale(0.75f);
    const auto price =
        StrokeLabel::create(formatText("%d", priceOf(item, look.pack)), 30, 3, white, black, font::pixel);
    price->shrinkToFit({88, 0});
    button->addChildAt(price, {look.priceX, 55});
    return button;
}

// Fifteen double jumps add 15 to the backup, take 75 gems and add 15 to the counter. The counter
// has to come last, because its flush is what saves the other changes.
void deliver(const ItemInfo& item, int count, int price) {
    if (item.backupKey) {
        game().setIntegerForKey(item.backupKey, saturatingSum(game().getIntegerForKey(item.backupKey, 0), count));
    }
    if (item.costsGems()) {
        game().takeGems(price);
    } else {
        game().addCoin(-price);
    }
    game().addItemCount(item.kind, count); // Its flush saves the whole purchase.
}

// Replaces a count outside 0 to 10000 by the backup, or by 0 if that is out of range too: a count
// of -3 with a backup of 20 becomes 20, with a backup of 20000 it becomes 0. Items without a
// backup key are left as they are.
void repairCount(const ItemInfo& item) {
    const auto isSound = [](int count) { return count >= 0 && count <= highestSoundCount; };
    if (item.backupKey && !isSound(game().getItemCount(item.kind))) {
        const int backup = game().getIntegerForKey(item.backupKey, 0);
        game().setItemCount(item.kind, isSound(backup) ? backup : 0);
    }
}

} // namespace

void GameStartLayer::openPopup(Node& sender) {
    const ItemInfo* item = itemTagged(sender);
    if (!item) {
        return;
    }
    popupItem = item->kind;
    const auto popup = std::make_shared<Layer>();
    // Kept so that closeItemPopup can pop this very layer.
    packPopup = popup;

    const Size panel = popup->addChildAt(Sprite::fromFile("itemBuyBackground.png"), winSize.centre())->size();
    popup->addChildAt(Sprite::fromFile(localizedPicture(formatText("%sItemImage.png", item->pictureStem))),
                      fromCentre(0, 160));
    popup->addChildAt(Sprite::fromFile("plusFiveTag.png"), fromCentre(230, -20), 1);
    popup->addChildAt(Label::create(text(item->description), font::cjk, 22), fromCentre(-1, 38))
        ->setAlignment(Align::Centre);

    Menu* menu = popup->addChild(Menu::create({}));
    for (const PackButton& look : packButtons) {
        menu->addChildAt(makePackButton(*item, look, [this](Node& button) { buyProduct(button); }),
                         fromCentre(look.x, -100));
    }
    menu->addChildAt(MenuItem::create("yellowCloseButton.png", [this](Node&) { closeItemPopup(); }),
                     fromCentre(-60, -60) + panel.centre());
    game().pushLayer(this, popup);
}

void GameStartLayer::closeItemPopup() {
    game().popLayer(packPopup);
    updateItemCount();
}

// Replaces the popup by a question. The pack is stored because confirmBuying learns only the
// answer, not what was asked.
void GameStartLayer::buyProduct(Node& sender) {
    closeItemPopup();
    popupPack = static_cast<ItemPack>(sender.tag());
    ask(formatText(text(TextId::BuyItemsQuestion), sizeOf(popupPack)), &GameStartLayer::confirmBuying);
}

void GameStartLayer::confirmBuying(Node& caller) {
    if (!wasConfirmed(caller)) {
        logInfo("No button touched");
        return;
    }
    logInfo("lets get items");
    // Works because the table is ordered by ItemKind.
    const ItemInfo& item = itemTable[indexOf(popupItem)];
    shortOfGems = item.costsGems();
    // A tag that was no pack has size 0, and stopping here also keeps priceOf from reading past
    // the prices.
    if (sizeOf(popupPack) > 0) {
        buyPack(item);
    }
    updateItemCount();
}

void GameStartLayer::buyPack(const ItemInfo& item) {
    const int price = priceOf(item, popupPack);
    const int balance = item.costsGems() ? game().getGem() : game().getCoin();
    // Unlike the other shops, this one never takes the last coin or gem.
    if (balance > price) {
        deliver(item, sizeOf(popupPack), price);
        return;
    }
    MyMessageBox::sharedMessageBox()->showDialog(
        *this, [this](Node& caller) { suggestShop(caller); },
        text(item.costsGems() ? TextId::NotEnoughGems : TextId::NotEnoughCoins), text(TextId::Yes), text(TextId::No));
}

void GameStartLayer::suggestShop(Node& caller) {
    if (wasConfirmed(caller)) {
        balanceBar->openShop(shortOfGems ? ShopKind::Gems : ShopKind::Coins);
    }
}

// Repairs before decorating, so that a badge shows the corrected count.
void GameStartLayer::updateItemCount() {
    for (const ItemInfo& item : itemTable) {
        repairCount(item);
        decorate(item.kind);
    }
}

// Rebuilds the marks of one button from scratch, so it can be called any number of times without
// stacking badges. The plus goes before the badge because it is the badge's child.
void GameStartLayer::decorate(ItemKind item) {
    const std::size_t index = indexOf(item);
    discard(badgePluses[index]);
    discard(badges[index]);
    discard(checkMarks[index]);

    MenuItem& button = *itemButtons[index];
    const Size size = button.size();
    Sprite* badge = button.addChildAt(Sprite::fromFile("badgeBackground.png"), {size.width - 15, size.height - 8});
    badges[index] = badge;

    const int count = game().getItemCount(item);
    // An item that has run out shows a plus in place of a number, and the label below is then
    // blank.
    if (count <= 0) {
        badgePluses[index] = badge->addChildAt(Sprite::fromFile("badgePlus.png"), badge->size().centre() + Vec2{0, 1});
    }
    const Color color = item == ItemKind::ExtraLife ? extraLifeCountColor : white;
    badge
        ->addChildAt(StrokeLabel::create(count > 0 ? formatText("%d", count) : " ", 30, 3, color, black, font::pixel),
                     badge->size().centre() + Vec2{2, 4})
        ->shrinkToFit({badge->size().width, 0});

    // The check mark is independent of the count, as arming the last unit leaves a count of 0.
    if (game().armedItems[item]) {
        checkMarks[index] = button.addChildAt(Sprite::fromFile("yellowCheck.png"), size.centre());
    }
}

} // namespace quorvane
