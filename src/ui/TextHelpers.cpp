/*
 * Builds menu items with a fitted caption, picks a label's font by language and turns a number of
 * seconds into a short text.
 */
#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "ui/widgets/StrokeLabel.h"

namespace quorvane {
namespace {

constexpr int minute = 60;
constexpr int hour = 60 * minute;
constexpr int day = 24 * hour;
constexpr float captionMargin = 15;

} // namespace

std::shared_ptr<MenuItem> GameManager::createMenuWithLabel(std::string_view imageFile, std::string_view text,
                                                           int fontSize, Color textColor, Color strokeColor,
                                                           MenuItem::Handler handler, int tag) {
    auto item = MenuItem::create(imageFile, std::move(handler));
    item->setTag(tag);
    auto caption = StrokeLabel::create(text, fontSize, textColor, strokeColor);
    // Keeps the margin free on both sides: a picture 200 wide leaves 170 for the caption.
    caption->shrinkToFit({item->size().width - 2 * captionMargin, 0});
    item->addChildAt(caption, item->size().centre() + Vec2{0, 5});
    return item;
}

void GameManager::setLocallizedFont(Label* label) {
    if (label) {
        label->setFont(isKorean() || deviceLanguage() == Language::Chinese ? font::cjk : font::latin);
    }
}

// Picks the format by size and drops smaller units without rounding: 200000 gives "2D", 90000
// gives "1D 1H", 3660 gives "1H 1M" and 90 gives "01:30". A second part that is zero is left out,
// so 3600 gives "1H". The tests run from the largest unit down, so each branch can rely on the
// earlier ones having failed.
std::string GameManager::getTimeLeftInString(int seconds) {
    if (seconds >= 2 * day) {
        return formatText("%dD", seconds / day);
    }
    if (seconds >= day) {
        const int hours = seconds % day / hour;
        return hours == 0 ? "1D" : formatText("1D %dH", hours);
    }
    if (seconds >= hour) {
        const int minutes = seconds % hour / minute;
        return minutes == 0 ? formatText("%dH", seconds / hour) : formatText("%dH %dM", seconds / hour, minutes);
    }
    return formatText("%02d:%02d", seconds / minute, seconds % minute);
}

} // namespace quorvane
