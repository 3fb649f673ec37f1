/*
 * Checks that TMX text is read into a TileMap with the right cells, tile properties and layer
 * opacity, and that malformed text is refused. Small encoders turn a list of cells into
 * little-endian bytes, optionally compress them and write them as base64; mapWith then wraps layer
 * text in one fixed map. Most tests pass the result straight to TileMap::createWithXml, while one
 * goes through files and search paths with TileMap::create. Failures are judged by a null map
 * together with the lines left in the log.
 */
#include "engine/resources/tile_map.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "engine/base/log.h"
#include "fixtures.h"

namespace engine {
namespace {

using testing::ResourceTest;

// Packs three bytes into 24 bits and writes them as four digits of six bits, highest first. The
// first cell, 1, begins with the bytes 1, 0, 0, so n is 65536, the digit indexes are 0, 16, 0, 0
// and the text is AQAA. Empty input gives an empty string.
std::string base64(const std::vector<std::uint8_t>& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    // Written as i + 2 < size() because size() - 2 would wrap round to a huge unsigned number for
    // inputs of under two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        for (int k = 3; k >= 0; --k) out += digits[(n >> (6 * k)) & 63];
    }
    // A single byte is left: its 8 bits need two digits, and two signs of padding fill the group
    // of four. The 24 raw bytes of kCells leave no remainder, but a compressed stream can have any
    // length.
    if (i + 1 == bytes.size()) {
        std::uint32_t n = bytes[i] << 16;
        out += digits[(n >> 18) & 63];
        out += digits[(n >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        // Two bytes are left: 16 bits need three digits and one sign of padding.
        std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8);
        out += digits[(n >> 18) & 63];
        out += digits[(n >> 12) & 63];
        out += digits[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

// Writes each cell as four bytes, lowest first, whatever the byte order of the machine: 258
// becomes 2, 1, 0, 0.
std::vector<std::uint8_t> littleEndian(const std::vector<std::uint32_t>& cells) {
    std::vector<std::uint8_t> bytes;
    for (std::uint32_t c : cells) {
        for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<std::uint8_t>(c >> (8 * k)));
    }
    return bytes;
}

// Compresses in a single deflate call. The window size argument also picks the wrapper: 15 gives a
// zlib stream, and adding 16, hence 31, gives a gzip one.
std::vector<std::uint8_t> compressed(const std::vector<std::uint8_t>& bytes, bool gzip) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzip ? 31 : 15, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the largest size the output can reach, so one call with Z_FINISH has room
    // to complete; the buffer is cut to the real length afterwards.
    std::vector<std::uint8_t> out(deflateBound(&stream, bytes.size()) + 32);
    // zlib declares its input pointer without const by default, though deflate only reads from it.
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// A 3 x 2 map with one tile set whose tiles 0 and 2 carry properties, and the given layers.
std::string mapWith(const std::string& layers) {
    // With firstgid 1, the local tiles 0, 2 and 3 are the map's ids 1, 3 and 4. Id 2 has no tile
    // element and id 4 has an empty properties element, two different ways to have no properties.
    // The object group stands before the layers to show that an element the map does not use is
    // passed over. The layer text is spliced in just before the closing tag.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.2" orientation="orthogonal" renderorder="right-down" width="3" height="2"
     tilewidth="154" tileheight="154">
  <properties><property name="theme" value="water"/></properties>
  <tileset firstgid="1" name="cells" tilewidth="154" tileheight="154">
    <image source="cells.png" width="308" height="308"/>
    <tile id="0"><properties>
      <property name="mainLayer" value="true"/>
      <property name="monsterType" value="purple"/>
    </properties></tile>
    <tile id="2"><properties>
      <property name="IceCubeType" type="int" value="2"/>
      <property name="note">two
lines</property>
    </properties></tile>
    <tile id="3"><properties/></tile>
  </tileset>
  <objectgroup name="ignored"><object id="1"><properties><property name="x" value="1"/></properties></object></objectgroup>
)" + layers +
           "</map>";
}

// The cells every encoding below stores: row 0 = 1, 0, 3; row 1 = 2 flipped three ways, 4, 0.
const std::vector<std::uint32_t> kCells = {
    1, 0, 3, 2 | kTileFlippedHorizontally | kTileFlippedVertically | kTileFlippedDiagonally, 4, 0};

class TileMapTest : public ResourceTest {};

TEST_F(TileMapTest, EveryLayerEncodingGivesTheSameCells) {
    auto bytes = littleEndian(kCells);
    // In TMX the flip flags are the top bits of a 32-bit cell, so this number is beyond the range
    // of a signed int and the text readers must parse it as unsigned.
    std::string flipped = std::to_string(kCells[3]);
    struct Case {
        const char* what;
        std::string data;
    };
    // The variants also cover small liberties of the format: line breaks around the csv and base64
    // text, and a tile element without a gid, which counts as an empty cell just like gid 0.
    const Case cases[] = {
        {"csv", "<data encoding=\"csv\">\n1,0,3,\n" + flipped + ",4,0\n</data>"},
        {"xml", "<data><tile gid=\"1\"/><tile/><tile gid=\"3\"/><tile gid=\"" + flipped +
                    "\"/><tile gid=\"4\"/><tile gid=\"0\"/></data>"},
        {"base64", "<data encoding=\"base64\">\n  " + base64(bytes) + "\n</data>"},
        {"base64 zlib", "<data encoding=\"base64\" compression=\"zlib\">" +
                            base64(compressed(bytes, false)) + "</data>"},
        {"base64 gzip", "<data encoding=\"base64\" compression=\"gzip\">" +
                            base64(compressed(bytes, true)) + "</data>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string layer =
            "<layer name=\"monsterLayer\" width=\"3\" height=\"2\">" + c.data + "</layer>";
        TileMap* map = TileMap::createWithXml(mapWith(layer), folder.path());
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->mapSize(), Size(3, 2));
        EXPECT_EQ(map->tileSize(), Size(154, 154));
        // The size in pixels is cells times tile size: 3 x 154 = 462 and 2 x 154 = 308.
        EXPECT_EQ(map->getContentSize(), Size(462, 308));
        TileLayer* monsters = map->layerNamed("monsterLayer");
        ASSERT_NE(monsters, nullptr);
        EXPECT_EQ(monsters->layerSize(), Size(3, 2));
        EXPECT_EQ(monsters->tileIdAt(0, 0), 1u);
        EXPECT_EQ(monsters->tileIdAt(1, 0), 0u);
        EXPECT_EQ(monsters->tileIdAt(2, 0), 3u);
        EXPECT_EQ(monsters->tileIdAt(0, 1), 2u);  // flip bits stripped
        EXPECT_EQ(monsters->rawTileAt(0, 1), kCells[3]);
        EXPECT_EQ(monsters->tileIdAt(1, 1), 4u);
        // One step past each of the four edges reads as an empty cell, so callers can look at
        // neighbours without checking bounds.
        for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, 2}, {0, -1}}) {
            EXPECT_EQ(monsters->tileIdAt(x, y), 0u) << x << "," << y;
        }
    }
}

TEST_F(TileMapTest, PropertiesAreReadByTileId) {
    std::string layer =
        "<layer name=\"mainLayer\" width=\"3\" height=\"2\"><data encoding=\"csv\">"
        "1,2,3,4,0,0</data></layer>";
    TileMap* map = TileMap::createWithXml(mapWith(layer));
    ASSERT_NE(map, nullptr);
    const ValueMap* first = map->propertiesOfTile(1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->at("mainLayer").asBool());
    EXPECT_EQ(first->at("monsterType").asString(), "purple");
    EXPECT_EQ(first->count("monsterFrozen"), 0u);
    // A raw cell value can be passed as it is: the flip bits are removed before the lookup,
    // leaving id 3.
    const ValueMap* third = map->propertiesOfTile(3 | kTileFlippedHorizontally);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->at("IceCubeType").asInt(), 2);
    // This value is written as the element's text instead of a value attribute, and its line break
    // is kept.
    EXPECT_EQ(third->at("note").asString(), "two\nlines");
    EXPECT_EQ(map->propertiesOfTile(2), nullptr);  // a tile without properties
    EXPECT_EQ(map->propertiesOfTile(4), nullptr);  // an empty properties element
    EXPECT_EQ(map->propertiesOfTile(0), nullptr);
    // Id 99 lies above the only set's first id, yet no tile element describes it.
    EXPECT_EQ(map->propertiesOfTile(99), nullptr);
    EXPECT_EQ(map->mapProperties().at("theme").asString(), "water");
    // The tile set's picture is missing: the map still reads and says so once.
    EXPECT_EQ(Log::count("missing asset: texture cells.png"), 1);
    // Asking for a layer that is not there gives null and also logs, so it is not a silent way to
    // test for a layer.
    EXPECT_EQ(map->layerNamed("iceCubeLayer"), nullptr);
    EXPECT_TRUE(Log::contains("missing asset: tilemap layer"));
}

TEST_F(TileMapTest, LoadsFromTheSearchPathsWithThePictureBesideIt) {
    folder.write("tilemap/cells.png", testing::solidPng(308, 308, 9, 9, 9));
    folder.write("tilemap/level1.tmx",
                 mapWith("<layer name=\"a\" width=\"3\" height=\"2\"><data encoding=\"csv\">"
                         "1,1,1,1,1,1</data></layer>"));
    FileSystem::instance().addSearchPath("tilemap");
    TileMap* map = TileMap::create("level1.tmx");
    ASSERT_NE(map, nullptr);
    // Neither the map nor its picture was reported missing. This has to be checked before
    // level2.tmx is asked for, as that adds such a line.
    EXPECT_EQ(Log::count("missing asset"), 0);
    EXPECT_EQ(TileMap::create("level2.tmx"), nullptr);
    EXPECT_TRUE(Log::contains("missing asset: tilemap level2.tmx"));
}

TEST_F(TileMapTest, MalformedMapsGiveNullAndOneLine) {
    auto bytes = littleEndian(kCells);
    std::string tooManyTilesets = "<map width=\"1\" height=\"1\" tilewidth=\"1\" tileheight=\"1\">";
    // The <= writes one set more than the limit allows; the first ids still run 1, 2, 3 and so on,
    // leaving the number of sets as the thing to refuse.
    for (std::size_t i = 0; i <= kMaxTmxTilesets; ++i) {
        tooManyTilesets += "<tileset firstgid=\"" + std::to_string(i + 1) + "\"/>";
    }
    tooManyTilesets += "</map>";
    // The first five fail at the document or the map element. Then come layers whose data does not
    // give exactly six valid cells: three or seven values, a negative one, a wrong separator, and
    // AAAA, which decodes to 3 bytes where 24 are needed. Next are raw bytes labelled zlib, a
    // compression that is not supported, and characters outside base64. The rest ask for too much:
    // 100000 x 100000 is ten thousand million cells, and 65,536 x 65,536 pixels is 2 to the power
    // 32, once for the map and once for a layer inside a small map.
    const std::string cases[] = {
        "",
        "<map",
        "<nomap/>",
        "<map orientation=\"isometric\" width=\"1\" height=\"1\" tilewidth=\"1\" "
        "tileheight=\"1\"/>",
        "<map width=\"x\" height=\"1\" tilewidth=\"1\" tileheight=\"1\"/>",
        mapWith("<layer name=\"a\" width=\"3\" height=\"2\"><data "
                "encoding=\"csv\">1,2,3</data></layer>"),
        mapWith("<layer name=\"a\" width=\"3\" height=\"2\"><data "
                "encoding=\"csv\">1,2,3,4,5,6,7</data></layer>"),
        mapWith("<layer name=\"a\" width=\"3\" height=\"2\"><data "
                "encoding=\"csv\">1,-2,3,4,5,6</data></layer>"),
        mapWith("<layer name=\"a\" width=\"3\" height=\"2\"><data "
                "encoding=\"csv\">1;2,3,4,5,6</data></layer>"),
        mapWith("<layer name=\"a\" width=\"3\" height=\"2\"><data "
                "encoding=\"base64\">AAAA</data></layer>"),
        mapWith("<layer name=\"a\" width=\"3\" height=\"2\"><data encoding=\"base64\" "
                "compression=\"zlib\">" +
                base64(bytes) + "</data></layer>"),
        mapWith("<layer name=\"a\" width=\"3\" height=\"2\"><data encoding=\"base64\" "
                "compression=\"zstd\">AAAA</data></layer>"),
        mapWith("<layer name=\"a\" width=\"3\" height=\"2\"><data "
                "encoding=\"base64\">!!!!</data></layer>"),
        mapWith("<layer name=\"a\" width=\"100000\" height=\"100000\"><data/></layer>"),
        // 65,536 tiles of 65,536 pixels: the width in pixels does not fit an int.
        "<map width=\"65536\" height=\"1\" tilewidth=\"65536\" tileheight=\"1\"/>",
        "<map width=\"1\" height=\"1\" tilewidth=\"65536\" tileheight=\"65536\">"
        "<layer name=\"a\" width=\"1\" height=\"65536\"><data/></layer></map>",
        tooManyTilesets,
    };
    for (const auto& xml : cases) {
        // Emptied for each case, so that the count of 1 below belongs to this text alone.
        Log::clear();
        EXPECT_EQ(TileMap::createWithXml(xml), nullptr) << xml;
        EXPECT_EQ(Log::count("bad tile map"), 1) << xml;
    }
}

TEST_F(TileMapTest, EachIdBelongsToTheSetWithTheLargestFirstIdNotAboveIt) {
    // Sets written out of order; two share a first id, and the first of them holds its tiles.
    auto set = [](int firstGid, const char* value) {
        // Each set describes its local tiles 0 and 1, so the value read back tells both which set
        // and which tile was found.
        return "<tileset firstgid=\"" + std::to_string(firstGid) +
               "\"><tile id=\"0\"><properties><property name=\"set\" value=\"" + value +
               "\"/></properties></tile><tile id=\"1\"><properties><property name=\"set\" "
               "value=\"" +
               value + "-second\"/></properties></tile></tileset>";
    };
    TileMap* map = TileMap::createWithXml(
        "<map width=\"1\" height=\"1\" tilewidth=\"1\" tileheight=\"1\">" + set(20, "c") +
        set(1, "a") + set(10, "b") + set(10, "shadowed") + "</map>");
    ASSERT_NE(map, nullptr);
    const struct {
        std::uint32_t id;
        // For example, id 11 falls in the set that starts at 10, as 20 is too high; 11 - 10 is
        // local tile 1, hence b-second.
        const char* set;
    } cases[] = {{1, "a"},         {2, "a-second"}, {10, "b"},
                 {11, "b-second"}, {20, "c"},       {21, "c-second"}};
    for (const auto& c : cases) {
        const ValueMap* properties = map->propertiesOfTile(c.id);
        ASSERT_NE(properties, nullptr) << c.id;
        EXPECT_EQ(properties->at("set").asString(), c.set) << c.id;
    }
    // Id 0 is the empty cell; 3, 12 and 22 are each local tile 2 of their set, which is not
    // described. The search does not fall back to an earlier set or to the shadowed one.
    for (std::uint32_t id : {0u, 3u, 12u, 22u}) EXPECT_EQ(map->propertiesOfTile(id), nullptr) << id;
}

TEST_F(TileMapTest, LayerOpacityIsClampedAndAnUnreadableOneIsIgnored) {
    const struct {
        const char* written;
        // Opacity is scaled to 0..255 and rounded: 0.5 x 255 = 127.5 becomes 128. The text nan
        // needs a rule of its own, since comparisons with NaN are false and plain clamping may let
        // it through; it is treated like unreadable text and leaves the layer opaque.
        int opacity;
    } cases[] = {{"0.5", 128}, {"2", 255}, {"-1", 0}, {"nan", 255}, {"x", 255}};
    for (const auto& c : cases) {
        TileMap* map = TileMap::createWithXml(
            mapWith(std::string("<layer name=\"a\" width=\"3\" height=\"2\" opacity=\"") +
                    c.written + "\"><data encoding=\"csv\">1,2,3,4,5,6</data></layer>"));
        ASSERT_NE(map, nullptr) << c.written;
        ASSERT_NE(map->layerNamed("a"), nullptr) << c.written;
        EXPECT_EQ(map->layerNamed("a")->getOpacity(), c.opacity) << c.written;
    }
}

}  // namespace
}  // namespace engine
