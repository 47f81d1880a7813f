/*
 * Builds a toast from a bar picture and an outlined title, then leaves the rest to one action
 * sequence that slides it in, waits and slides it out. The caller's two actions are steps of that
 * sequence, so the way back up starts only after `arrived` and the delay have finished.
 */
#include "ui/widgets/Toast.h"

#include "core/GameManager.h"
#include "ui/Effects.h"
#include "ui/widgets/StrokeLabel.h"

namespace quorvane {
namespace {

constexpr int toastZ = 100;
constexpr float toastScale = 2;
constexpr float slideSeconds = 0.5f;
constexpr float staySeconds = 1;
constexpr Color titleColor{53, 199, 253};
constexpr Vec2 titleStart{-123, 0};
constexpr Vec2 checkPosition{-147, 6};

} // namespace

Node* addToast(Node& screen, std::string_view text, Action arrived, Action left) {
    Node* toast = screen.addChild(std::make_shared<Node>(), toastZ);
    toast->setScale(toastScale);
    const Size bar = toast->addChild(Sprite::fromFile("achievementBar.png"))->size();

    StrokeLabel* title = toast->addChildAt(StrokeLabel::create(text, 24, 2, titleColor, black), titleStart);
    title->setAnchorPoint({0, 0.5f});
    // The room from the title's left edge to the bar's right end, less a margin of 12: a bar 400
    // wide leaves 200 + 123 - 12 = 311.
    title->shrinkToFit({bar.width / 2 - titleStart.x - 12, 0});

    const Size window = windowSize();
    const float height = bar.height * toastScale;
    // Starts with its lower edge on the window's top edge. The height includes the toast's scale
    // because the moves are measured in the screen's units, not the toast's.
    toast->setPosition({window.width / 2 + 15, window.height + height / 2});
    toast->run(sequence(easeIn(moveBy(slideSeconds, {0, -height}), 0.2f), std::move(arrived), delay(staySeconds),
                        easeIn(moveBy(slideSeconds, {0, height}), 4), std::move(left)));
    return toast;
}

void tickToast(Node& toast) {
    game().playSelectSound();
    addSparkle(toast, "yellowCheck.png", checkPosition);
    toast.addChildAt(Sprite::fromFile("yellowCheck.png"), checkPosition)->setScale(0.5f);
}

} // namespace quorvane
