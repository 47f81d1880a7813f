/*
 * Writes small map files into the scratch folder and loads them through the engine. The fixture
 * lays down a picture and a tileset that the maps refer to; `load` wraps the given tile data in a
 * 2 x 2 map. Well-formed data must give the same tiles in each encoding, and broken data must give
 * no map and an error with the file's name.
 */
#include "engine/map/TileMap.h"
#include "engine/EngineTest.h"

namespace engine {
namespace {

class TileMaps : public EngineTest {
protected:
    TileMaps() {
        // Wide enough for two tiles of 16 x 16, which become ids 1 and 2 in the map.
        Image{32, 16, std::vector(32 * 16, white)}.writePng(scratch.pathOf("tiles.png"));
        scratch.write("tiles.tsx", R"(<tileset tilewidth="16" tileheight="16"><image source="tiles.png"/>
            <tile id="1"><properties><property name="Type" value="Block"/></properties></tile></tileset>)");
    }

    // Replacing `ending` spoils the XML after data that is itself in order.
    std::shared_ptr<TileMap> load(const std::string& data, const std::string& ending = "</map>") {
        scratch.write("map.tmx", R"(<map width="2" height="2" tilewidth="16" tileheight="16">
            <tileset firstgid="1" source="tiles.tsx"/><group visible="0"><layer name="Ground">)" +
                                     data + "</layer></group>" + ending);
        return TileMap::load("map.tmx");
    }
};

TEST_F(TileMaps, LoadFromEveryEncoding) {
    for (const char* data : {
             R"(<data encoding="csv">1,0, 2147483650,2</data>)",
             R"(<data encoding="base64"> AQAAAAAAAAACAACAAgAAAA== </data>)",
             R"(<data encoding="base64" compression="zlib">eJxjZIAAJgaGBiBmAAACuACG</data>)",
             R"(<data encoding="base64" compression="gzip">H4sIAAAAAAACA2NkgAAmBoYGIGYAAKClGRsQAAAA</data>)",
         }) {
        const auto map = load(data);
        ASSERT_TRUE(map) << data;
        const TileLayer& layer = *map->layer("Ground");
        // The third value is 2147483650, which is 2 with the top bit set as a flip mark; `gidAt`
        // gives the bare 2. Column 2 lies outside the map and reads as 0, like an empty cell.
        EXPECT_EQ((std::array{layer.gidAt(0, 0), layer.gidAt(1, 0), layer.gidAt(0, 1), layer.gidAt(2, 0)}),
                  (std::array<Gid, 4>{1, 0, 2, 0}));
        EXPECT_FALSE(layer.isVisible()) << "its group is hidden";
        // Tile 1 of the tileset is id 2 here, since the map numbers that set from 1.
        EXPECT_EQ(map->tileProperties().at(2).at("Type"), "Block");
    }
}

TEST_F(TileMaps, ThatAreBrokenAreRefusedByName) {
    // In turn: three values for four cells, a word among numbers, a stream cut short, and a
    // compression the loader does not take.
    for (const char* data : {
             R"(<data encoding="csv">1,0,2</data>)",
             R"(<data encoding="csv">1,0,two,2</data>)",
             R"(<data encoding="base64" compression="zlib">eJxjZIAAJgaG</data>)",
             R"(<data encoding="base64" compression="zstd">AAAA</data>)",
         }) {
        EXPECT_FALSE(load(data)) << data;
        EXPECT_TRUE(takeError("map.tmx"));
    }
    EXPECT_FALSE(load(R"(<data encoding="csv">1,0,2,2</data>)", "<obj"));
    EXPECT_TRUE(takeError("map.tmx"));
}

} // namespace
} // namespace engine
