/*
 * Keeps the level's pieces in one flat array of pointers and answers questions about them.
 * getBlock and setBlock test a cell with IsValid before cellIndex turns it into an array position,
 * so lookups accept cells off the grid. The cell forms of the predicates go through getBlock, and
 * the monster forms reject null and placeholders through IsNoEmpty before they read anything else.
 * No cell is valid until createBoardGrid has run.
 */
#include "game/board/board_grid.h"

#include <algorithm>
#include <cstdlib>

#include "engine/scene/scene_runner.h"
#include "game/board/monster.h"

std::vector<Monster*> mBlocks;
int mMaxRow = 0;
int mMaxCol = 0;
int mStartRow = 0;
int mStartCol = 0;

namespace {

// Needs a valid cell: a column past the end would land in the next row. With 9 columns, cell (2,
// 3) lies at 2 * 9 + 3 = 21.
std::size_t cellIndex(RowCol cell) {
    return static_cast<std::size_t>(cell.row) * static_cast<std::size_t>(mMaxCol) +
           static_cast<std::size_t>(cell.col);
}

// Reads the monster without a null test, so callers check IsNoEmpty first.
bool isFrozenPiece(const Monster* monster) {
    return monster->getIsFrozen();
}

void pushIfValid(BoardCells& cells, RowCol cell) {
    if (IsValid(cell)) cells.push(cell);
}

}  // namespace

void createBoardGrid(RowCol size, int startRow, int startCol) {
    // A negative size becomes 0, since the cast to size_t below would turn a negative product into
    // a huge one.
    mMaxRow = std::max(size.row, 0);
    mMaxCol = std::max(size.col, 0);
    mStartRow = startRow;
    mStartCol = startCol;
    mBlocks.assign(static_cast<std::size_t>(mMaxRow) * static_cast<std::size_t>(mMaxCol), nullptr);
}

void releaseBoardGrid() {
    // Swapping with an empty temporary gives the memory back, where clear() would keep the
    // capacity. The pieces themselves are not deleted.
    std::vector<Monster*>().swap(mBlocks);
    mMaxRow = 0;
    mMaxCol = 0;
}

bool IsValid(RowCol cell) {
    return cell.row >= 0 && cell.row <= mMaxRow - 1 && cell.col >= 0 && cell.col <= mMaxCol - 1;
}

bool IsBeside(RowCol a, RowCol b) {
    return std::abs(a.row - b.row) <= 1 && std::abs(a.col - b.col) <= 1;
}

Monster* getBlock(RowCol cell) {
    if (!IsValid(cell)) return nullptr;
    return mBlocks[cellIndex(cell)];
}

void setBlock(RowCol cell, Monster* monster) {
    if (!IsValid(cell)) return;
    // Only the new cell is written. The cell the monster came from still points to it until the
    // caller overwrites that one too.
    if (monster) monster->setRowCol(cell);
    mBlocks[cellIndex(cell)] = monster;
}

void switchBlock(RowCol a, RowCol b) {
    // Both pieces are read before either cell is written, or the first write would lose one. Both
    // cells must be on the grid: with b off it, a is emptied and its piece is left in no cell.
    Monster* first = getBlock(a);
    Monster* second = getBlock(b);
    setBlock(a, second);
    setBlock(b, first);
}

bool IsNoEmpty(RowCol cell) {
    return IsNoEmpty(getBlock(cell));
}

bool IsNoEmpty(const Monster* monster) {
    return monster && monster->getType() != QXBlockType::none;
}

engine::Vec2 getDefaultPos(RowCol cell) {
    return cellCentre(cell, mStartRow, mStartCol, engine::SceneRunner::instance().getWinSize());
}

// Works from the cell stored in the monster, not from its node's position, so a piece still in
// motion yields its resting place. The monster must not be null.
engine::Vec2 getDefaultPos(const Monster* monster) {
    return getDefaultPos(monster->getRowCol());
}

engine::Rect getDefaultBlockBoundingBox(RowCol cell) {
    engine::Vec2 centre = getDefaultPos(cell);
    return {centre.x - cellHalfPitch, centre.y - cellHalfPitch, cellPitch, cellPitch};
}

engine::Rect getDefaultBlockBoundingBox(const Monster* monster) {
    return getDefaultBlockBoundingBox(monster->getRowCol());
}

engine::Rect getDefaultMonsterBoundingBox(RowCol cell) {
    engine::Vec2 centre = getDefaultPos(cell);
    return {centre.x - monsterHitHalfSize, centre.y - monsterHitHalfSize, monsterHitSize,
            monsterHitSize};
}

engine::Rect getDefaultMonsterBoundingBox(const Monster* monster) {
    return getDefaultMonsterBoundingBox(monster->getRowCol());
}

bool IsCanMove(const Monster* monster) {
    // Neutral and diamond pieces pass this test, although a diamond also counts as influenced.
    return IsNoEmpty(monster) && monster->getType() != QXBlockType::stone &&
           !isFrozenPiece(monster);
}

bool IsCanConnect(RowCol cell) {
    return IsCanConnect(getBlock(cell));
}

bool IsCanConnect(const Monster* monster) {
    return IsNoEmpty(monster) && IsColourBlockType(monster->getType()) && !isFrozenPiece(monster);
}

bool IsAffectStone(RowCol cell) {
    return IsCanConnect(cell);
}

bool IsAffectStone(const Monster* monster) {
    return IsCanConnect(monster);
}

bool BeInfluenced(RowCol cell) {
    return BeInfluenced(getBlock(cell));
}

bool BeInfluenced(const Monster* monster) {
    if (!IsNoEmpty(monster)) return false;
    QXBlockType type = monster->getType();
    return type == QXBlockType::stone || type == QXBlockType::diamond || isFrozenPiece(monster);
}

bool IsCanCoverIceCube(RowCol cell) {
    return IsCanCoverIceCube(getBlock(cell));
}

bool IsCanCoverIceCube(const Monster* monster) {
    // The same pieces as BeInfluenced; kept apart because the two rules answer different
    // questions of the elimination.
    if (!IsNoEmpty(monster)) return false;
    QXBlockType type = monster->getType();
    return isFrozenPiece(monster) || type == QXBlockType::stone || type == QXBlockType::diamond;
}

bool isCanRemove(RowCol cell) {
    return isCanRemove(getBlock(cell));
}

bool isCanRemove(const Monster* monster) {
    return IsNoEmpty(monster) && monster->getType() != QXBlockType::neutral;
}

BoardCells getSomeBlockAroundBlock(RowCol cell) {
    BoardCells cells;
    pushIfValid(cells, {cell.row - 1, cell.col});
    pushIfValid(cells, {cell.row + 1, cell.col});
    pushIfValid(cells, {cell.row, cell.col - 1});
    pushIfValid(cells, {cell.row, cell.col + 1});
    return cells;
}

BoardCells getSudokuAroundBlock(RowCol cell) {
    BoardCells cells = getSomeBlockAroundBlock(cell);
    // Pushed without a validity test, so an off-grid cell would still be listed. At most 4 + 1 + 4
    // cells fill the nine slots of BoardCells, leaving no room for another push; a corner of a
    // larger board gives 2 + 1 + 1.
    cells.push(cell);
    pushIfValid(cells, {cell.row - 1, cell.col - 1});
    pushIfValid(cells, {cell.row + 1, cell.col - 1});
    pushIfValid(cells, {cell.row - 1, cell.col + 1});
    pushIfValid(cells, {cell.row + 1, cell.col + 1});
    return cells;
}

bool vectorContain(const engine::NodeVector<Monster>& list, const Monster* monster) {
    return list.contains(monster);
}
