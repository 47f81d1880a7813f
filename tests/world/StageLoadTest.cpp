/*
 * Covers the way from a stage number to a playable stage: the choice of file, the refusal of
 * unusable ones, and what a load takes over from the game's state. Maps come from text, from
 * damaged copies written to the scratch folder, or from a hand-written editor file. Several tests
 * load twice, because what matters is what the second load keeps, uses up or leaves untouched.
 */
#include "engine/services/Assets.h"
#include "support/StageTest.h"
#include "world/StageFile.h"

namespace quorvane {
namespace {

using StageLoadTest = StageTest;

const TextMap flatGround{{"", "", " P", "####", "####"}};

// Changes the first occurrence only. The text must contain it: otherwise find gives npos and
// replace throws std::out_of_range.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

TEST(StageFileTest, OnlyTheTutorialHasVariants) {
    using enum MarketId;
    using enum Language;
    struct Case {
        int theme;
        int stage;
        MarketId market;
        Language language;
        const char* file;
    };
    // Theme and stage count from 0 here and from 1 in the file name, so {6, 0} is VNStage7_1.tmx.
    // Only the first three stages of theme 0 vary. The market can outweigh the language: Korean
    // gets VNStage1_2_Cn.tmx in one market and VNStage1_3_En.tmx in another.
    const Case cases[] = {
        {0, 0, GooglePlayFree, Korean, "VNStage1_1.tmx"},
        {0, 2, GooglePlayFree, Chinese, "VNStage1_3_En.tmx"},
        {0, 3, Daduzi, English, "VNStage1_4.tmx"},
        {6, 0, GooglePlayFree, English, "VNStage7_1.tmx"},
        {0, 0, MacAppStore, English, "VNStage1_1_En_Pc.tmx"},
        {0, 1, MacAppStore, Korean, "VNStage1_2.tmx"},
        {0, 0, Daduzi, Korean, "VNStage1_1_Daduzi.tmx"},
        {0, 1, Daduzi, Korean, "VNStage1_2_Cn.tmx"},
        {0, 1, NoPurchases, Portuguese, "VNStage1_2_Pr.tmx"},
        {0, 1, NoPurchases, English, "VNStage1_2.tmx"},
        {0, 0, Ouya, Korean, "VNStage1_1_Ouya.tmx"},
        {0, 2, AndroidTv, Korean, "VNStage1_3_En.tmx"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stageFileName(c.theme, c.stage, c.market, c.language), c.file);
    }
}

TEST_F(StageLoadTest, TheTutorialIsBakedForEveryMarketAndLanguage) {
    using enum Language;
    // The loop ends at AndroidTv, so a market added after it in the enum would go unchecked.
    for (int market = 0; market <= static_cast<int>(MarketId::AndroidTv); ++market) {
        for (const Language language : {English, Korean, Chinese, Portuguese}) {
            for (const int stage : {0, 1, 2}) {
                const std::string file = stageFileName(0, stage, static_cast<MarketId>(market), language);
                EXPECT_TRUE(assets().locate("res/" + file)) << file;
            }
        }
    }
}

TEST_F(StageLoadTest, UnusableFileIsReportedAndChangesNothing) {
    play(flatGround);
    const HelloWorld* playing = &stage();
    // Values that a successful load would change are set up beforehand, and the sounds of the
    // first load are cleared, so that any trace of a refused one can be seen.
    game().stageRunning = false;
    game().armedItems[ItemKind::GuidedMissile] = true;
    sounds.clear();
    // A refusal returns no scene, reports the file by name, and leaves both the running stage and
    // its number, 3, in place.
    const auto expectRefusal = [&](int number, const char* file) {
        EXPECT_FALSE(game().getStageScene(number));
        EXPECT_TRUE(takeError(file));
        EXPECT_EQ(&stage(), playing);
        EXPECT_EQ(game().currentStage, 3);
    };

    // The unusable contents are an empty file, one cut off halfway, and two that lack a required
    // layer, Stage or Unit. The file for index 4 is VNStage1_5.tmx. Number 20 below has no file at
    // all.
    const std::string good = flatGround.toTmx();
    for (const std::string& bad :
         {std::string(), good.substr(0, good.size() / 2), replaced(good, "name='Stage'", "name='Floor'"),
          replaced(good, "name='Unit'", "name='Things'")}) {
        scratch.write("VNStage1_5.tmx", bad);
        expectRefusal(4, "VNStage1_5.tmx");
    }
    expectRefusal(20, "VNStage1_21.tmx");
    EXPECT_FALSE(game().stageRunning);
    EXPECT_TRUE(game().armedItems[ItemKind::GuidedMissile]);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(StageLoadTest, OddMapsStillPlay) {
    std::vector<std::string> oneScreen(10, std::string(15, ' '));
    oneScreen[6] = " P";
    oneScreen[7] = "###############";
    // Among these are a map without a hero, doors placed outside the map, a switch without a door,
    // and a Dugong both in water and on dry ground. The largest int as a door's column would
    // overflow in careless arithmetic.
    const TextMap maps[] = {
        {{"###"}},
        {{"", " PK", "###", "###"}},
        {oneScreen},
        {.rows = {"123", " P ", "###", "###"}, .doors = {{1, 2, 3}, {2, -2, -1}, {3, 2147483647, 0}}},
        {{"1", " P", "###", "###"}},
        {{"~f~", "~P~", "###", "###"}, {{'f', enemy("Dugong")}}},
        {{" f", " P", "###", "###"}, {{'f', enemy("Dugong")}}},
    };
    for (const TextMap& map : maps) {
        play(map);
        step(120);
        for (const Vertex& vertex : runtime().buildDrawList().vertices()) {
            // One test serves both coordinates: if either is infinite or not a number, so is their
            // sum.
            ASSERT_TRUE(std::isfinite(vertex.position.x + vertex.position.y));
        }
    }
}

TEST_F(StageLoadTest, MapFromAnEditorPlaysWithItsOwnTilesets) {
    scratch.write("own.tsx", R"(<tileset name="own" tilewidth="16" tileheight="16">
        <image source="vantle.png"/>
        <tile id="0"><properties><property name="Type" value="Block"/></properties></tile>
        <tile id="1"><properties><property name="Hero" type="bool" value="true"/></properties></tile>
        <tile id="2"><properties><property name="Enemy" value="Wolf"/><property name="Coin"/></properties></tile>
        <tile id="3"><properties><property name="Enemy" value="wolf"/></properties></tile>
        <tile id="4"><properties><property name="Helper" value="TriggerDoor2"/></properties></tile>
    </tileset>)");
    // The floor's second tile is mirrored, and 99999999 is in no tileset.
    playTmx(R"(<?xml version="1.0" encoding="UTF-8"?>
    <map version="1.10" orientation="orthogonal" width="4" height="4" tilewidth="16" tileheight="16" infinite="0">
      <tileset firstgid="5001" source="own.tsx"/>
      <layer name="Sky"><data encoding="csv">5001,0,0,0, 0,0,0,0, 0,0,0,0, 0,0,0,99999999</data></layer>
      <layer name="Unit"><data encoding="csv">5005,0,5004,5003, 0,5002,0,99999999, 0,0,0,0, 0,0,0,0</data></layer>
      <layer name="Stage"><data encoding="csv">0,0,0,0, 0,0,0,0, 5001,2147488649,99999999,0, 0,0,0,0</data></layer>
      <objectgroup name="Object">
        <object name="TriggerDoor2" x="400" y="400"><properties>
          <property name="Open" type="bool" value="false"/>
          <property name="x" type="int" value="1"/><property name="y" type="int" value="3"/>
        </properties></object>
      </objectgroup>
    </map>)");
    // The tile with both an Enemy and a Coin property, gid 5003, becomes a pickup and no enemy.
    EXPECT_EQ(stage().pickups.size(), 1);
    EXPECT_TRUE(stage().enemies.empty());
    EXPECT_EQ(stage().unitTiles->gidAt(2, 0), 5004) << "an unknown enemy's marker stays";
    // The object's properties place the door at column 1, row 3, not its own x and y of 400. Door
    // 2 is three cells wide, so its last cell is column 3.
    EXPECT_EQ(stage().stageTiles->gidAt(3, 3), TriggerDoorInfo::closedGid);
    // Column 1 of the floor is the mirrored tile: 2147488649 is 5001 with the top bit set, the
    // format's flag for a horizontal flip. Coming to rest at 32 + 13 = 45 shows that it is still
    // solid.
    hero().setPosition({24, 48});
    step(settlingFrames);
    EXPECT_EQ(hero().position(), (Vec2{24, 45}));
    // Drawing must get past the gid that no tileset has.
    runtime().buildDrawList();
}

TEST_F(StageLoadTest, StageUsesUpTheArmedItems) {
    play(flatGround);
    game().setLastCostume(CostumeIndex::Baby);
    game().costumeBonus = true;
    for (const ItemKind item : {ItemKind::ExtraLife, ItemKind::DoubleJump, ItemKind::GuidedMissile}) {
        game().armedItems[item] = true;
    }
    play(flatGround);
    // Energy is 7 with the items and the bonus, and 5 on the next load, when nothing has been
    // armed again.
    EXPECT_EQ(hero().maxEnergy, 7);
    EXPECT_TRUE(hero().doubleJumpEnabled && stage().homingEnabled);

    play(flatGround);
    EXPECT_EQ(hero().maxEnergy, 5);
    EXPECT_FALSE(hero().doubleJumpEnabled || stage().homingEnabled);
}

TEST_F(StageLoadTest, LeftStageHearsNoSwipesAndIsFreed) {
    playSettled(flatGround);
    scenes().pop();
    // The frames let the popped scene go before the swipe arrives.
    step(2);
    swipe({0, -50});
    EXPECT_EQ(logged("oneway cancel y"), 0);
    // The game's own references must be empty too, not left pointing at the old layers.
    EXPECT_FALSE(game().getCurrentStageLayer() || game().getHudLayer());
}

} // namespace
} // namespace quorvane
