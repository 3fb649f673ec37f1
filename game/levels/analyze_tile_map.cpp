/*
 * Turns a tile map into the arrays a level starts from. The constructor finds the smallest box
 * around the board cells of the main layer, then builds a mask of which cells in that box belong
 * to the board. The monster and ice cube passes walk the same box row by row and skip cells
 * outside the mask, so mask, blockModels and iceCubeArray share the index r * rowCol.col + c. A
 * null map, a missing main layer or a map without board cells ends the work before any of these
 * are filled.
 */
#include "game/levels/analyze_tile_map.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/variant.h"
#include "engine/resources/tile_map.h"

namespace {

const std::string kMainLayer = "mainLayer";
const std::string kMonsterLayer = "monsterLayer";
const std::string kIceCubeLayer = "iceCubeLayer";
// The same text as kMainLayer, but this one is looked up among a tile's properties, not among the
// layers.
const std::string kBoardCellProperty = "mainLayer";
const std::string kMonsterTypeProperty = "monsterType";
const std::string kMonsterSkillTypeProperty = "monsterSkillType";
const std::string kMonsterFrozenProperty = "monsterFrozen";
const std::string kIceCubeTypeProperty = "IceCubeType";

// The box search starts here: a board must begin within the first 99 columns and rows.
constexpr int kBoxSearchStart = 99;

// A size in tiles as a count; anything that is not a sensible positive number reads as 0.
int tileCount(float value) {
    // Written as a negated test so that NaN, which fails any such comparison, also gives 0.
    if (!(value > 0)) return 0;
    constexpr float kLargest = 1 << 24;
    // Limited before the cast, because converting a float beyond the range of int is undefined.
    // Fractions are cut off, so 7.9 gives 7.
    return static_cast<int>(std::min(value, kLargest));
}

// The value of a property the tile carries, or nullptr when it lacks it or it has no value.
const engine::Variant* propertyValue(const engine::ValueMap* properties, const std::string& key) {
    if (properties == nullptr) return nullptr;
    auto found = properties->find(key);
    if (found == properties->end() || found->second.isNull()) return nullptr;
    // Points into the given map, so it must not be used after that entry is gone.
    return &found->second;
}

const engine::ValueMap* propertiesAt(const engine::TileMap& map, const engine::TileLayer* layer,
                                     int x, int y) {
    if (layer == nullptr) return nullptr;
    // A tile id of 0 stands for an empty cell, which has no properties to look up.
    const std::uint32_t tileId = layer->tileIdAt(x, y);
    return tileId == 0 ? nullptr : map.propertiesOfTile(tileId);
}

bool isBoardCell(const engine::TileMap& map, const engine::TileLayer* mainLayer, int x, int y) {
    const engine::Variant* value =
        propertyValue(propertiesAt(map, mainLayer, x, y), kBoardCellProperty);
    // The property must be present and true; an empty cell or a tile without it is a hole in the
    // board.
    return value != nullptr && value->asBool();
}

struct NamedType {
    const char* text;
    QXBlockType type;
};

// "random" is handled on its own: it names no piece.
constexpr NamedType kMonsterTypes[] = {
    {"red", QXBlockType::red},         {"blue", QXBlockType::blue},
    {"green", QXBlockType::green},     {"yellow", QXBlockType::yellow},
    {"pink", QXBlockType::pink},       {"purple", QXBlockType::purple},
    {"diamond", QXBlockType::diamond}, {"stone", QXBlockType::stone},
    {"neutral", QXBlockType::neutral},
};

// Matches the exact, case-sensitive text; any other text gives no skill instead of an error.
QXBlockSkillType skillTypeNamed(const std::string& text) {
    if (text == "ver") return QXBlockSkillType::ver;
    if (text == "hor") return QXBlockSkillType::hor;
    if (text == "horVer") return QXBlockSkillType::horVer;
    return QXBlockSkillType::none;
}

}  // namespace

AnalyzeTileMap::AnalyzeTileMap(const engine::TileMap* map) {
    if (map == nullptr) return;
    const engine::TileLayer* mainLayer = map->layerNamed(kMainLayer);
    if (mainLayer == nullptr) return;

    // Outside its layer a map cell has no tile, so the search need not go further than both.
    const engine::Size mapSize = map->mapSize();
    const engine::Size layerSize = mainLayer->layerSize();
    const int width = std::min(tileCount(mapSize.width), tileCount(layerSize.width));
    const int height = std::min(tileCount(mapSize.height), tileCount(layerSize.height));

    int firstRow = kBoxSearchStart;
    int firstCol = kBoxSearchStart;
    int lastRow = 0;
    int lastCol = 0;
    // Needed as a separate flag because lastRow and lastCol also stay 0 when the only board cell
    // is at column 0, row 0.
    bool anyBoardCell = false;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (!isBoardCell(*map, mainLayer, x, y)) continue;
            anyBoardCell = true;
            firstCol = std::min(firstCol, x);
            lastCol = std::max(lastCol, x);
            firstRow = std::min(firstRow, y);
            lastRow = std::max(lastRow, y);
        }
    }
    if (!anyBoardCell) return;

    // Both ends of the box are included, hence the + 1: board cells in rows 1 to 9 and columns 2
    // to 8 give a start of row 1, column 2 and a size of 9 rows by 7 columns.
    startRow = firstRow;
    startCol = firstCol;
    rowCol = {lastRow - startRow + 1, lastCol - startCol + 1};

    // The box can contain holes, so membership is stored per cell. In a box 7 columns wide, row 2,
    // column 3 has index 2 * 7 + 3 = 17.
    std::vector<bool> boardMask(static_cast<std::size_t>(rowCol.row) * rowCol.col);
    for (int r = 0; r < rowCol.row; ++r) {
        for (int c = 0; c < rowCol.col; ++c) {
            boardMask[static_cast<std::size_t>(r) * rowCol.col + c] =
                isBoardCell(*map, mainLayer, startCol + c, startRow + r);
        }
    }
    // Both passes read startRow, startCol and rowCol, so these must be set by now.
    analyzeMonsterLayer(*map, boardMask);
    analyzeIceCubeLayer(*map, boardMask);
}

void AnalyzeTileMap::analyzeMonsterLayer(const engine::TileMap& map,
                                         const std::vector<bool>& boardMask) {
    const engine::TileLayer* layer = map.layerNamed(kMonsterLayer);
    blockModels.reserve(boardMask.size());
    for (int r = 0; r < rowCol.row; ++r) {
        for (int c = 0; c < rowCol.col; ++c) {
            BlockModel model;
            // Box coordinates are shifted back to map coordinates here, with the column passed
            // first. A missing monster layer reads as empty cells.
            const std::uint32_t tileId =
                layer == nullptr ? 0 : layer->tileIdAt(startCol + c, startRow + r);
            if (boardMask[static_cast<std::size_t>(r) * rowCol.col + c] && tileId != 0) {
                analyzeMonster(map, tileId, model);
            }
            // Pushed for holes and empty cells too, as a default model; leaving one out would
            // shift the index of the cells after it.
            blockModels.push_back(model);
        }
    }
}

void AnalyzeTileMap::analyzeMonster(const engine::TileMap& map, std::uint32_t tileId,
                                    BlockModel& model) {
    const engine::ValueMap* properties = map.propertiesOfTile(tileId);
    if (properties == nullptr) return;

    if (const engine::Variant* value = propertyValue(properties, kMonsterTypeProperty)) {
        const std::string text = value->asString();
        for (const NamedType& named : kMonsterTypes) {
            if (text != named.text) continue;
            model.blockType = named.type;
            // Collects the types accepted by IsColourBlockType, so other pieces in the table set
            // the model's type but do not enter containsBlockType.
            if (IsColourBlockType(named.type)) addBlockType(named.type);
            break;
        }
        if (text == "random") model.isRandom = true;
        // Runs after the lookup and only for a tile that has the type property. Text without a
        // table entry, "random" included, leaves the type as it was, and the flag is set if that
        // is none.
        if (model.blockType == QXBlockType::none) model.isTypeUnset = true;
    }
    if (const engine::Variant* value = propertyValue(properties, kMonsterSkillTypeProperty)) {
        model.skillType = skillTypeNamed(value->asString());
    }
    if (const engine::Variant* value = propertyValue(properties, kMonsterFrozenProperty)) {
        // Only ever sets the flag; a false value leaves the model's default in place.
        if (value->asBool()) model.isFrozen = true;
    }
}

void AnalyzeTileMap::addBlockType(QXBlockType type) {
    // Keeps the list free of duplicates, in order of first appearance: red, blue, red gives red,
    // blue.
    if (std::find(containsBlockType.begin(), containsBlockType.end(), type) ==
        containsBlockType.end()) {
        containsBlockType.push_back(type);
    }
}

void AnalyzeTileMap::analyzeIceCubeLayer(const engine::TileMap& map,
                                         const std::vector<bool>& boardMask) {
    const engine::TileLayer* layer = map.layerNamed(kIceCubeLayer);
    // Starts with a 0 for each cell of the box, so holes, tiles without the property and a missing
    // ice cube layer all read as 0.
    iceCubeArray.assign(boardMask.size(), 0);
    for (int r = 0; r < rowCol.row; ++r) {
        for (int c = 0; c < rowCol.col; ++c) {
            const std::size_t index = static_cast<std::size_t>(r) * rowCol.col + c;
            if (!boardMask[index]) continue;
            const engine::Variant* value = propertyValue(
                propertiesAt(map, layer, startCol + c, startRow + r), kIceCubeTypeProperty);
            // The number is taken over as it stands in the map, without a range check.
            if (value != nullptr) iceCubeArray[index] = value->asInt();
        }
    }
}
