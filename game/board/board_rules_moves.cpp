// The move search and the reshuffle.

#include <algorithm>

#include "engine/base/random.h"
#include "game/board/board_rules.h"
#include "game/board/monster.h"

namespace {

// Sweeps of random swaps before the reshuffle recolours instead; a board that has any
// arrangement with a move finds one within a few sweeps.
constexpr int kReshuffleSweepLimit = 100;
// Draws of a swap partner before that swap is skipped.
constexpr int kPartnerDrawLimit = 1000;

// Compares pointers, so it looks for this very monster, not for one of the same type.
bool inGroup(const std::vector<const Monster*>& group, const Monster* monster) {
    return std::find(group.begin(), group.end(), monster) != group.end();
}

// Depth first: each neighbour that joins is grown at once, before the next neighbour is tried.
void growGroup(const Monster* monster, std::vector<const Monster*>& group) {
    for (RowCol cell : getSudokuAroundBlock(monster->getRowCol())) {
        const Monster* other = getBlock(cell);
        // The group doubles as the list of visited pieces, which is what ends the recursion.
        if (!IsNoEmpty(other) || other->getType() != monster->getType() || !IsCanConnect(other) ||
            inGroup(group, other)) {
            continue;
        }
        // Added before growing further, so that deeper calls don't take the piece again.
        group.push_back(other);
        growGroup(other, group);
    }
}

std::vector<RowCol> connectableCells() {
    std::vector<RowCol> cells;
    for (int row = 0; row < mMaxRow; ++row) {
        for (int col = 0; col < mMaxCol; ++col) {
            if (IsCanConnect(RowCol{row, col})) cells.push_back({row, col});
        }
    }
    return cells;
}

// Searches the board anew at each call, so it sees swaps and recolours made just before.
bool hasMove() {
    return !findMoveGroup().empty();
}

void sweep(const std::vector<const Monster*>& fixed) {
    for (int row = 0; row < mMaxRow; ++row) {
        for (int col = 0; col < mMaxCol; ++col) {
            RowCol cell{row, col};
            if (!IsCanConnect(cell) || inGroup(fixed, getBlock(cell))) continue;
            // Draws until the partner is connectable and another cell. If the limit runs out, the
            // piece is not swapped on this visit.
            for (int draw = 0; draw < kPartnerDrawLimit; ++draw) {
                RowCol partner;
                partner.row = engine::Random::intInRange(0, mMaxRow - 1);
                partner.col = engine::Random::intInRange(0, mMaxCol - 1);
                if (IsCanConnect(partner) && !(partner == cell)) {
                    switchBlock(cell, partner);
                    break;
                }
            }
        }
    }
}

}  // namespace

// Returns the first group of three or more in row order, with its starting cell first, or an empty
// list when there is no move.
std::vector<RowCol> findMoveGroup() {
    for (int row = 0; row < mMaxRow; ++row) {
        for (int col = 0; col < mMaxCol; ++col) {
            const Monster* start = getBlock({row, col});
            if (!IsCanConnect(start)) continue;
            std::vector<const Monster*> group{start};
            growGroup(start, group);
            // Size alone is enough: in a connected group of three, one piece touches two others,
            // so a chain of three can be drawn through it.
            if (group.size() < 3) continue;
            std::vector<RowCol> cells;
            cells.reserve(group.size());
            for (const Monster* monster : group) cells.push_back(monster->getRowCol());
            return cells;
        }
    }
    return {};
}

// A board that already has a move is left alone and reports no sweeps. Otherwise swaps are tried
// first, and recolouring follows only when they fail.
ReshuffleOutcome reshuffleGrid(const std::vector<QXBlockType>& colours,
                               const RecolourPiece& recolour,
                               const std::vector<const Monster*>& fixed) {
    ReshuffleOutcome outcome;
    // With fewer than two connectable monsters no partner can ever be drawn.
    if (connectableCells().size() >= 2) {
        while (!hasMove() && outcome.sweeps < kReshuffleSweepLimit) {
            ++outcome.sweeps;
            sweep(fixed);
        }
    }
    // The cells are collected after the sweeps, because the monsters have changed places.
    if (!hasMove()) outcome.recoloured = recolourUntilMove(connectableCells(), colours, recolour);
    // Searched once more, since recolouring can run out of cells or have no colour to use.
    outcome.hasMove = hasMove();
    return outcome;
}

// Turns pieces into the first colour one by one, in the order of cells, until a move exists.
std::vector<RowCol> recolourUntilMove(const std::vector<RowCol>& cells,
                                      const std::vector<QXBlockType>& colours,
                                      const RecolourPiece& recolour) {
    std::vector<RowCol> recoloured;
    if (colours.empty() || !recolour) return recoloured;
    for (RowCol cell : cells) {
        // Tested before each cell, so no piece is recoloured once a move is there.
        if (hasMove()) break;
        const Monster* monster = getBlock(cell);
        // Pieces already of that colour are passed over, so the result lists just the cells handed
        // to recolour.
        if (!IsCanConnect(monster) || monster->getType() == colours.front()) continue;
        recolour(cell, colours.front());
        recoloured.push_back(cell);
    }
    return recoloured;
}
