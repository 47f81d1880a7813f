/*
 * Feeds made-up SDL events to the desktop event handler while a stage is running, then compares
 * the game's key states, page and music. Keyboard, controller and touch all end in the same
 * `KeyStates`, so the tests mix them to see that one source neither wipes out nor outlives
 * another. Pausing and scene changes need `settle` or a step before their result can be read.
 */
#include "desktop/Events.h"
#include "engine/services/Audio.h"
#include "support/StageTest.h"

namespace quorvane {
namespace {

class EventsTest : public StageTest {
protected:
    EventsTest() { driver().startStage(1, 1); }

    // A new `Events` handles each event, so what is held down has to be kept outside that object.
    void send(const SDL_Event& event) { Events(driver().host()).handle(event); }

    void window(SDL_WindowEventID what) {
        SDL_Event event{SDL_WINDOWEVENT};
        event.window.event = what;
        send(event);
    }

    void key(SDL_Keycode code, Uint8 state) {
        SDL_Event event{state == SDL_PRESSED ? SDL_KEYDOWN : SDL_KEYUP};
        event.key.keysym.sym = code;
        event.key.state = state;
        send(event);
    }

    void button(SDL_GameControllerButton which, Uint8 state) {
        SDL_Event event{state == SDL_PRESSED ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP};
        event.cbutton.button = which;
        event.cbutton.state = state;
        send(event);
    }

    void stick(Sint16 value) {
        SDL_Event event{SDL_CONTROLLERAXISMOTION};
        event.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
        event.caxis.value = value;
        send(event);
    }

    void finger(SDL_EventType type, SDL_FingerID id, std::string_view picture) {
        runtime().display(); // SDL looks for touch devices in its video driver.
        const Vec2 point = findOnScreen(picture)->shown.centre();
        SDL_Event event{type};
        event.tfinger.fingerId = id;
        event.tfinger.x = point.x / windowSize().width;
        // SDL gives a finger's place as a fraction of the window with y running down, while the
        // game's y runs up. A point a quarter of the way up becomes 0.75.
        event.tfinger.y = 1 - point.y / windowSize().height;
        send(event);
    }

    void tapStart() {
        button(SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
        button(SDL_CONTROLLER_BUTTON_START, SDL_RELEASED);
        settle();
    }
};

TEST_F(EventsTest, ARestingStickLeavesTheDirectionPadAlone) {
    button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_PRESSED);
    button(SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // Under one percent of the full 32767, as from a stick nobody touches. Taken as "centred", it
    // would release the direction held on the pad.
    stick(300);
    EXPECT_EQ(game().keyStates, (KeyStates{.right = true, .fire = true}));

    button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_RELEASED);
    stick(SDL_JOYSTICK_AXIS_MIN);
    EXPECT_EQ(game().keyStates, (KeyStates{.left = true, .fire = true}));

    // A controller that is gone sends no release, so its held buttons have to be dropped here.
    send({SDL_CONTROLLERDEVICEREMOVED});
    EXPECT_EQ(game().keyStates, KeyStates{});
}

TEST_F(EventsTest, StartPausesAndResumesWithWhatIsHeldByThen) {
    tapStart();
    ASSERT_EQ(game().getPage(), PAGE_PAUSE);
    // Pressed during the pause, these must be remembered and handed over on resuming.
    stick(SDL_JOYSTICK_AXIS_MAX);
    key(SDLK_z, SDL_PRESSED);
    tapStart();
    EXPECT_EQ(game().getPage(), PAGE_STAGE);
    EXPECT_EQ(game().keyStates, (KeyStates{.right = true, .fire = true}));
}

TEST_F(EventsTest, AKeyHeldWhileAStageStartsCounts) {
    tapStart();
    pressAndSettle("restartButtonEn.png");
    // Both go down before the new stage is started and must still reach it in its first step.
    key(SDLK_RIGHT, SDL_PRESSED);
    button(SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    driver().startStage(1, 2);
    step();
    EXPECT_EQ(game().keyStates, (KeyStates{.right = true, .fire = true}));
}

TEST_F(EventsTest, LosingTheFocusLetsGoOfKeysPadAndFingers) {
    key(SDLK_RIGHT, SDL_PRESSED);
    // Left without a release on purpose: losing the focus must not make it act, which the page
    // check at the end confirms.
    key(SDLK_ESCAPE, SDL_PRESSED);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(game().keyStates, KeyStates{});

    stick(SDL_JOYSTICK_AXIS_MIN);
    finger(SDL_FINGERDOWN, 7, "aButton.png");
    finger(SDL_FINGERDOWN, 8, "bButton.png");
    EXPECT_EQ(game().keyStates, (KeyStates{.left = true, .jump = true, .fire = true}));
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    // Gives a pause wrongly set off by the lost keys or fingers time to appear.
    settle();
    EXPECT_EQ(game().keyStates, KeyStates{});
    EXPECT_EQ(game().getPage(), PAGE_STAGE);
}

TEST_F(EventsTest, MinimisingHoldsTheGameAndItsMusic) {
    // The hero is still falling as the stage begins, so an unchanged position means the game stood
    // still.
    const Vec2 inMidAir = hero().position();
    window(SDL_WINDOWEVENT_MINIMIZED);
    step(settlingFrames);
    EXPECT_EQ(hero().position(), inMidAir);
    EXPECT_EQ(audio().musicState(), Audio::MusicState::Paused);

    window(SDL_WINDOWEVENT_RESTORED);
    step(settlingFrames);
    EXPECT_NE(hero().position(), inMidAir);
    EXPECT_EQ(audio().musicState(), Audio::MusicState::Playing);
}

} // namespace
} // namespace quorvane
