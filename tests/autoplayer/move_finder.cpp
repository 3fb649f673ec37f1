/*
 * Scores possible moves on the current grid and returns the best one, without changing the board.
 * Chains come from a depth-first search that rates each path of three or more cells through
 * chainWorth, while skills are tried on each occupied cell and rated by the pieces they would
 * take. Both read the live grid through getBlock, so a result holds only until the board next
 * changes. The two scores use different scales: a chain of three is worth at least 30, a single
 * piece of a wanted colour 3 plus its extras.
 */
#include "tests/autoplayer/move_finder.h"

#include <algorithm>

#include "game/board/board_grid.h"
#include "game/board/board_rules.h"
#include "game/board/monster.h"
#include "game/core/qx_types.h"

namespace autoplayer {
namespace {

// Steps of the depth-first search over all start cells; enough for every board of the catalogue
// to find long chains, small enough to stay well under a millisecond.
constexpr int kSearchBudget = 40000;
// A path longer than this is not worth searching further: its worth is already the best there is.
constexpr std::size_t kLongestUsefulChain = 16;

// An index past the end counts as no ice, which is what lets callers pass an empty list.
bool holdsIce(const IceCells& ice, RowCol cell) {
    std::size_t index = static_cast<std::size_t>(cell.row * mMaxCol + cell.col);
    return index < ice.size() && ice[index];
}

// Whether a neutral monster stands above the cell in its column: clearing the cell brings it
// closer to the bottom row, where it leaves.
bool neutralAbove(RowCol cell) {
    // Row numbers grow downwards, so the cells above are those with smaller rows; a cell in row 0
    // has none.
    for (int row = cell.row - 1; row >= 0; --row) {
        const Monster* monster = getBlock({row, cell.col});
        if (monster && monster->getType() == QXBlockType::neutral) return true;
    }
    return false;
}

// Good for one run: the budget and the best chain are not reset, and the needs and ice are held by
// reference, so both must outlive the search.
class ChainSearch {
public:
    ChainSearch(const GoalNeeds& needs, const IceCells& ice) : needs_(needs), ice_(ice) {}

    std::vector<RowCol> run() {
        for (int row = 0; row < mMaxRow; ++row) {
            for (int col = 0; col < mMaxCol; ++col) {
                const Monster* start = getBlock({row, col});
                if (!IsCanConnect(start)) continue;
                path_.assign(1, {row, col});
                extend(start->getType());
            }
        }
        return best_;
    }

private:
    // Tries each way to lengthen path_ and leaves it as it was on entry. Each call costs one step
    // of a budget shared by all start cells; once it is spent, the remaining starts return here at
    // once and the best chain so far stands.
    void extend(QXBlockType colour) {
        if (--budget_ < 0) return;
        if (path_.size() >= 3) {
            int worth = chainWorth(path_, needs_, ice_);
            // Only a strictly better chain replaces the best, so the first found wins a tie.
            // Starting from -1, the first chain of three is always taken.
            if (worth > bestWorth_) {
                bestWorth_ = worth;
                best_ = path_;
            }
        }
        // Checked after scoring, so a chain of exactly 16 cells is still rated but not lengthened.
        if (path_.size() >= kLongestUsefulChain) return;
        const RowCol last = path_.back();
        for (RowCol next : getSudokuAroundBlock(last)) {
            if (next == last) continue;
            const Monster* monster = getBlock(next);
            if (!IsCanConnect(monster) || monster->getType() != colour) continue;
            if (std::find(path_.begin(), path_.end(), next) != path_.end()) continue;
            path_.push_back(next);
            extend(colour);
            path_.pop_back();
            if (budget_ < 0) return;
        }
    }

    const GoalNeeds& needs_;
    const IceCells& ice_;
    std::vector<RowCol> path_;
    std::vector<RowCol> best_;
    int bestWorth_ = -1;
    int budget_ = kSearchBudget;
};

}  // namespace

// The colour is read from the first cell alone, so the chain must be of one colour. Before the
// bonuses for special lengths and for the cells, three pieces of an unwanted colour give 3 * 10 =
// 30; of a wanted one, 3 * 30 + 9 * 2 = 108, and a score goal adds 9 * 3 = 27.
int chainWorth(const std::vector<RowCol>& chain, const GoalNeeds& needs, const IceCells& ice) {
    if (chain.empty()) return 0;
    const Monster* first = getBlock(chain.front());
    const QXBlockType colour = first ? first->getType() : QXBlockType::none;
    const bool wanted =
        std::find(needs.colours.begin(), needs.colours.end(), colour) != needs.colours.end();
    const int length = static_cast<int>(chain.size());
    int worth = length * (wanted ? 30 : 10);
    // A piece's points grow with its place in the chain: a score goal wants long chains.
    if (needs.score) worth += length * length * 3;
    if (wanted) worth += length * length * 2;
    if (IsCreateSkill(length)) worth += 40;
    // Neighbours already counted: a stone beside two cells of the chain earns its 15 once.
    std::vector<RowCol> touched;
    for (RowCol cell : chain) {
        const Monster* monster = getBlock(cell);
        if (monster && monster->getSkill() != QXBlockSkillType::none) worth += 60;
        if (needs.iceCubes && holdsIce(ice, cell)) worth += 40;
        if (needs.neutral && neutralAbove(cell)) worth += 80;
        for (RowCol side : getSomeBlockAroundBlock(cell)) {
            if (std::find(touched.begin(), touched.end(), side) != touched.end()) continue;
            const Monster* neighbour = getBlock(side);
            if (!BeInfluenced(neighbour)) continue;
            touched.push_back(side);
            // Frozen is tested first, so a frozen piece is rated as frozen whatever its type.
            if (neighbour->getIsFrozen()) {
                worth += needs.frozen ? 50 : 10;
            } else if (neighbour->getType() == QXBlockType::stone) {
                worth += 15;
            } else if (neighbour->getType() == QXBlockType::diamond) {
                worth += 20;
            }
            if (needs.iceCubes && holdsIce(ice, side) && IsCanCoverIceCube(neighbour)) worth += 5;
        }
    }
    return worth;
}

namespace {

// What one removed piece is worth to the goals.
int pieceWorth(RowCol cell, const GoalNeeds& needs, const IceCells& ice) {
    const Monster* monster = getBlock(cell);
    if (!isCanRemove(monster)) return 0;
    int worth = 0;
    if (std::find(needs.colours.begin(), needs.colours.end(), monster->getType()) !=
        needs.colours.end()) {
        worth += 3;
    }
    if (needs.frozen && monster->getIsFrozen()) worth += 3;
    if (needs.iceCubes && holdsIce(ice, cell)) worth += 3;
    if (needs.neutral && neutralAbove(cell)) worth += 2;
    if (needs.score) worth += 1;
    return worth;
}

// A cell listed twice is counted twice, so the list must hold no duplicates.
int cellsWorth(const std::vector<RowCol>& cells, const GoalNeeds& needs, const IceCells& ice) {
    int worth = 0;
    for (RowCol cell : cells) worth += pieceWorth(cell, needs, ice);
    return worth;
}

std::vector<RowCol> rowAndColumn(RowCol target) {
    std::vector<RowCol> cells;
    for (int col = 0; col < mMaxCol; ++col) cells.push_back({target.row, col});
    for (int row = 0; row < mMaxRow; ++row) {
        // The target is already in the row part; skipping it here keeps it from counting twice.
        if (row != target.row) cells.push_back({row, target.col});
    }
    return cells;
}

}  // namespace

// Since best starts at worth 0 and only a greater worth replaces it, a skill that gains nothing is
// never chosen. On a tie the earlier cell wins, and within a cell the bomb comes before the
// lightning and the lightning before the hammer.
SkillMove findBestSkillMove(const GoalNeeds& needs, const IceCells& ice, const int stocks[3]) {
    SkillMove best;
    for (int row = 0; row < mMaxRow; ++row) {
        for (int col = 0; col < mMaxCol; ++col) {
            const RowCol cell{row, col};
            if (!IsNoEmpty(cell)) continue;
            const SkillMove moves[] = {
                {QXFunctionSkill::bomb, cell, cellsWorth(bombTargets(cell), needs, ice)},
                {QXFunctionSkill::lightning, cell, cellsWorth(rowAndColumn(cell), needs, ice)},
                {QXFunctionSkill::hammer, cell, pieceWorth(cell, needs, ice)},
            };
            for (const SkillMove& move : moves) {
                // The skill's enum value is the index into stocks, so the caller must fill the
                // array in that order.
                if (stocks[static_cast<int>(move.skill)] <= 0) continue;
                if (move.worth > best.worth) best = move;
            }
        }
    }
    return best;
}

std::vector<RowCol> findBestChain(const GoalNeeds& needs, const IceCells& ice) {
    return ChainSearch(needs, ice).run();
}

}  // namespace autoplayer
