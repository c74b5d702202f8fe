/*
 * Checks how TMX text becomes layers, object groups and drawn tiles, and how broken text is
 * refused. Helpers wrap the parts in a map, which goes to TmxDocument::parse for bare data or to
 * TileMap::fromText for a node. A refused map gives no result and leaves a fault, which the tests
 * take and search for the file name.
 */
#include <gmock/gmock.h>

#include "engine/files/FileUtils.h"
#include "engine/tilemap/TileMap.h"
#include "support/Faults.h"
#include "support/Folders.h"
#include "support/Stage.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// The map is 2 tiles of 10 high, so 20 in all, and a layer in it needs 2 * 2 = 4 tiles.
std::string mapOf(const std::string& body) {
  return R"(<map width="2" height="2" tilewidth="10" tileheight="10">)" + body + "</map>";
}

std::string layerOf(const std::string& attributes, const std::string& data) {
  return "<layer name=\"Ground\"><data " + attributes + ">" + data + "</data></layer>";
}

TEST(TileMap, ReadsEveryEncodingAlike) {
  for (const std::string& layer : {
           // 300 does not fit into one byte: a reader that kept just the low byte would give 44.
           layerOf(R"(encoding="csv")", "1,2,\n0,300"),
           layerOf(R"(encoding="base64")", "AQAAAAIAAAAAAAAALAEAAA=="),
           layerOf(R"(encoding="base64" compression="zlib")", "eJxjZGBgYGKAAB1GBgYAAOsAMQ=="),
           layerOf(R"(encoding="base64" compression="gzip")", "H4sIAAAAAAACA2NkYGBgYoAAHUYGBgDqPs5FEAAAAA=="),
       }) {
    EXPECT_THAT(TmxDocument::parse(mapOf(layer), "1.tmx").value().layers.at(0).tiles, ElementsAre(1, 2, 0, 300));
  }
}

TEST(TileMap, ObjectsAreDictionariesWithYUp) {
  test::Stage stage;
  const TileMap* map = TileMap::fromText(mapOf(R"(<objectgroup name="npc">
    <object name="7" x="3" y="4" width="5" height="6"><properties><property name="face" value="left"/></properties></object>
  </objectgroup>)"),
                                         "1.tmx");
  // TMX measures y down to the object's top, the result up to its bottom edge: 20 - 4 - 6 = 10.
  // Attributes and custom properties share one dictionary of strings.
  const TmxDictionary expected{{"name", "7"},  {"x", "3"},      {"y", "10"},
                               {"width", "5"}, {"height", "6"}, {"face", "left"}};
  EXPECT_THAT(map->getObjectGroup("npc")->objects, ElementsAre(expected));
  EXPECT_EQ(map->getObjectGroup("portal"), nullptr);
}

TEST(TileMap, ABrokenMapIsAFaultThatNamesIt) {
  test::Faults faults;
  // In turn: a tag that never closes, a width beyond the range of an int, three tiles instead of
  // four, and data that does not unpack as zlib.
  for (const std::string& text : {std::string("<map"), std::string(R"(<map width="1e12" height="1"/>)"),
                                  mapOf(layerOf(R"(encoding="csv")", "1,2,3")),
                                  mapOf(layerOf(R"(encoding="base64" compression="zlib")", "AAAA"))}) {
    EXPECT_EQ(TileMap::fromText(text, "9.tmx"), nullptr) << text;
    EXPECT_THAT(faults.take(), HasSubstr("9.tmx"));
  }
}

TEST(TileMap, TextThatEndsInsideACharacterEndsThere) {
  // The string once held a whole map. Its bytes past the end are still there, and reading on over the terminator
  // into them would make a map of text that was cut.
  const std::string start = R"(<map width="2" height="2" tilewidth="10" tileheight="10" name=")";
  // 0xE1 opens a character of three bytes. After the cut a terminator replaces the x, so a decoder
  // that took three bytes unchecked would swallow the terminator and y, then meet the closing
  // quote.
  std::string text = start + "\xE1" + "xy" + R"("/>)";
  text.resize(start.size() + 1);

  test::Faults faults;
  EXPECT_FALSE(TmxDocument::parse(text, "9.tmx").has_value());
  EXPECT_THAT(faults.take(), HasSubstr("9.tmx"));
}

TEST(TileMap, ALayerDrawsItsTilesAlsoAfterLeavingTheMap) {
  test::TempDir folder;
  test::Stage stage;
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes, at the first of which a plain C string would end.
  const std::string image = folder.write("tiles.ppm", "P6 2 1 255\n\xff\0\0\0\0\xff"s);  // red, blue
  const std::string tileset =
      R"(<tileset firstgid="1" tilewidth="1" tileheight="1"><image source=")" + image + R"("/></tileset>)";
  // Rows run from the top: blue and an empty cell above, red and blue below.
  TileMap* map = TileMap::fromText(R"(<map width="2" height="2" tilewidth="1" tileheight="1">)" + tileset +
                                       layerOf(R"(encoding="csv")", "2,0,1,2") + "</map>",
                                   "1.tmx");
  TileLayer* layer = map->getLayer("Ground");
  stage.scene().addChild(layer);
  // Each tile becomes a square of 20, so 10 and 30 are the middles of the squares.
  layer->setScale(20);
  stage.step();

  const Image picture = stage.screenshot();
  EXPECT_EQ(test::colorAt(picture, {10, 30}), color::kBlue);
  EXPECT_EQ(test::colorAt(picture, {30, 30}), color::kBlack);
  EXPECT_EQ(test::colorAt(picture, {10, 10}), color::kRed);
}

}  // namespace
