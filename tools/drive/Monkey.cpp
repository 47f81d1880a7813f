#include "drive/Monkey.h"

#include "core/GameManager.h"
#include "engine/scene/Input.h"

namespace quorvane {
namespace {

constexpr int framesPerAct = 5;
constexpr int tappingFinger = 9;
constexpr float longestStroke = 200;
constexpr std::array playKeys{Key::Right, Key::Right, Key::Right, Key::Jump, Key::Jump,  Key::Fire,
                              Key::Fire,  Key::Left,  Key::Up,    Key::Down, Key::GetOff};

std::uint64_t seedFrom(Driver& driver) {
    driver.host();
    return static_cast<std::uint64_t>(gameGenerator().next());
}

} // namespace

Monkey::Monkey(Driver& driver) : driver(driver), random(seedFrom(driver)) {}

void Monkey::play(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (random.below(framesPerAct) == 0) {
            act();
        }
        driver.step();
    }
    liftFingers();
    driver.host().keyboard.releaseAll();
}

void Monkey::act() {
    struct Habit {
        void (Monkey::*act)();
        int inMenus;
        int inPlay;
    };
    static constexpr std::array<Habit, 6> habits{{{&Monkey::tapSomething, 55, 1},
                                                  {&Monkey::moveFinger, 30, 20},
                                                  {&Monkey::toggleKey, 5, 170},
                                                  {&Monkey::pressBack, 4, 1},
                                                  {&Monkey::answerHost, 5, 1},
                                                  {&Monkey::visitBackground, 1, 1}}};
    if (game().getPage() == PAGE_QUIT) {
        pressBack();
        return;
    }
    const auto weight = [](const Habit& habit) { return game().stageRunning ? habit.inPlay : habit.inMenus; };
    int total = 0;
    for (const Habit& habit : habits) {
        total += weight(habit);
    }
    int draw = random.below(total);
    for (const Habit& habit : habits) {
        if ((draw -= weight(habit)) < 0) {
            (this->*habit.act)();
            return;
        }
    }
}

void Monkey::tapSomething() {
    std::vector<Seen> targets = visibleNodes();
    std::erase_if(targets, [](const Seen& seen) { return !seen.isOnScreen() || !dynamic_cast<Pressable*>(seen.node); });
    const Vec2 point = targets.empty() ? anywhere() : targets[random.below(std::ssize(targets))].shown.centre();
    driver.touch(TouchPhase::Began, tappingFinger, point);
    driver.touch(TouchPhase::Ended, tappingFinger, point);
}

void Monkey::moveFinger() {
    const int id = random.below(fingers.size());
    std::optional<Vec2>& finger = fingers.at(id);
    if (!finger) {
        finger = anywhere();
        driver.touch(TouchPhase::Began, id, *finger);
    } else if (random.below(2) == 0) {
        *finger += {random.between(-longestStroke, longestStroke), random.between(-longestStroke, longestStroke)};
        driver.touch(TouchPhase::Moved, id, *finger);
    } else {
        driver.touch(random.below(4) == 0 ? TouchPhase::Cancelled : TouchPhase::Ended, id, *finger);
        finger.reset();
    }
}

void Monkey::toggleKey() {
    const Key key = playKeys.at(random.below(playKeys.size()));
    const bool favoured = key == Key::Right || key == Key::Fire || key == Key::Jump;
    (random.below(3) == 0) != favoured ? driver.keyDown(key) : driver.keyUp(key);
}

void Monkey::pressBack() {
    driver.keyDown(Key::Back);
    driver.keyUp(Key::Back);
}

void Monkey::answerHost() {
    using enum StandIns::Answer;
    constexpr std::array answers{Ok, Fail, Cancel};
    driver.host().standIns.answer(answers.at(random.below(answers.size())));
}

void Monkey::visitBackground() {
    driver.host().keyboard.releaseAll();
    runtime().enterBackground();
    fingers = {};
    runtime().enterForeground();
}

void Monkey::liftFingers() {
    runtime().input().cancelTouches();
    fingers = {};
}

Vec2 Monkey::anywhere() {
    return {random.between(0, windowSize().width), random.between(0, windowSize().height)};
}

} // namespace quorvane
