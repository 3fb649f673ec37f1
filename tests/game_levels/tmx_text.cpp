/*
 * Turns character pictures of map layers into TMX text with CSV layer data. The legend table
 * drives both halves of the output: the tile set writes an entry's properties under its index as
 * the local id, and the layers refer to the same entry by index plus one, the global id. The tile
 * set is written before the layers, and pictures smaller than the map are filled up with empty
 * cells.
 */
#include "tmx_text.h"

#include <map>
#include <utility>

namespace tmx_text {
namespace {

struct Tile {
    char symbol;
    std::vector<std::pair<std::string, std::string>> properties;  // name, typed value
};

// Values are written "type:value"; the type becomes the property's type attribute.
const std::vector<Tile>& legend() {
    // An entry's position is its tile id, so inserting one shifts the ids after it in the tile set
    // and in the layers together. The static table is built once, on the first call.
    static const std::vector<Tile> tiles = {
        {'#', {{"mainLayer", "bool:true"}}},
        {'-', {{"mainLayer", "bool:false"}}},
        {'?', {}},
        {'r', {{"monsterType", ":red"}}},
        {'b', {{"monsterType", ":blue"}}},
        {'g', {{"monsterType", ":green"}}},
        {'y', {{"monsterType", ":yellow"}}},
        {'k', {{"monsterType", ":pink"}}},
        {'p', {{"monsterType", ":purple"}}},
        {'P',
         {{"monsterType", ":purple"},
          {"monsterSkillType", ":horVer"},
          {"monsterFrozen", "bool:true"}}},
        {'v', {{"monsterType", ":red"}, {"monsterSkillType", ":ver"}}},
        {'h', {{"monsterType", ":blue"}, {"monsterSkillType", ":hor"}}},
        {'n', {{"monsterType", ":neutral"}}},
        {'s', {{"monsterType", ":stone"}}},
        {'d', {{"monsterType", ":diamond"}}},
        {'R', {{"monsterType", ":random"}}},
        {'o', {{"monsterType", ":orange"}}},
        {'Q', {{"monsterType", ":Red"}}},
        {'f', {{"monsterType", ":green"}, {"monsterFrozen", "bool:false"}}},
        {'u', {{"monsterType", ":yellow"}, {"monsterSkillType", ":HOR"}}},
        {'S', {{"monsterSkillType", ":ver"}}},
        {'F', {{"monsterFrozen", "bool:true"}}},
        {'0', {{"IceCubeType", "int:0"}}},
        {'1', {{"IceCubeType", "int:1"}}},
        {'2', {{"IceCubeType", "int:2"}}},
        {'x', {{"IceCubeType", ":abc"}}},
    };
    return tiles;
}

// Global tile id of a symbol (the set starts at 1); 0 for '.' and unknown symbols.
int gidOf(char symbol) {
    const std::vector<Tile>& tiles = legend();
    // The comparison is case-sensitive, so 'r' and 'R' are different tiles. 'r' stands at index 3
    // and becomes global id 4.
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (tiles[i].symbol == symbol) return static_cast<int>(i) + 1;
    }
    return 0;
}

std::string tileset() {
    // The picture measures 1540 / 154 = 10 by 462 / 154 = 3 tiles, room for 30; a legend grown
    // past that needs a larger size here.
    std::string text =
        "<tileset firstgid=\"1\" name=\"cells\" tilewidth=\"154\" tileheight=\"154\">\n"
        " <image source=\"cells.png\" width=\"1540\" height=\"462\"/>\n";
    const std::vector<Tile>& tiles = legend();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // '?' gets no tile element but keeps its index 2, so a cell can still hold global id 3, a
        // tile without properties.
        if (tiles[i].properties.empty()) continue;
        text += " <tile id=\"" + std::to_string(i) + "\"><properties>";
        for (const auto& [name, typedValue] : tiles[i].properties) {
            // Splits at the first colon: "bool:true" gives type bool and value true, while ":red"
            // gives an empty type and the attribute is left out. An entry needs its colon, since
            // without one the whole text would land in both places.
            const std::size_t colon = typedValue.find(':');
            const std::string type = typedValue.substr(0, colon);
            text += "<property name=\"" + name + "\"";
            if (!type.empty()) text += " type=\"" + type + "\"";
            text += " value=\"" + typedValue.substr(colon + 1) + "\"/>";
        }
        text += "</properties></tile>\n";
    }
    return text + "</tileset>\n";
}

}  // namespace

std::string map(int width, int height, const std::vector<Layer>& layers) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.0\" "
        "orientation=\"orthogonal\" width=\"" +
        std::to_string(width) + "\" height=\"" + std::to_string(height) +
        "\" tilewidth=\"154\" tileheight=\"154\">\n" + tileset();
    for (const Layer& layer : layers) {
        text += "<layer name=\"" + layer.name + "\" width=\"" + std::to_string(width) +
                "\" height=\"" + std::to_string(height) + "\">\n<data encoding=\"csv\">\n";
        for (int y = 0; y < height; ++y) {
            // Rows missing from the picture are read as empty strings and missing characters as
            // '.', while rows and characters beyond the map's size are ignored. With width 3, "#r"
            // becomes 1,4,0.
            const std::string row = y < static_cast<int>(layer.rows.size())
                                        ? layer.rows[static_cast<std::size_t>(y)]
                                        : std::string();
            for (int x = 0; x < width; ++x) {
                const char symbol =
                    x < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(x)] : '.';
                text += std::to_string(gidOf(symbol));
                // A comma follows each cell except the map's last one, including the cells at the
                // ends of earlier rows. A 2 by 2 layer of '#' gives "1,1," and then "1,1".
                if (x + 1 < width || y + 1 < height) text += ",";
            }
            text += "\n";
        }
        text += "</data>\n</layer>\n";
    }
    return text + "</map>\n";
}

}  // namespace tmx_text
