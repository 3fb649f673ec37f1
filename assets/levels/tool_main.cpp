// Writes the level maps level1.tmx to level120.tmx from the game's level catalogue:
//   level_map_tool <output folder>
// The maps are committed under assets/tilemap/; run this after changing the level table or the
// designer (the asset tests fail while the committed maps differ from what this writes).

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "level_brief_from_catalogue.h"
#include "map_design.h"
#include "tmx_writer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: level_map_tool <output folder>\n");
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (int level = 1; level <= levelmaps::kCatalogueLevels; ++level) {
        std::string error;
        const auto map = levelmaps::designMap(levelmaps::levelBriefOf(level), error);
        if (!map) {
            std::fprintf(stderr, "level_map_tool: %s\n", error.c_str());
            return 1;
        }
        std::ofstream out(folder / ("level" + std::to_string(level) + ".tmx"), std::ios::binary);
        out << levelmaps::tmxText(*map);
        if (!out) {
            std::fprintf(stderr, "level_map_tool: cannot write level %d\n", level);
            return 1;
        }
    }
    return 0;
}
