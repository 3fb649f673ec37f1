/*
 * Turns a designed map into the text of a TMX file, built up in one string: header, level
 * property, tile set, then three CSV layers. The tile set is written from the same list that the
 * id functions index, so the ids in the layers match the tiles declared above them. Each layer
 * passes csvLayer a function that picks a cell's number, and csvLayer alone handles the grid and
 * its separators.
 */
#include "tmx_writer.h"

#include <functional>

#include "tile_set.h"

namespace levelmaps {

namespace {

std::string csvLayer(const std::string& name, const std::function<int(int, int)>& gidAt) {
    std::string out = " <layer name=\"" + name + "\" width=\"" + std::to_string(kMapColumns) +
                      "\" height=\"" + std::to_string(kMapRows) +
                      "\">\n  <data encoding=\"csv\">\n";
    for (int y = 0; y < kMapRows; ++y) {
        for (int x = 0; x < kMapColumns; ++x) {
            out += std::to_string(gidAt(y, x));
            // Row ends need a comma too; only the last of the 117 cells goes without, since a
            // trailing comma would add an empty value.
            if (x + 1 < kMapColumns || y + 1 < kMapRows) out += ",";
        }
        out += "\n";
    }
    out += "  </data>\n </layer>\n";
    return out;
}

}  // namespace

std::string tmxText(const LevelMap& map) {
    const int count = tileCount();
    // Rounds up so that a part-filled last row counts: (43 + 7) / 8 = 6 rows, a picture of 1232 x
    // 924.
    const int pictureRows = (count + kTileColumns - 1) / kTileColumns;
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<map version=\"1.0\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"" +
           std::to_string(kMapColumns) + "\" height=\"" + std::to_string(kMapRows) +
           "\" tilewidth=\"" + std::to_string(kTileSize) + "\" tileheight=\"" +
           std::to_string(kTileSize) + "\">\n";
    out += " <properties>\n  <property name=\"level\" value=\"" + std::to_string(map.level) +
           "\"/>\n </properties>\n";
    out += " <tileset firstgid=\"1\" name=\"level_tiles\" tilewidth=\"" +
           std::to_string(kTileSize) + "\" tileheight=\"" + std::to_string(kTileSize) +
           "\" tilecount=\"" + std::to_string(count) + "\" columns=\"" +
           std::to_string(kTileColumns) + "\">\n";
    out += "  <image source=\"" + kTileSetPicture + "\" width=\"" +
           std::to_string(kTileColumns * kTileSize) + "\" height=\"" +
           std::to_string(pictureRows * kTileSize) + "\"/>\n";
    for (const TileKind& kind : tileKinds()) {
        out += "  <tile id=\"" + std::to_string(kind.id) + "\"><properties>";
        for (const auto& [name, value] : kind.properties)
            out += "<property name=\"" + name + "\" value=\"" + value + "\"/>";
        out += "</properties></tile>\n";
    }
    out += " </tileset>\n";
    out += csvLayer("mainLayer", [&](int y, int x) {
        const MapCell& cell = map.at(y, x);
        // Local ids start at 0 but firstgid is 1, hence the + 1; in TMX data 0 means no tile. Row
        // 1, column 2 has an odd sum, so it gets the dark shade, number 2.
        return cell.board ? boardTile((x + y) % 2 == 1) + 1 : 0;
    });
    out += csvLayer("monsterLayer", [&](int y, int x) {
        const MapCell& cell = map.at(y, x);
        if (cell.monster.empty()) return 0;
        const int id = monsterTile(cell.monster, cell.skill, cell.frozen);
        // A combination without a tile (-1) is written as an empty cell, with no error reported.
        return id < 0 ? 0 : id + 1;
    });
    out += csvLayer("iceCubeLayer", [&](int y, int x) {
        const int id = iceTile(map.at(y, x).ice);
        return id < 0 ? 0 : id + 1;
    });
    out += "</map>\n";
    return out;
}

}  // namespace levelmaps
