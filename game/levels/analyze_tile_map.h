#pragma once
// Reads a level's loaded tile map into its board layout: the board's size and its place in the
// map, one BlockModel per cell of the board box, the ice cubes under the cells and the colours
// the map names. Everything is read at construction; the getters only hand results out.
//
// The map has three layers: "mainLayer" marks board cells (tile property "mainLayer" true),
// "monsterLayer" names the pieces ("monsterType", "monsterSkillType", "monsterFrozen") and
// "iceCubeLayer" the ice cubes ("IceCubeType", hit points). A missing layer reads as a layer
// without tiles; a map that marks no board cell gives an empty layout.

#include <cstdint>
#include <vector>

#include "game/core/qx_types.h"
#include "game/core/row_col.h"
#include "game/levels/block_model.h"

namespace engine {
class TileMap;
}

class AnalyzeTileMap {
public:
    // An empty layout: size {0, 0}, start 0, no cells.
    AnalyzeTileMap() = default;
    // Reads map completely; a null map reads as one without board cells.
    explicit AnalyzeTileMap(const engine::TileMap* map);

    // Board size: row holds the number of rows, col the number of columns.
    const RowCol& getRowCol() const { return rowCol; }
    // Map row of the board's top row and map column of its left column.
    int getStartRow() const { return startRow; }
    int getStartCol() const { return startCol; }
    // One model per cell of the board box, row-major; holes keep the default model.
    std::vector<BlockModel> getBlockModels() const { return blockModels; }
    // Ice-cube hit points per cell of the board box, row-major, 0 for none. The reference
    // stays valid until the reader is destroyed.
    const std::vector<int>& getIceCubeArray() const { return iceCubeArray; }
    // The colours the monster layer names, in the order first met, each once.
    std::vector<QXBlockType> getContainsBlockType() const { return containsBlockType; }

private:
    void analyzeMonsterLayer(const engine::TileMap& map, const std::vector<bool>& boardMask);
    void analyzeMonster(const engine::TileMap& map, std::uint32_t tileId, BlockModel& model);
    void addBlockType(QXBlockType type);
    void analyzeIceCubeLayer(const engine::TileMap& map, const std::vector<bool>& boardMask);

    RowCol rowCol;
    std::vector<BlockModel> blockModels;
    std::vector<int> iceCubeArray;
    int startRow = 0;
    int startCol = 0;
    std::vector<QXBlockType> containsBlockType;
};
