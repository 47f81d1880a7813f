/*
 * Keeps no separate number for the slider's value: the handle's x, measured from the bar's centre,
 * is the value, and value() turns it into 0 to 100. A touch that lands on the handle is claimed,
 * later moves shift the handle by as much as the finger travels, and each stage of the drag ends
 * in report(), which stores the value in the tag before it queues the callback. Dragging needs
 * both a handle from setSlideAndHandle and a call to addListener.
 */
#include "ui/widgets/SlideMenu.h"

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

constexpr float fullValue = 100;
/// Keeps a value that was set from reading back one lower through rounding.
constexpr float roundingSlack = 0.001f;

} // namespace

SlideMenu::SlideMenu() {
    setTouchEnabled(true);
}

std::shared_ptr<SlideMenu> SlideMenu::create() {
    return std::make_shared<SlideMenu>();
}

std::shared_ptr<SlideMenu> SlideMenu::create(std::string_view barFile, std::string_view handleFile, Callback began,
                                             Callback moved, Callback ended) {
    auto slider = create();
    slider->onBegan = std::move(began);
    slider->onMoved = std::move(moved);
    slider->onEnded = std::move(ended);
    slider->setSlideAndHandle(barFile, handleFile);
    return slider;
}

std::shared_ptr<SlideMenu> SlideMenu::create(std::string_view barFile, std::string_view handleFile, Callback moved) {
    return create(barFile, handleFile, {}, std::move(moved), {});
}

void SlideMenu::setSlideAndHandle(std::string_view barFile, std::string_view handleFile) {
    barWidth = addChild(Sprite::fromFile(barFile))->size().width;
    handle = addChildAt(Sprite::fromFile(handleFile), {-barWidth / 2, 0});
}

// Does not clamp, unlike setHandlePosition, so the caller must keep to 0 to 100. The tag stays as
// it was until the next report().
void SlideMenu::setValuePosition(int value) {
    if (handle) {
        handle->setPosition({-barWidth / 2 + barWidth * static_cast<float>(value) / fullValue, 0});
    }
}

void SlideMenu::setHandlePosition(Vec2 previous, Vec2 current) {
    if (handle) {
        handle->setPosition(
            {std::clamp(handle->position().x + current.x - previous.x, -barWidth / 2, barWidth / 2), 0});
    }
}

int SlideMenu::value() const {
    if (barWidth <= 0) {
        return 0;
    }
    // On a bar 200 wide, a handle at x = -50 gives (-50 + 100) * 100 / 200 = 25.
    return static_cast<int>((handle->position().x + barWidth / 2) * fullValue / barWidth + roundingSlack);
}

void SlideMenu::removeListener() {
    listening = false;
    draggingFinger.reset();
}

bool SlideMenu::claimTouch(const Touch& touch) {
    if (!listening || !handle || !handle->containsScreenPoint(touch.location)) {
        return false;
    }
    draggingFinger = touch.id;
    lastTouch = fromScreen(touch.location);
    report(onBegan);
    return true;
}

void SlideMenu::followTouch(TouchPhase phase, const Touch& touch) {
    if (draggingFinger != touch.id) {
        return;
    }
    // A cancelled touch leaves the handle where the last move put it, but still ends the drag and
    // runs onEnded.
    if (phase != TouchPhase::Cancelled) {
        const Vec2 point = fromScreen(touch.location);
        setHandlePosition(lastTouch, point);
        lastTouch = point;
    }
    if (phase == TouchPhase::Moved) {
        report(onMoved);
    } else {
        draggingFinger.reset();
        report(onEnded);
    }
}

void SlideMenu::report(const Callback& callback) {
    setTag(value());
    if (callback) {
        run(call(callback));
    }
}

float settingOf(const Node& slider) {
    return static_cast<float>(slider.tag()) / fullValue;
}

int sliderValueOf(float setting) {
    // Rounds to the nearest step where a plain cast would cut: 0.256 gives 26, not 25.
    return static_cast<int>(std::lround(setting * fullValue));
}

} // namespace quorvane
