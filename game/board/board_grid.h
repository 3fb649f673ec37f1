#pragma once
// The board grid of the level being played: its storage, cell access, the piece predicates and
// the neighbourhoods. The rules that build plans on it (moves, gravity, areas, scoring) are in
// board_rules.h.
//
// Exactly one board exists at a time, so the grid is a handful of process-wide values and its
// rules are free functions over them. The level set-up sizes the grid with createBoardGrid and
// the level scene releases it with releaseBoardGrid when it ends. The grid only refers to its
// pieces: they are owned by the board's node in the scene graph.
//
// A cell holds no piece (it will be filled by gravity and refill), a placeholder (a piece of
// type none standing for a cell outside the playing area: it occupies the cell but never counts
// as non-empty), or a real piece.

#include <array>
#include <cstddef>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/node_vector.h"
#include "game/core/qx_types.h"
#include "game/core/row_col.h"
#include "game/levels/cell_geometry.h"

class Monster;

// --- The grid --------------------------------------------------------------------------------

// The piece in each cell or nullptr, row-major (index row * mMaxCol + col).
extern std::vector<Monster*> mBlocks;
// Board size in cells.
extern int mMaxRow;
extern int mMaxCol;
// Tile-map row of the board's top row and tile-map column of its left column.
extern int mStartRow;
extern int mStartCol;

// Sets all five grid values: size.row rows and size.col columns, every cell without piece.
void createBoardGrid(RowCol size, int startRow, int startCol);
// Frees the grid storage at the end of a level scene. The board is then 0 x 0, so no cell is
// valid any more; the start row and column keep their values.
void releaseBoardGrid();

// --- Cell access (no bounds are tested unless said) -------------------------------------------

// 0 <= row < mMaxRow and 0 <= col < mMaxCol.
bool IsValid(RowCol cell);
// The rows and the columns differ by at most 1: the eight neighbours and the cell itself.
bool IsBeside(RowCol a, RowCol b);
// The piece of the cell; nullptr for no piece and for a cell off the grid.
Monster* getBlock(RowCol cell);
// Tells a given monster its new cell, then stores it (or nothing) in the cell. A cell off the
// grid is left alone.
void setBlock(RowCol cell, Monster* monster);
// Swaps the contents of two cells; each moved monster learns its new cell. Screen positions are
// not touched.
void switchBlock(RowCol a, RowCol b);

// A piece is there and it is not a placeholder.
bool IsNoEmpty(RowCol cell);
bool IsNoEmpty(const Monster* monster);

// The centre of the cell in the running window (the monster form uses the monster's own cell).
engine::Vec2 getDefaultPos(RowCol cell);
engine::Vec2 getDefaultPos(const Monster* monster);
// The whole cell.
engine::Rect getDefaultBlockBoundingBox(RowCol cell);
engine::Rect getDefaultBlockBoundingBox(const Monster* monster);
// The inner hit square of the cell.
engine::Rect getDefaultMonsterBoundingBox(RowCol cell);
engine::Rect getDefaultMonsterBoundingBox(const Monster* monster);

// --- Piece predicates (the cell forms look the piece up) ---------------------------------------

// A piece that may fall or slide: non-empty, not a stone, not frozen.
bool IsCanMove(const Monster* monster);
// A piece that may start or join a chain: a colour that is not frozen.
bool IsCanConnect(RowCol cell);
bool IsCanConnect(const Monster* monster);
// An eliminated piece that hits its four orthogonal neighbours: the rule of IsCanConnect.
bool IsAffectStone(RowCol cell);
bool IsAffectStone(const Monster* monster);
// A neighbour such a hit reaches: non-empty and a stone, a diamond or frozen.
bool BeInfluenced(RowCol cell);
bool BeInfluenced(const Monster* monster);
// A piece that shields the ice cube under it from its own elimination: non-empty and frozen, a
// stone or a diamond.
bool IsCanCoverIceCube(RowCol cell);
bool IsCanCoverIceCube(const Monster* monster);
// A piece a deletion may take: non-empty and not the neutral monster.
bool isCanRemove(RowCol cell);
bool isCanRemove(const Monster* monster);

// --- Neighbourhoods --------------------------------------------------------------------------

// Up to nine cells in a fixed order, without allocation.
class BoardCells {
public:
    void push(RowCol cell) { cells_[count_++] = cell; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    RowCol operator[](std::size_t index) const { return cells_[index]; }
    const RowCol* begin() const { return cells_.data(); }
    const RowCol* end() const { return cells_.data() + count_; }
    std::vector<RowCol> toVector() const { return {begin(), end()}; }

private:
    std::array<RowCol, 9> cells_{};
    std::size_t count_ = 0;
};

// The valid cells among up, down, left and right, in this order. The flood fill of the move test
// and the diamond selection depend on the order.
BoardCells getSomeBlockAroundBlock(RowCol cell);
// getSomeBlockAroundBlock, then the cell itself, then the valid cells among up-left, down-left,
// up-right and down-right, in this order.
BoardCells getSudokuAroundBlock(RowCol cell);

// Whether the list holds the monster.
bool vectorContain(const engine::NodeVector<Monster>& list, const Monster* monster);
