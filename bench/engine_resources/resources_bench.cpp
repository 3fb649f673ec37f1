// Reading the resource formats at the sizes the game uses: a level map of 9 x 13 cells in three
// layers, a 1024 x 1024 sprite sheet of 100 frames, and a layout of 300 nodes. Then two hostile
// shapes whose cost must stay linear: a layout node with a very long name and many children, and
// finding the tile sets of a map's cells when the map has as many sets as it may.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/object.h"
#include "engine/render/png_writer.h"
#include "engine/resources/file_system.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/texture_cache.h"
#include "engine/resources/tile_map.h"
#include "engine/resources/tmx_reader.h"
#include "engine/widgets/layout_loader.h"

namespace {

// Builds its inputs in code, so that no case needs a game asset, and times the engine's map,
// sprite-sheet and layout readers on them. The text builders run before the timed loops; the sheet
// case also writes real files to a temporary folder and reads them back through the engine's file
// system. Cases that create engine objects drain the current release pool in each iteration, so
// that drain is part of their figures. The log, the file system root and the two caches are
// process-wide, so what one case leaves there is seen by the next.
std::string levelMap() {
    // The picture's declared size gives 1232 / 154 = 8 columns and 924 / 154 = 6 rows, 48 tiles,
    // of which the loop below gives properties to the first 40.
    std::string xml =
        "<?xml version=\"1.0\"?>\n<map orientation=\"orthogonal\" width=\"9\" height=\"13\" "
        "tilewidth=\"154\" tileheight=\"154\">\n<tileset firstgid=\"1\" name=\"cells\" "
        "tilewidth=\"154\" tileheight=\"154\">\n<image source=\"none.png\" width=\"1232\" "
        "height=\"924\"/>\n";
    const char* types[] = {"random", "red", "blue", "green", "purple", "pink", "yellow", "stone"};
    // Tile ids count from 0 within the set, while the layers use global ids that start at
    // firstgid, 1: tile 39 appears in a layer as 40. As a sample of the values, tile 10 gets
    // "blue" (10 % 8 = 2) and an IceCubeType of 1.
    for (int id = 0; id < 40; ++id) {
        xml += "<tile id=\"" + std::to_string(id) + "\"><properties>";
        xml += "<property name=\"mainLayer\" value=\"true\"/>";
        xml += std::string("<property name=\"monsterType\" value=\"") + types[id % 8] + "\"/>";
        xml += "<property name=\"IceCubeType\" value=\"" + std::to_string(id % 3) + "\"/>";
        xml += "</properties></tile>\n";
    }
    xml += "</tileset>\n";
    for (const char* layer : {"mainLayer", "monsterLayer", "iceCubeLayer"}) {
        xml += std::string("<layer name=\"") + layer +
               "\" width=\"9\" height=\"13\"><data encoding=\"csv\">\n";
        for (int cell = 0; cell < 9 * 13; ++cell) {
            // The step of 7 shares no factor with 40, so any 40 cells in a row use all 40 tiles.
            // Cell 8 gives 1 + 56 % 40 = 17. The leading 1 keeps out 0, which in TMX means an
            // empty cell.
            xml += std::to_string(1 + (cell * 7) % 40);
            // A row's last cell also ends the text line, and cell 116, the last of all, gets no
            // comma.
            if (cell + 1 < 9 * 13) xml += (cell % 9 == 8) ? ",\n" : ",";
        }
        xml += "\n</data></layer>\n";
    }
    return xml + "</map>\n";
}

void BM_ReadLevelMap(benchmark::State& state) {
    std::string xml = levelMap();
    for (auto _ : state) {
        auto map = engine::parseTmx(xml);
        benchmark::DoNotOptimize(map);
    }
}
BENCHMARK(BM_ReadLevelMap)->Unit(benchmark::kMicrosecond);

void BM_CreateLevelTileMap(benchmark::State& state) {
    // The map's text names none.png, which nothing here creates. Echo is off and the log is
    // cleared in each iteration so that messages neither print during the timing nor pile up.
    engine::Log::setEcho(false);
    std::string xml = levelMap();
    for (auto _ : state) {
        engine::TileMap* map = engine::TileMap::createWithXml(xml);
        benchmark::DoNotOptimize(map);
        engine::ReleasePool::current().drain();
        engine::Log::clear();
    }
}
BENCHMARK(BM_CreateLevelTileMap)->Unit(benchmark::kMicrosecond);

// Owns a temporary folder holding sheet.png and its sheet.plist, from construction to destruction,
// so it must outlive every read of them.
struct SheetFiles {
    std::string folder;
    SheetFiles() {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string. The slash added after it lets file names be appended directly.
        std::string pattern = (std::filesystem::temp_directory_path() / "sheet-XXXXXX").string();
        folder = std::string(mkdtemp(pattern.data())) + "/";
        // A 1024 x 1024 picture of 100 frames of 100 x 100, a gradient so it compresses like art.
        const int side = 1024;
        engine::Image picture(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                std::uint8_t* p = &picture.rgba[(static_cast<std::size_t>(y) * side + x) * 4];
                p[0] = static_cast<std::uint8_t>(x);
                p[1] = static_cast<std::uint8_t>(y);
                // The casts wrap at 256, so red and green repeat across the picture. Blue steps
                // every 100 pixels: in the last corner it is (10 + 10) * 20 = 400, stored as 144.
                p[2] = static_cast<std::uint8_t>((x / 100 + y / 100) * 20);
                p[3] = 255;
            }
        }
        engine::writePng(picture, folder + "sheet.png");
        std::string plist = "<plist version=\"1.0\"><dict><key>frames</key><dict>\n";
        for (int i = 0; i < 100; ++i) {
            // Frames lie 102 pixels apart, leaving a gap of 2. The last starts at 9 * 102 = 918
            // and ends at 1018, inside the 1024 side. Every third frame is marked rotated; being
            // square, it covers the same box either way.
            int x = (i % 10) * 102, y = (i / 10) * 102;
            plist +=
                "<key>frame_" + std::to_string(i) + ".png</key><dict><key>frame</key><string>{{" +
                std::to_string(x) + "," + std::to_string(y) +
                "},{100,100}}</string><key>offset</key><string>{0,0}</string><key>rotated</key>" +
                (i % 3 == 0 ? "<true/>" : "<false/>") +
                "<key>sourceSize</key><string>{100,100}</string></dict>\n";
        }
        plist +=
            "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
            "<key>textureFileName</key><string>sheet.png</string></dict></dict></plist>\n";
        // The temporary stream closes at the end of this statement, so the plist is fully written
        // before the constructor returns.
        std::ofstream(folder + "sheet.plist") << plist;
    }
    ~SheetFiles() {
        // The error code overload reports a failed removal here instead of throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

void BM_DecodeAndRegisterSheet(benchmark::State& state) {
    SheetFiles files;
    engine::FileSystem::instance().setRoot(files.folder);
    for (auto _ : state) {
        // Both caches are emptied first, so that each iteration decodes and registers afresh
        // instead of finding the entries of the one before.
        engine::TextureCache::instance().removeAllTextures();
        engine::SpriteFrameCache::instance().removeAllSpriteFrames();
        bool ok = engine::SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist");
        if (!ok || engine::SpriteFrameCache::instance().size() != 100) {
            // SkipWithError does not leave a range-based loop by itself, hence the break.
            state.SkipWithError("sheet did not register");
            break;
        }
        engine::ReleasePool::current().drain();
    }
    engine::TextureCache::instance().removeAllTextures();
    engine::SpriteFrameCache::instance().removeAllSpriteFrames();
}
BENCHMARK(BM_DecodeAndRegisterSheet)->Unit(benchmark::kMillisecond);

// 300 nodes: 20 panels, each with a button, a sprite, two texts, a text atlas, a loading bar,
// an image and 7 more plain nodes with a sprite inside (15 + 20 = 300 with the panels' rows).
std::string bigLayout() {
    std::string json = "{\"version\": 1, \"size\": [720, 1280], \"children\": [\n";
    int nodes = 0;
    // Each pass adds 14 nodes: the panel, its 7 direct widgets, and 3 slots with a star in each (1
    // + 7 + 6). Twenty passes make 280.
    for (int p = 0; p < 20; ++p) {
        json += p ? ",\n" : "";
        json += "{\"type\": \"panel\", \"name\": \"panel" + std::to_string(p) +
                "\", \"size\": [700, 60], \"position\": [10, " + std::to_string(p * 62) +
                "], \"children\": [";
        ++nodes;
        json +=
            "{\"type\": \"button\", \"name\": \"button\", \"position\": [40, 30], "
            "\"normal\": {\"frame\": \"f.png\"}, \"pressed\": {\"frame\": \"f.png\"}},";
        json +=
            "{\"type\": \"sprite\", \"name\": \"icon\", \"position\": [90, 30], "
            "\"picture\": {\"frame\": \"f.png\"}},";
        json +=
            "{\"type\": \"text\", \"name\": \"nameText\", \"text\": \"player\", \"position\": "
            "[200, 30]},";
        json +=
            "{\"type\": \"text\", \"name\": \"scoreText\", \"text\": \"12345\", \"position\": "
            "[300, 30]},";
        json +=
            "{\"type\": \"textAtlas\", \"name\": \"numText\", \"text\": \"17\", \"itemWidth\": 10, "
            "\"itemHeight\": 16},";
        json +=
            "{\"type\": \"loadingBar\", \"name\": \"bar\", \"picture\": {\"frame\": \"f.png\"}, "
            "\"percent\": 50},";
        json += "{\"type\": \"image\", \"name\": \"frame\", \"picture\": {\"frame\": \"f.png\"}}";
        nodes += 7;
        for (int n = 0; n < 3; ++n) {
            json += ",{\"type\": \"node\", \"name\": \"slot" + std::to_string(n) +
                    "\", \"position\": [" + std::to_string(400 + n * 40) +
                    ", 30], \"children\": [{\"type\": \"sprite\", \"name\": \"star\", "
                    "\"visible\": false, \"picture\": {\"frame\": \"f.png\"}}]}";
            nodes += 2;
        }
        json += "]}";
    }
    json += "]}\n";
    (void)nodes;  // 20 * 14 = 280, plus the rows below
    return json;
}

// Reopens the root's child list by cutting the last three characters of bigLayout's text, "]}" and
// the newline, then closes it again after the extra nodes. The cut relies on that exact ending, so
// the two functions must change together.
std::string layoutOf300() {
    std::string json = bigLayout();
    // Add 20 plain nodes at the root to reach 300.
    json.erase(json.size() - 3);
    for (int i = 0; i < 20; ++i) {
        json += ",{\"type\": \"node\", \"name\": \"extra" + std::to_string(i) + "\"}";
    }
    return json + "]}\n";
}

void BM_LoadLayoutOf300Nodes(benchmark::State& state) {
    engine::Log::setEcho(false);
    // Every picture in the layout names f.png, so the frame has to be registered before the first
    // load.
    engine::Texture* texture = engine::Texture::createSolid(64, 64, 1, 2, 3, 255);
    engine::SpriteFrameCache::instance().addSpriteFrame(
        engine::SpriteFrame::create(texture, {0, 0, 32, 32}), "f.png");
    std::string json = layoutOf300();
    auto document = engine::parseLayout(json);
    // 280 nodes from the panels and 20 extras make 300; the root object is the one more. The check
    // stays outside the timing, whereas each timed load starts again from the text and so includes
    // parsing.
    if (!document || document->nodeCount != 301) {
        state.SkipWithError("layout does not hold 300 nodes");
        return;
    }
    for (auto _ : state) {
        engine::Node* root = engine::loadLayoutFromText(json);
        benchmark::DoNotOptimize(root);
        engine::ReleasePool::current().drain();
    }
    engine::SpriteFrameCache::instance().removeAllSpriteFrames();
}
BENCHMARK(BM_LoadLayoutOf300Nodes)->Unit(benchmark::kMicrosecond);

// A node named with 30,000 characters holding 11,000 children: each child's path starts with
// the parent's, which must not be copied for every child.
void BM_ParseLayoutWithALongNamedParent(benchmark::State& state) {
    std::string json = "{\"size\": [720, 1280], \"children\": [{\"type\": \"node\", \"name\": \"" +
                       std::string(30000, 'n') + "\", \"children\": [";
    // The children are empty objects, so the text stays near 63,000 characters, while copying the
    // parent's name for each child would move 30,000 * 11,000 = 330 million.
    for (int i = 0; i < 11000; ++i) json += i == 0 ? "{}" : ",{}";
    json += "]}]}";
    for (auto _ : state) {
        auto document = engine::parseLayout(json);
        if (!document) state.SkipWithError("the layout does not read");
        benchmark::DoNotOptimize(document);
    }
}
BENCHMARK(BM_ParseLayoutWithALongNamedParent)->Unit(benchmark::kMillisecond);

// The tile set of every cell of a 2048 x 2048 layer, among the most sets a map may have.
void BM_TilesetOfEveryCellAmongTheMostSets(benchmark::State& state) {
    std::string xml = "<map width=\"1\" height=\"1\" tilewidth=\"1\" tileheight=\"1\">";
    // Each set starts 16 ids after the one before: 1, 17, 33 and so on.
    for (std::size_t i = 0; i < engine::kMaxTmxTilesets; ++i) {
        xml += "<tileset firstgid=\"" + std::to_string(1 + i * 16) + "\"/>";
    }
    auto map = engine::parseTmx(xml + "</map>");
    if (!map) {
        state.SkipWithError("the map does not read");
        return;
    }
    const std::uint32_t ids = static_cast<std::uint32_t>(engine::kMaxTmxTilesets * 16);
    for (auto _ : state) {
        std::size_t found = 0;
        for (std::uint32_t cell = 0; cell < 2048u * 2048u; ++cell) {
            // The ids run from 1 to the end of the last set's 16 and then start over, so every set
            // is looked up and 0 never is. Summing the hits and handing the total to DoNotOptimize
            // keeps the 4,194,304 lookups from being optimised away.
            found += map->tilesetOf(1 + cell % ids) != nullptr;
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_TilesetOfEveryCellAmongTheMostSets)->Unit(benchmark::kMillisecond);

}  // namespace
