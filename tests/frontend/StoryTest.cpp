/*
 * Checks that tapping through the opening and the ending cannot skip what must be seen. show()
 * pushes a story scene over the title and steps once, so a test can tap from its very start.
 */
#include "frontend/FrontendTest.h"

#include "frontend/Ending.h"
#include "frontend/Opening.h"

namespace quorvane {
namespace {

class Story : public FrontendTest {
protected:
    void show(std::shared_ptr<Scene> (*scene)()) {
        goToTitle();
        scenes().push(scene());
        step();
    }
};

TEST_F(Story, TapsBeforeTheOpeningsFirstLineSkipNothing) {
    show(Opening::scene);
    driver().tap(startBand);
    driver().tap(startBand);
    wait(1);
    EXPECT_TRUE(sees("kingFace.png"));
    EXPECT_EQ(game().getCurrentStageLayer(), nullptr);
}

TEST_F(Story, TapsDoNotHurryTheDragonsChange) {
    show(Ending::scene);
    ASSERT_TRUE(tapUntil([] { return sees("whiteExplode4.png"); }));
    // Each tap counts as two frames, so 150 taps span 300 frames, or five seconds at 60 a second.
    for (int frame = 0; frame < 5 * 60; frame += 2) {
        driver().tap(startBand);
    }
    EXPECT_TRUE(sees("endingDragon.png"));
    EXPECT_FALSE(sees("girlFace.png"));
    wait(0.6f);
    EXPECT_TRUE(sees("girlFace.png"));
}

} // namespace
} // namespace quorvane
