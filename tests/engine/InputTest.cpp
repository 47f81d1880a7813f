/*
 * Sends touches, wheel turns and key releases into a running scene and reads from `heard` which
 * receivers acted, each adding its own letter. The tests cover who comes first, what a scene
 * change does to a touch under way, and how a scroll view takes a drag away from the button
 * beneath it.
 */
#include "engine/scene/Input.h"
#include "engine/EngineTest.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

using enum TouchPhase;

class Touches : public EngineTest {
protected:
    template <class Widget> std::shared_ptr<Widget> make(char letter, Vec2 position = {50, 50}) {
        auto widget = std::make_shared<Widget>();
        widget->setSize({20, 20});
        widget->setPosition(position);
        widget->setHandler(note(letter));
        return widget;
    }

    TouchSubscription listen(Node& owner, char letter, int priority, bool swallows) {
        return listenToTouches(owner, {.priority = priority,
                                       .swallows = swallows,
                                       .began = [](const Touch&) { return true; },
                                       .ended = note(letter),
                                       .cancelled = note('x')});
    }

    void touch(TouchPhase phase, Vec2 point) { engine.input().touch(phase, {0, point}); }

    std::string tap(Vec2 point = {50, 50}) {
        // Emptied first, so the result holds the letters of this tap alone.
        heard.clear();
        touch(Began, point);
        touch(Ended, point);
        return heard;
    }
};

TEST_F(Touches, GoToWidgetsFrontFirstThenToListenersByPriority) {
    // Subscribed in the reverse of the expected order, so "ab" can come only from the priorities.
    // The results must be kept, since a listener ends with its subscription.
    const auto never = listen(*scene, 'c', 40, false);
    const auto second = listen(*scene, 'b', 30, true);
    auto first = listen(*scene, 'a', 20, false);
    Menu* menu = scene->addChild(Menu::create({make<MenuItem>('m')}), 1);
    Button* button = scene->addChild(make<Button>('w'));

    EXPECT_EQ(tap(), "m");
    menu->setEnabled(false);
    EXPECT_EQ(tap(), "w");
    button->setVisible(false);
    // The lower number goes first; 'b' swallows the touch, so 'c' hears nothing.
    EXPECT_EQ(tap(), "ab");
    first.reset();
    EXPECT_EQ(tap(), "b");
}

TEST_F(Touches, AreCancelledByASceneChangeAndHeldBackUntilItEnds) {
    const auto old = listen(*scene, 'o', 1, true);
    const auto next = Scene::holding(make<Button>('n'));
    touch(Began, {5, 5});
    scenes().push(next, crossFade(0.5f));
    step();
    // The listener that had claimed the touch is told of its cancelling and never of its end.
    EXPECT_EQ(heard, "x");
    EXPECT_EQ(tap(), "");
    step(30);
    EXPECT_EQ(tap(), "n");
    // The old scene is no longer running, so its listener, which takes any point, stays silent.
    EXPECT_EQ(tap({5, 5}), "");
}

TEST_F(Touches, ADragOnAButtonScrollsGlidesAndClicksNothing) {
    auto* view =
        scene->addChild(std::make_shared<ScrollView>(ScrollView::Direction::Horizontal, Size{70, 100}, Size{900, 100}));
    view->content().addChild(make<Button>('a'));
    view->content().addChild(make<Button>('b', {85, 50}));
    EXPECT_EQ(tap(), "a");
    // The button lies at x 85 and the view is only 70 wide.
    EXPECT_EQ(tap({85, 50}), "") << "clipped away";

    touch(Began, {50, 50});
    touch(Moved, {30, 50});
    step();
    touch(Ended, {30, 50});
    EXPECT_EQ(heard, "");
    // The content has followed the finger by exactly its 20 units, and the button gave up its
    // click.
    EXPECT_EQ(view->content().position().x, -20);
    step(200);
    EXPECT_LT(view->content().position().x, -60);

    engine.input().turnWheel({50, 50}, 5);
    step(200);
    // However far the wheel and the glide would carry it, the content stops at its start.
    EXPECT_EQ(view->content().position().x, 0);
}

TEST_F(Touches, OneKeyPressActsOnce) {
    struct Hearing : Layer {
        Hearing() { setKeysEnabled(true); }
        // Returning true marks the key as handled, which keeps it from the screen behind the
        // popup.
        bool onKeyReleased(KeyCode /*key*/) override { return ++presses > 0; }
        int presses = 0;
    };
    Hearing* screen = scene->addChild(std::make_shared<Hearing>());
    const Hearing* popup = screen->addChild(std::make_shared<Hearing>());
    engine.input().releaseKey(KeyCode::Back);
    EXPECT_EQ(popup->presses, 1);
    EXPECT_EQ(screen->presses, 0);
}

} // namespace
} // namespace engine
