/*
 * Drives the game with random input, weighted differently for menus and for play. A frame draws a
 * burst of acts, possibly none, and then steps the driver once. An act picks one habit from a
 * table by weight, and the habit sends touches, keys, wheel turns, host answers or a trip to the
 * background. The choices come from one generator seeded from the game's own. Fingers held over
 * several frames are remembered in `fingers`, so whatever cancels touches must clear that array
 * too.
 */
#include "drive/Monkey.h"

#include "core/GameManager.h"
#include "drive/Screen.h"
#include "engine/scene/Input.h"

namespace quorvane {
namespace {

constexpr int framesPerAct = 6;
/// One act in so many is followed by another before the next frame.
constexpr int actsPerFlurry = 4;
// Lies outside the ids 0 to 2 that `moveFinger` uses, so a tap never disturbs a finger that is
// being held.
constexpr int tappingFinger = 9;
constexpr float longestStroke = 200;
constexpr float mostNotches = 20;
// Repeats serve as weights: of eleven entries three are Right, two Jump and two Fire, which keeps
// the hero moving forward.
constexpr std::array playKeys{Key::Right, Key::Right, Key::Right, Key::Jump, Key::Jump,  Key::Fire,
                              Key::Fire,  Key::Left,  Key::Up,    Key::Down, Key::GetOff};

// The launch has to come first, because the seed is drawn from the running game's generator. The
// draw also moves that generator on by one.
std::uint64_t seedFrom(Driver& driver) {
    driver.host();
    return static_cast<std::uint64_t>(gameGenerator().next());
}

bool isPlaying() {
    const Screen screen = front().screen;
    return screen == Screen::Stage || screen == Screen::BossStage;
}

// On the quit box only the visible part of the refusing button counts as harmless. If that button
// can't be found, every point counts as a risk.
bool couldConfirmQuitting(Vec2 point) {
    if (front().screen != Screen::QuitBox) {
        return false;
    }
    const auto refusal = findOnScreen("noButton.png");
    return !refusal || !refusal->shown.contains(point);
}

} // namespace

Monkey::Monkey(Driver& driver) : driver(driver), random(seedFrom(driver)) {}

void Monkey::play(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        playFrame();
    }
    letGo();
}

void Monkey::playFrame() {
    // The first act comes in one frame of six and each further one with odds of one in four, which
    // averages 1/6 × 4/3, or two acts in nine frames.
    for (int odds = framesPerAct; oneIn(odds); odds = actsPerFlurry) {
        act();
    }
    driver.step();
}

void Monkey::letGo() {
    runtime().input().cancelTouches();
    fingers = {};
    driver.host().keyboard.releaseAll();
    driver.host().standIns.hold(false);
}

void Monkey::act() {
    struct Habit {
        void (Monkey::*act)();
        int inMenus;
        int inPlay;
    };
    // The weights add up to 100 in the menus and 238 in play, where toggling keys takes 200 of
    // them.
    static constexpr std::array<Habit, 8> habits{{{&Monkey::tapInFront, 30, 1},
                                                  {&Monkey::tapAnywhere, 15, 4},
                                                  {&Monkey::moveFinger, 30, 30},
                                                  {&Monkey::turnWheel, 6, 0},
                                                  {&Monkey::toggleKey, 6, 200},
                                                  {&Monkey::pressBack, 6, 1},
                                                  {&Monkey::answerHost, 6, 1},
                                                  {&Monkey::visitBackground, 1, 1}}};
    const bool playing = isPlaying();
    const auto weight = [playing](const Habit& habit) { return playing ? habit.inPlay : habit.inMenus; };
    int total = 0;
    for (const Habit& habit : habits) {
        total += weight(habit);
    }
    int draw = random.below(total);
    for (const Habit& habit : habits) {
        // In the menus a draw of 40 becomes 10 after the first habit and -5 after the second, so
        // `tapAnywhere` runs. A weight of 0 can't turn the draw negative, so that habit is never
        // picked.
        if ((draw -= weight(habit)) < 0) {
            (this->*habit.act)();
            return;
        }
    }
}

void Monkey::tapInFront() {
    tap(someButton());
}

void Monkey::tapAnywhere() {
    tap(anywhere());
}

/// In the menus half of the fingers come down on a button, and may stay there while something else happens.
void Monkey::moveFinger() {
    const int id = random.below(fingers.size());
    std::optional<Vec2>& finger = fingers.at(id);
    if (!finger) {
        finger = !isPlaying() && oneIn(2) ? someButton() : anywhere();
        putFingerDown(id, *finger);
    } else if (oneIn(2) && front().screen != Screen::QuitBox) {
        *finger += {random.between(-longestStroke, longestStroke), random.between(-longestStroke, longestStroke)};
        driver.touch(TouchPhase::Moved, id, *finger);
    } else {
        // A held finger also comes here whenever the quit box is in front, so it is never dragged
        // across that box.
        driver.touch(oneIn(4) ? TouchPhase::Cancelled : TouchPhase::Ended, id, *finger);
        finger.reset();
    }
}

void Monkey::turnWheel() {
    const Vec2 point = anywhere();
    runtime().input().turnWheel(point, random.between(-mostNotches, mostNotches));
}

void Monkey::toggleKey() {
    const Key key = playKeys.at(random.below(playKeys.size()));
    const bool favoured = key == Key::Right || key == Key::Fire || key == Key::Jump;
    // The favoured keys go down two times in three and up once; for the others it is the reverse.
    oneIn(3) != favoured ? driver.keyDown(key) : driver.keyUp(key);
}

void Monkey::pressBack() {
    driver.keyDown(Key::Back);
    driver.keyUp(Key::Back);
}

/// Answers come early, late, twice or of their own accord.
void Monkey::answerHost() {
    using enum StandIns::Answer;
    constexpr std::array answers{Ok, Fail, Cancel};
    StandIns& host = driver.host().standIns;
    switch (random.below(4)) {
    case 0: host.hold(!oneIn(3)); break;
    case 1: host.answerAgain(); break;
    default: host.answer(answers.at(random.below(answers.size())));
    }
}

void Monkey::visitBackground() {
    driver.host().keyboard.releaseAll();
    // Held keys are released before the game leaves the foreground. The host may answer while the
    // game is away, and forgotten fingers start again with a new touch.
    runtime().enterBackground();
    fingers = {};
    if (oneIn(2)) {
        answerHost();
    }
    runtime().enterForeground();
}

void Monkey::putFingerDown(int id, Vec2 point) {
    if (!couldConfirmQuitting(point)) {
        driver.touch(TouchPhase::Began, id, point);
    }
}

void Monkey::tap(Vec2 point) {
    // Both phases go out with no frame between them, unlike `Driver::tap`.
    putFingerDown(tappingFinger, point);
    driver.touch(TouchPhase::Ended, tappingFinger, point);
}

Vec2 Monkey::someButton() {
    std::vector<Seen> buttons = visibleNodesOf(*front().layer);
    std::erase_if(buttons, [](const Seen& seen) { return !seen.isOnScreen() || !dynamic_cast<Pressable*>(seen.node); });
    // The centre of the shown part is used, not of the whole box, so a half-scrolled button is
    // still hit where it is visible.
    return buttons.empty() ? anywhere() : buttons[random.below(std::ssize(buttons))].shown.centre();
}

Vec2 Monkey::anywhere() {
    return {random.between(0, windowSize().width), random.between(0, windowSize().height)};
}

} // namespace quorvane
