/*
 * Draws small scenes on a 100 x 100 display and reads the pixels back. A two-coloured flag makes
 * position, flipping, turning and overlap visible in single pixels, and plain colour layers do the
 * same for transitions. `pixel` draws the scene anew each time, so a change to a node shows in the
 * next reading without a step; only transitions need time to pass.
 */
#include "engine/EngineTest.h"
#include "engine/graphics/Display.h"
#include "engine/map/TileMap.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

constexpr Color red{255, 0, 0};
constexpr Color green{0, 255, 0};
constexpr Color blue{0, 0, 255};

class Drawing : public EngineTest {
protected:
    /// Red on its left, green on its right, 20 x 10 as scaled.
    Sprite* addFlag(Vec2 position, int z = 0) {
        Sprite* flag = scene->addChildAt(Sprite::fromImage({2, 1, {red, green}}), position, z);
        // Keeps the border between red and green sharp; blending would spoil exact colour checks.
        flag->setFilter(Filter::Nearest);
        flag->setScale(10);
        return flag;
    }

    Color pixel(int x, int y) {
        engine.draw();
        // The captured image has its first row at the top, while the scene's y starts at the
        // bottom.
        return engine.display().capture().at(x, 99 - y);
    }
};

TEST_F(Drawing, FollowsAnchorScaleFlipAndClockwiseRotation) {
    Sprite* flag = addFlag({50, 50});
    // Centred on 50, 50, the flag covers x from 40 to 60 and y from 45 to 55.
    EXPECT_EQ(pixel(40, 45), red);
    EXPECT_EQ(pixel(59, 54), green);
    EXPECT_EQ(pixel(39, 50), black);

    flag->setAnchor({0, 0});
    flag->setFlippedX(true);
    EXPECT_EQ(pixel(50, 50), green);
    EXPECT_EQ(pixel(69, 59), red);

    flag->setRotation(90);
    // Turned clockwise about its lower left corner, the flag hangs down from y 50 to 30, with red
    // in the lower half. Turned the other way, it would miss this point.
    EXPECT_EQ(pixel(55, 35), red);
}

TEST_F(Drawing, OrdersByZThenByAdding) {
    Sprite* first = addFlag({50, 50});
    Sprite* second = addFlag({60, 50});
    EXPECT_EQ(pixel(55, 50), red);
    // Setting the same z again counts as adding anew, which puts the node in front of its equals.
    first->setZ(0);
    EXPECT_EQ(pixel(55, 50), green);

    second->removeFromParent();
    // A child with a negative z is drawn behind its own parent, and from 0 on in front of it.
    Node* cover = first->addChild(std::make_shared<ColorLayer>(blue), -1);
    EXPECT_EQ(pixel(55, 50), green);
    cover->setZ(0);
    EXPECT_EQ(pixel(55, 50), blue);
}

TEST_F(Drawing, TransitionsShowBothScenes) {
    scene->addChild(std::make_shared<ColorLayer>(red));
    scenes().push(Scene::holding(std::make_shared<ColorLayer>(blue)), crossFade(1));
    // The change is applied at the end of the first step, leaving 30 frames, half of the fade.
    step(31);
    EXPECT_NEAR(pixel(50, 50).r, 127, 3);
    EXPECT_NEAR(pixel(50, 50).b, 127, 3);

    scenes().replace(Scene::holding(std::make_shared<ColorLayer>(green)), fadeThroughBlack(1));
    // A quarter of the way through, blue is half faded to black; at three quarters green is half
    // faded in.
    step(16);
    EXPECT_NEAR(pixel(50, 50).b, 127, 3);
    step(30);
    EXPECT_NEAR(pixel(50, 50).g, 127, 3);
}

TEST_F(Drawing, TilesShowNoSeamsAndCostNothingOutOfView) {
    // The tile in use lies between red and blue, so sampling even slightly beyond its edge would
    // show.
    const auto texture = std::make_shared<Texture>(Image{3, 1, {red, green, blue}});
    texture->setFilter(Filter::Nearest);
    const Tileset tileset{1, 3, 3, 0, 0, {1, 1}, texture};
    auto* layer =
        scene->addChildAt(std::make_shared<TileLayer>(MapGrid{500, 500, 1, 1}, std::vector<std::uint32_t>(500 * 500, 2),
                                                      std::vector{tileset}),
                          {-33.5f, -71.3f});
    layer->setScale(6.7f);

    EXPECT_EQ(engine.draw(), 1);
    EXPECT_EQ(engine.display().capture().pixels, std::vector(100 * 100, green));
    // At 6.7 units a tile, 100 units touch at most 16 tiles each way, and 17 leaves one to spare.
    // The whole map would take a million vertices.
    EXPECT_LE(engine.buildDrawList().vertices().size(), 17U * 17 * 4);
}

TEST_F(Drawing, AMissingOrBrokenPictureIsNamedAndShowsNothing) {
    ASSERT_TRUE((Image{2, 1, {red, green}}).writePng(scratch.pathOf("whole.png")));
    // Forty bytes hold the PNG signature and header but no complete pixel data, so the size can be
    // read and the picture cannot.
    scratch.write("cut.png", quorvane::readFile(scratch.pathOf("whole.png")).substr(0, 40));
    scratch.write("words.png", "no picture");
    for (const char* file : {"absent.png", "cut.png", "words.png"}) {
        scene->addChildAt(Sprite::fromFile(file), {50, 50});
        EXPECT_EQ(pixel(50, 50), black);
        EXPECT_TRUE(takeError(file));
    }
}

} // namespace
} // namespace engine
