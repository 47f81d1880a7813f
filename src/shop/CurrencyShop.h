#pragma once

#include "core/Codes.h"
#include "ui/EnableLayer.h"

namespace engine {
class ScrollView;
}

namespace quorvane {

/// What the coin shop and the gem store share: a titled panel around a list of five packs, and a page of its own from
/// its creation until it closes. One may lie over the other.
class CurrencyShop : public EnableLayer {
public:
    virtual void goBack();

    virtual void scrollUp() = 0;
    virtual void scrollDown() = 0;

protected:
    static constexpr int packCount = 5;
    static constexpr int firstScrollStep = -2;
    static constexpr int lastScrollStep = 0;

    CurrencyShop(PageId page, std::string_view titlePicture);

    /// Counted from the top.
    static Vec2 rowPosition(int row);
    void thankBuyer();

    Size winSize = windowSize();
    ScrollView* scrollView;

private:
    void addList();
    void addScrollArrows(Size panel);

    PageId pageBeneath;
    PageId previousPageBeneath;
};

} // namespace quorvane
