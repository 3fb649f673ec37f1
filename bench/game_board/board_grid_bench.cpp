// Costs of the grid rules the turn cycle runs after every move: a flood fill over the board in
// the fixed neighbour order, and the piece predicates it asks at each cell; and the cost of
// filling a board with fresh pieces, as a level's set-up does.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/base/log.h"
#include "engine/base/object.h"
#include "engine/base/random.h"
#include "engine/base/texture.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/node.h"
#include "engine/scene/node_vector.h"
#include "game/board/board_grid.h"
#include "game/board/monster.h"
#include "game/core/resource_names.h"

namespace {

constexpr int kRows = 9;
constexpr int kCols = 9;

// In-memory pictures under the piece names, so that no lookup misses (and logs).
void registerPieceFrames() {
    static bool done = false;
    if (done) return;
    done = true;
    for (const char* name : blockImageNames) {
        engine::Texture* texture = engine::Texture::createSolid(154, 154, 9, 9, 9, 255);
        engine::SpriteFrameCache::instance().addSpriteFrame(
            engine::SpriteFrame::create(texture, {0, 0, 154, 154}, false, {}, {154, 154}), name);
    }
    engine::SpriteFrameCache::instance().addSpriteFrame(
        engine::SpriteFrame::create(engine::Texture::createSolid(154, 154, 9, 9, 9, 255),
                                    {0, 0, 154, 154}, false, {}, {154, 154}),
        "monster_frozen.png");
}

// A 9 x 9 board of random colours out of four, with a stone and a frozen piece here and there.
class FilledBoard {
public:
    FilledBoard() {
        engine::Log::setEcho(false);
        registerPieceFrames();
        engine::Random::seed(3);
        Monster::setContainsMonsterType(
            {QXBlockType::red, QXBlockType::blue, QXBlockType::green, QXBlockType::yellow});
        createBoardGrid({kRows, kCols}, 2, 0);
        for (int row = 0; row < kRows; ++row) {
            for (int col = 0; col < kCols; ++col) {
                Monster* monster = (row * kCols + col) % 11 == 0
                                       ? Monster::create({row, col}, QXBlockType::stone)
                                       : Monster::create({row, col});
                if ((row * kCols + col) % 13 == 0) monster->setIsFrozen();
                pieces.pushBack(monster);
                setBlock({row, col}, monster);
            }
        }
        engine::ReleasePool::current().drain();
    }
    ~FilledBoard() {
        releaseBoardGrid();
        pieces.clear();
    }
    engine::NodeVector<Monster> pieces;
};

// The size of the largest group of linkable pieces of one colour touching through the eight
// neighbours: the walk the move test makes.
int largestGroup(std::vector<char>& seen, std::vector<RowCol>& stack) {
    seen.assign(static_cast<std::size_t>(kRows * kCols), 0);
    int best = 0;
    for (int start = 0; start < kRows * kCols; ++start) {
        RowCol first{start / kCols, start % kCols};
        if (seen[static_cast<std::size_t>(start)] || !IsCanConnect(first)) continue;
        QXBlockType type = getBlock(first)->getType();
        int size = 0;
        stack.clear();
        stack.push_back(first);
        seen[static_cast<std::size_t>(start)] = 1;
        while (!stack.empty()) {
            RowCol cell = stack.back();
            stack.pop_back();
            ++size;
            for (RowCol next : getSudokuAroundBlock(cell)) {
                std::size_t index = static_cast<std::size_t>(next.row * kCols + next.col);
                if (seen[index] || !IsCanConnect(next) || getBlock(next)->getType() != type) {
                    continue;
                }
                seen[index] = 1;
                stack.push_back(next);
            }
        }
        if (size > best) best = size;
    }
    return best;
}

void BM_FloodFillWholeBoard(benchmark::State& state) {
    FilledBoard board;
    std::vector<char> seen;
    std::vector<RowCol> stack;
    stack.reserve(kRows * kCols);
    for (auto _ : state) benchmark::DoNotOptimize(largestGroup(seen, stack));
    state.SetItemsProcessed(state.iterations() * kRows * kCols);
}
BENCHMARK(BM_FloodFillWholeBoard);

void BM_SudokuNeighbourhood(benchmark::State& state) {
    FilledBoard board;
    int row = 0;
    for (auto _ : state) {
        BoardCells cells = getSudokuAroundBlock({row, 4});
        benchmark::DoNotOptimize(cells.size());
        row = (row + 1) % kRows;
    }
}
BENCHMARK(BM_SudokuNeighbourhood);

void BM_CreateBoardOfPieces(benchmark::State& state) {
    engine::Log::setEcho(false);
    registerPieceFrames();
    Monster::setContainsMonsterType({QXBlockType::red, QXBlockType::blue, QXBlockType::green});
    engine::Node* boardNode = engine::Node::create();
    boardNode->retain();
    for (auto _ : state) {
        createBoardGrid({kRows, kCols}, 2, 0);
        for (int row = 0; row < kRows; ++row) {
            for (int col = 0; col < kCols; ++col) {
                Monster* monster = Monster::create({row, col});
                boardNode->addChild(monster, 5);
                setBlock({row, col}, monster);
            }
        }
        state.PauseTiming();
        boardNode->removeAllChildren();
        releaseBoardGrid();
        engine::ReleasePool::current().drain();
        state.ResumeTiming();
    }
    boardNode->release();
    state.SetItemsProcessed(state.iterations() * kRows * kCols);
}
BENCHMARK(BM_CreateBoardOfPieces);

}  // namespace
