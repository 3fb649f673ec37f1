// Reading one full 9 x 13 level map into its layout, the map already loaded.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/object.h"
#include "engine/resources/tile_map.h"
#include "game/levels/analyze_tile_map.h"

namespace {

// These two must agree with the width and height written as literals into the XML below; the
// number of values per layer follows from the constants, the declared size does not.
constexpr int kColumns = 9;
constexpr int kRows = 13;

// Tile 1 marks a board cell, tiles 2 to 7 are the six colours with the last one a frozen
// special monster, tile 8 an ice cube of 2 hit points.
std::string levelMapText() {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<map version=\"1.0\" orientation=\"orthogonal\" width=\"9\" height=\"13\" "
        "tilewidth=\"154\" tileheight=\"154\">\n"
        "<tileset firstgid=\"1\" name=\"cells\" tilewidth=\"154\" tileheight=\"154\">\n"
        "<image source=\"cells.png\" width=\"1232\" height=\"154\"/>\n"
        "<tile id=\"0\"><properties><property name=\"mainLayer\" type=\"bool\" "
        "value=\"true\"/></properties></tile>\n";
    const char* colours[] = {"red", "blue", "green", "yellow", "pink", "purple"};
    for (int i = 0; i < 6; ++i) {
        // A tile's id counts from 0 inside its tileset, while the layers use gids that start at
        // firstgid, here 1. Red at i = 0 therefore gets id 1 and appears in the layer data as 2.
        text += "<tile id=\"" + std::to_string(i + 1) +
                "\"><properties><property name=\"monsterType\" value=\"" + colours[i] + "\"/>";
        if (i == 5) {
            text +=
                "<property name=\"monsterSkillType\" value=\"horVer\"/>"
                "<property name=\"monsterFrozen\" type=\"bool\" value=\"true\"/>";
        }
        text += "</properties></tile>\n";
    }
    text +=
        "<tile id=\"7\"><properties><property name=\"IceCubeType\" type=\"int\" "
        "value=\"2\"/></properties></tile>\n</tileset>\n";
    auto layer = [&](const char* name, auto gidAt) {
        text += std::string("<layer name=\"") + name +
                "\" width=\"9\" height=\"13\"><data encoding=\"csv\">\n";
        for (int y = 0; y < kRows; ++y) {
            for (int x = 0; x < kColumns; ++x) {
                text += std::to_string(gidAt(x, y));
                // The comma is left out only after the last cell, (8, 12), so the 117 values are
                // parted by 116 commas, also across line ends.
                if (x + 1 < kColumns || y + 1 < kRows) text += ",";
            }
            text += "\n";
        }
        text += "</data></layer>\n";
    };
    // A border of map cells off the board, as level maps have: the board is 7 x 11.
    auto onBoard = [](int x, int y) { return x > 0 && x < kColumns - 1 && y > 0 && y < kRows - 1; };
    layer("mainLayer", [&](int x, int y) { return onBoard(x, y) ? 1 : 0; });
    // The gid stays within 2 to 7: cell (3, 1) gives 2 + 5 % 6 = 7, the frozen purple one. Border
    // cells get a monster too, although mainLayer is 0 there.
    layer("monsterLayer", [](int x, int y) { return 2 + (x + 2 * y) % 6; });
    layer("iceCubeLayer", [](int x, int y) { return (x + y) % 3 == 0 ? 8 : 0; });
    return text + "</map>\n";
}

void BM_AnalyzeLevelMap(benchmark::State& state) {
    engine::RefPtr<engine::TileMap> map = engine::TileMap::createWithXml(levelMapText());
    if (!map) {
        state.SkipWithError("the level map did not load");
        return;
    }
    for (auto _ : state) {
        // A new reader per iteration keeps its construction inside the measured time, while the
        // XML was parsed once before the loop.
        AnalyzeTileMap reader(map.get());
        benchmark::DoNotOptimize(reader.getIceCubeArray().data());
        benchmark::DoNotOptimize(reader.getBlockModels());
    }
    map.reset();
    engine::ReleasePool::current().drain();
}
BENCHMARK(BM_AnalyzeLevelMap)->Unit(benchmark::kMicrosecond);

}  // namespace
