/*
 * Builds the panel, close button, title and empty scrolling list that a currency shop starts from;
 * the derived shop then fills the list, using rowPosition. The constructor makes the shop the
 * current page and goBack undoes that, so shops that lie over one another must close in reverse
 * order for the pages to come out right.
 */
#include "shop/CurrencyShop.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "engine/widgets/ScrollView.h"
#include "ui/PopupStack.h"
#include "ui/widgets/MyMessageBox.h"
#include "ui/widgets/Pieces.h"

namespace quorvane {
namespace {

constexpr float rowPitchPoints = 145;
constexpr float listHeightPoints = 440;

} // namespace

CurrencyShop::CurrencyShop(PageId page, std::string_view titlePicture)
    : pageBeneath(game().getPage()), previousPageBeneath(game().previousPage) {
    // Both old values were saved by the initialisers above, before these two lines overwrite them.
    game().previousPage = pageBeneath;
    game().setPage(page);

    const Vec2 centre = winSize.centre();
    const Size panel = addChildAt(Sprite::fromFile(localizedPicture("goldShopBackground.png")), centre)->size();
    addMenu(MenuItem::create("yellowCloseButton.png", [this](Node&) { goBack(); }),
            centre + panel.centre() - Vec2{10, 25});
    addList();
    addChildAt(Sprite::fromFile(localizedPicture(titlePicture)), centre + Vec2{-23, 235});
    if (isTelevision(game().marketId)) {
        addScrollArrows(panel);
    }
}

void CurrencyShop::addList() {
    // Five rows of 145 points make 725 points of content behind a 440 point opening, which leaves
    // 285 to scroll.
    scrollView =
        addChildAt(std::make_shared<ScrollView>(ScrollView::Direction::Vertical, Size{winSize.width, listHeightPoints},
                                                Size{winSize.width, packCount * rowPitchPoints}),
                   winSize.centre() - Vec2{285, 260});
}

void CurrencyShop::addScrollArrows(Size panel) {
    const auto up = makeScrollArrow(ArrowDirection::Up, [this](Node&) { scrollUp(); });
    const auto down = makeScrollArrow(ArrowDirection::Down, [this](Node&) { scrollDown(); });
    // Puts the arrows half their width inside the panel's right edge: a 600 point panel and a 60
    // point arrow give 270.
    const float x = (panel.width - up->size().width) / 2;
    up->setPosition(winSize.centre() + Vec2{x, 180});
    down->setPosition(winSize.centre() + Vec2{x, -240});
    addChild(Menu::create({up, down}));
}

Vec2 CurrencyShop::rowPosition(int row) {
    // Positions count upwards from the bottom of the content, so the order is turned round: row 0
    // gets 4 * 145 = 580 and row 4 gets 0.
    return {0, static_cast<float>(packCount - 1 - row) * rowPitchPoints};
}

void CurrencyShop::thankBuyer() {
    MyMessageBox::sharedMessageBox()->showDialog(*this, text(TextId::ThanksForPurchasing));
}

void CurrencyShop::goBack() {
    // A second press while the shop closes would otherwise write the saved pages again and pop the
    // layer twice.
    if (isClosing(*this)) {
        return;
    }
    game().setPage(pageBeneath);
    game().previousPage = previousPageBeneath;
    game().popLayer(this);
}

} // namespace quorvane
