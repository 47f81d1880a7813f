/*
 * Steps the engine at 60 frames a second and checks when actions, timers and scene changes take
 * effect. Callbacks leave letters in `heard`, so a string shows both their order and their number;
 * moves are judged by position. Within a step, actions run before timers, and scene changes come
 * last, so a node still gets that frame before its scene is covered.
 */
#include "engine/EngineTest.h"

namespace engine {
namespace {

using Time = EngineTest;

// Timers are bound to member functions, with or without the time passed; these two forward to
// whatever a test puts in. The function must be set before its timer fires, as calling an empty
// one throws.
struct Clock : Node {
    void a() { onA(); }
    void b(float dt) { onB(dt); }

    std::function<void()> onA;
    std::function<void(float)> onB;
};

Action act(std::function<void()> function) {
    return call(std::move(function));
}

TEST_F(Time, ActionsRunBeforeTimersAndTimersInTheOrderScheduled) {
    Clock* clock = scene->addChild(std::make_shared<Clock>());
    clock->onA = note('a');
    clock->onB = note('b');
    clock->schedule<&Clock::b>();
    clock->schedule<&Clock::a>();
    // Scheduling again what is already scheduled neither doubles it nor moves it behind 'a'.
    clock->schedule<&Clock::b>();
    clock->run(act(note('!')));
    EXPECT_EQ(heard, "");
    step(2);
    EXPECT_EQ(heard, "!baba");
}

TEST_F(Time, ATimerRepeatsOnceMoreThanItsCountAndReportsTheTimePassed) {
    Clock* clock = scene->addChild(std::make_shared<Clock>());
    std::vector<long> frames;
    clock->onB = [&](float dt) { frames.push_back(std::lround(dt * 60)); };
    // Half a second of delay is 30 frames, followed by two repeats 6 frames apart. The remaining
    // frames show that it then stops.
    clock->schedule<&Clock::b>(0.1f, 2, 0.5f);
    step(120);
    EXPECT_EQ(frames, (std::vector<long>{30, 6, 6}));
}

TEST_F(Time, AOneShotMayScheduleItselfAgain) {
    Clock* clock = scene->addChild(std::make_shared<Clock>());
    clock->onA = [&] {
        heard += 'a';
        // The new schedule is made while the old one is still firing, and must not be cleared away
        // with it.
        clock->scheduleOnce<&Clock::a>(0.1f);
    };
    clock->scheduleOnce<&Clock::a>(0.1f);
    step(18);
    EXPECT_EQ(heard, "aaa");
}

TEST_F(Time, WaitsWhileTheNodeIsPausedOrOutOfTheRunningScene) {
    const auto node = std::make_shared<Node>();
    node->run(moveBy(1, {60, 0}));
    step(10);
    scene->addChild(node);
    step(10);
    node->pause();
    step(10);
    node->resume();
    scenes().push(std::make_shared<Scene>());
    step(10);
    // At one unit a frame, it moved for 10 frames in the scene and for the one frame in which the
    // push was still waiting.
    EXPECT_NEAR(node->position().x, 11, 0.01);
}

TEST_F(Time, ACallbackMayRemoveItsOwnNodeAndOthersInMidPass) {
    Node* first = scene->addChild(std::make_shared<Node>());
    Clock* second = first->addChild(std::make_shared<Clock>());
    const Handle<Node> watched = second;
    second->onA = note('t');
    second->schedule<&Clock::a>();
    first->run(sequence(act([&] {
                            first->removeFromParent();
                            // The node has just left its parent but has to stay alive, children
                            // included, until this callback returns.
                            heard += first->children().empty() ? '?' : '1';
                        }),
                        act(note('2'))));
    second->run(act(note('3')));
    step();
    EXPECT_EQ(heard, "1");
    // With the step over, nothing holds the removed nodes any longer.
    EXPECT_FALSE(watched);
}

TEST_F(Time, OverlappingMovesAddUpAndEasesBendTheWay) {
    Node* node = scene->addChild(std::make_shared<Node>());
    node->run(easeIn(moveBy(1, {100, 0}), 2));
    node->run(easeOut(moveBy(1, {0, 100}), 2));
    step(15);
    // After a quarter of the time, easing in gives 0.25 squared, or 6.25 of 100, and easing out
    // gives its root, or 50.
    EXPECT_NEAR(node->position().x, 6.25, 0.01);
    EXPECT_NEAR(node->position().y, 50, 0.01);
    node->run(moveBy(0.1f, {5, 5}));
    step(45);
    EXPECT_NEAR(distance(node->position(), {105, 105}), 0, 0.01);
}

TEST_F(Time, ARepeatLosesNoTimeAtItsSeams) {
    scene->run(repeatForever(sequence(delay(0.07f), act(note('.')))));
    // Seven seconds hold 100 delays of 4.2 frames. Rounding each up to 5 whole frames would give
    // only 84.
    step(420);
    EXPECT_EQ(heard.size(), 100U);
}

TEST_F(Time, SceneChangesOfOneFrameTakeEffectTogether) {
    struct Watcher : Scene {
        void onEnter() override { ++entries; }
        int entries = 0;
    };
    const auto passedOver = std::make_shared<Watcher>();
    const auto last = std::make_shared<Watcher>();
    scenes().push(passedOver);
    scenes().pop();
    // A null scene is ignored and does not add to the depth.
    scenes().push(nullptr);
    scenes().push(last);
    EXPECT_EQ(scenes().running(), scene.get());
    step();
    EXPECT_EQ(passedOver->entries, 0);
    EXPECT_EQ(last->entries, 1);
    EXPECT_EQ(scenes().depth(), 2);

    // Asking for more than there is still leaves the bottom scene running.
    scenes().pop(5);
    step();
    EXPECT_TRUE(scene->isRunning());
}

} // namespace
} // namespace engine
