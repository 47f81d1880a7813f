/*
 * Declares the screen before a stage, whose methods are spread over several source files by
 * concern: layout and starting, the costume offer, item packs and account replies. They meet in
 * the fields below: the constructor fills the node pointers, and later calls redraw through them.
 * A purchase runs over several callbacks, from the popup to the question to its answer, and the
 * popup fields carry the choice from one to the next.
 */
#pragma once

#include "core/Codes.h"
#include "ui/DesktopKey.h"
#include "ui/EnableLayer.h"

#include <array>

namespace quorvane {

class GoldGemFlag;
class StrokeLabel;
struct ItemInfo;

// The values index packSizes and ItemInfo::prices and travel as the tags of the pack buttons, so
// their order must match those tables.
enum class ItemPack { Five, Fifteen, ThirtyFive };

/// The screen before a stage, where items are armed and bought. Arming takes a unit from the item's counter, and
/// leaving without playing gives it back.
class GameStartLayer : public EnableLayer {
public:
    GameStartLayer();

    static std::shared_ptr<GameStartLayer> create();

    // GameStartLayer.cpp

    /// Shows the current theme and stage.
    void setStage();
    void selectItem(Node& sender);
    void startGame();
    void startGameDone();
    void enableLayer();
    void goBack();
    void keyDown(DesktopKey key);
    void showShop() {}

    // CostumeOffer.cpp

    void setBetterCostume(int stage);
    bool hasCostume() const;
    void selectCostume();
    void messageBoxClosed(Node& caller);

    // ItemPacks.cpp

    void openPopup(Node& sender);
    void closeItemPopup();
    void buyProduct(Node& sender);
    void confirmBuying(Node& caller);
    void suggestShop(Node& caller);
    void updateItemCount();

    // GameStartAccount.cpp

    void onUseHeartComplete();
    void onUseHeartErrorComplete(const char* code, const char* message);
    void onLoadGameUserInfoComplete();
    void onLoadGameUserInfoErrorComplete(const char* code, const char* message);
    void confirmBuyingFlags(Node& caller);

private:
    template <class T> using ForEachItem = std::array<T, itemKindCount>;

    Vec2 fromCentre(float x, float y) const { return winSize.centre() + Vec2{x, y}; }
    void addButtons();
    void addItemButtons();
    MenuItem* addButton(std::string_view picture, Vec2 position, Pressable::Handler handler);
    void addHeading();
    void showHeading();
    void ask(std::string_view question, void (GameStartLayer::*onAnswer)(Node& caller));
    void stopWaiting();

    void addCostumeOffer();
    void startArrow();
    void showOfferedCostume();
    void showCostumeWorn(bool worn);
    void armCostumeBonus();

    void buyPack(const ItemInfo& item);
    void decorate(ItemKind item);

    Size winSize = windowSize();
    StrokeLabel* titleLabel = nullptr;
    std::array<Sprite*, starsPerStage> stars{};
    GoldGemFlag* balanceBar = nullptr;
    Sprite* spinner = nullptr;
    MenuItem* startButton = nullptr;
    int stageIndex = 0;

    Sprite* arrow = nullptr;
    Sprite* costumePicture = nullptr;
    MenuItem* costumeButton = nullptr;
    // Stays at this default until setBetterCostume picks one for a stage.
    CostumeIndex offeredCostume = CostumeIndex::Pimo;
    /// What was worn when the offer was made.
    std::optional<CostumeIndex> previousCostume;

    // These arrays are indexed by indexOf(kind). The buttons last, while decorate discards and
    // remakes the marks on them.
    ForEachItem<MenuItem*> itemButtons{};
    ForEachItem<Handle<Sprite>> badges;
    ForEachItem<Handle<Sprite>> badgePluses;
    ForEachItem<Handle<Sprite>> checkMarks;
    Handle<Layer> packPopup;
    ItemKind popupItem = ItemKind::ExtraLife;
    ItemPack popupPack = ItemPack::Five;
    // The currency of the last confirmed purchase, read by suggestShop to open the matching shop.
    bool shortOfGems = true;
};

} // namespace quorvane
