/*
 * Fills the costume shelf and handles its buttons. setUpCostumes finds the panels once, wires them
 * and hands over to updateCostumeLayer, which redraws each as owned or locked from the game's
 * state. A click either wears an owned costume or buys a locked one, and both ways end in
 * wearCostume, which saves and redraws. A panel's tag is its costume's number, and its button
 * carries the same tag, so costumeOf works for either.
 */
#include "shop/ShopLayer.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "engine/text/Label.h"
#include "engine/widgets/Layout.h"
#include "shop/Shelf.h"
#include "shop/ShopAchievements.h"

namespace quorvane {
namespace {

constexpr int priceStepCoins = 1000;
constexpr Vec2 checkOffset{125, 125};

CostumeIndex costumeOf(const Node& node) {
    return static_cast<CostumeIndex>(node.tag());
}

// Costume 3 costs 3 * 1000 = 3000 coins; costume 0 comes to 0.
int priceOf(CostumeIndex costume) {
    return static_cast<int>(costume) * priceStepCoins;
}

TextId skillOf(CostumeIndex costume) {
    using enum CostumeIndex;
    switch (costume) {
    case Thief: return TextId::SkillCoinDrop;
    case Mithril: return TextId::SkillRunFast;
    case Iron:
    case Baby:
    case Batty:
    case Worker: return TextId::SkillExtraLife;
    case Bunny: return TextId::SkillWolfStop;
    case Indian: return TextId::SkillDoublePower;
    case Astronaut: return TextId::SkillDoubleJump;
    case Hook: return TextId::SkillIgnoreLaser;
    case Red:
    case Santa: return TextId::SkillIgnoreSpike;
    default: return TextId::SkillNone;
    }
}

// The test that findPanels applies; the functions below dereference these parts unchecked.
bool isCostumePanel(const Node& panel) {
    return hasPriceButton(panel, "btnSelect") && panel.find<Label>("lblName") && panel.find<Label>("lblDescription") &&
           panel.find<Sprite>("sptHero");
}

// Sets what stays the same whether the costume is owned or not, so it runs once per panel.
void introduceCostume(Node& panel) {
    auto* name = panel.find<Label>("lblName");
    name->setText(game().getCostumeName(costumeOf(panel)));
    game().setLocallizedFont(name);
    game().setLocallizedFont(panel.find<Label>("lblDescription"));

    auto* hero = panel.find<Sprite>("sptHero");
    hero->showFile(game().getCostumeImageName(costumeOf(panel)));
    // Nearest filtering keeps the pixels' edges hard at double size.
    hero->setFilter(Filter::Nearest);
    hero->setScale(2);
}

void showOwned(Node& panel) {
    auto* button = panel.find<Button>("btnSelect");
    button->setPictures("batterCharactorSelectButton.png");
    auto* caption = button->find<Label>("lblPrice");
    caption->setText(costumeOf(panel) == game().getLastCostume() ? "SELECTED" : "SELECT");
    // showLocked does not undo this placing: a panel is expected to go from locked to owned, not
    // back.
    caption->setPosition(button->size().centre());
    caption->setAnchor({0.5f, 0.5f});
    caption->setScale(0.7f);
    panel.find("sptHero")->setColor(white);
    panel.find<Label>("lblDescription")->setText(ShopLayer::getSkill(costumeOf(panel)));
}

void showLocked(Node& panel) {
    auto* button = panel.find<Button>("btnSelect");
    button->setPictures("coinButton.png");
    showPrice(*button, priceOf(costumeOf(panel)));
    // A black tint leaves just the hero's outline; showOwned turns it white to bring the colours
    // back.
    panel.find("sptHero")->setColor(black);
    panel.find<Label>("lblDescription")->setText("???");
}

} // namespace

const char* ShopLayer::getSkill(CostumeIndex costume) {
    return text(skillOf(costume));
}

// Needs layoutRoot to be set. For the shelf's width, the window's is divided by the shelf's scale:
// 1200 at scale 0.8 gives 1500, which is drawn 1200 wide.
void ShopLayer::setUpCostumes() {
    auto* shelf = layoutRoot->find<ScrollView>("svCostume");
    costumePanels = findPanels(shelf, "pnlCostume_%d", costumeCount, isCostumePanel);
    // With no panels costumeCheck stays null. updateCostumeLayer then has nothing to loop over and
    // does not touch it.
    if (costumePanels.empty()) {
        return;
    }
    for (Node* panel : costumePanels) {
        connect(*panel, "btnSelect", [this](Node& sender) { onCostumeClick(sender); });
        introduceCostume(*panel);
    }
    // The row runs from one edge of the window to the other, however wide that is.
    shelf->setSize({winSize.width / shelf->scaleX(), shelf->size().height});
    costumeCheck = addCheckMark(*shelf);
    updateCostumeLayer();
}

void ShopLayer::updateCostumeLayer() {
    for (Node* panel : costumePanels) {
        const CostumeIndex costume = costumeOf(*panel);
        if (!game().getCostumeUnlocked(costume)) {
            showLocked(*panel);
            continue;
        }
        showOwned(*panel);
        if (costume == game().getLastCostume()) {
            moveCheckMark(*costumeCheck, panel->position() + checkOffset);
        }
    }
}

void ShopLayer::onCostumeClick(Node& sender) {
    const CostumeIndex costume = costumeOf(sender);
    if (game().getCostumeUnlocked(costume)) {
        wearCostume(costume);
    } else if (canAfford(priceOf(costume))) {
        buyCostume(costume);
    }
}

void ShopLayer::wearCostume(CostumeIndex costume) {
    game().setLastCostume(costume);
    game().flush();
    game().playSelectSound();
    updateCostumeLayer();
}

void ShopLayer::buyCostume(CostumeIndex costume) {
    game().addCoin(-priceOf(costume));
    // Must come before wearCostume redraws the shelf, or the panel would still show as locked.
    game().setCostumeUnlocked(costume);
    if (costume == CostumeIndex::Bunny) {
        completeAchievement(AchievementId::CharmingGirl);
        showAchievementComplete(text(TextId::CostumeBunny));
    }
    wearCostume(costume); // Its flush saves the whole purchase.
    game().playSelectSound();
}

} // namespace quorvane
