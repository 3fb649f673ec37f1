// Gravity and refill plans.

#include <algorithm>

#include "game/board/board_rules.h"
#include "game/board/monster.h"

namespace {

// What a pass needs to know of the piece in a cell. The record travels with the piece when the
// plan moves it.
struct PlannedPiece {
    // A default record stands for an empty cell, so assigning {} clears one.
    bool present = false;
    bool canMove = false;
    bool neutral = false;
};

// Plans on records copied from the board. The moves are only listed in steps, while the caller's
// feed is updated directly.
class GravityPlanner {
public:
    GravityPlanner(GravityMode mode, NeutralFeed& feed, const std::vector<const Monster*>& fixed)
        : mode_(mode), feed_(feed), pieces_(static_cast<std::size_t>(mMaxRow * mMaxCol)) {
        for (int row = 0; row < mMaxRow; ++row) {
            for (int col = 0; col < mMaxCol; ++col) {
                const Monster* monster = getBlock({row, col});
                if (!monster) continue;
                // Fixed pieces stay present but can't move, so they hold their cell and block what
                // is above.
                bool isFixed = std::find(fixed.begin(), fixed.end(), monster) != fixed.end();
                bool neutral = IsNoEmpty(monster) && monster->getType() == QXBlockType::neutral;
                at({row, col}) = {true, IsCanMove(monster) && !isFixed, neutral};
                if (neutral) ++neutralsOnBoard_;
            }
        }
    }

    // Goes from the bottom row up, so a cell emptied by a fall is visited later in the same pass.
    // A column above a gap thus shifts down by one cell and its top cell is refilled.
    void pass() {
        for (int row = mMaxRow - 1; row >= 0; --row) {
            for (int col = 0; col < mMaxCol; ++col) visit({row, col});
        }
    }

    std::vector<GravityStep> steps;

private:
    PlannedPiece& at(RowCol cell) {
        return pieces_[static_cast<std::size_t>(cell.row * mMaxCol + cell.col)];
    }

    void visit(RowCol cell) {
        if (at(cell).present) {
            if (mode_ == GravityMode::animated && cell.row == mMaxRow - 1 && at(cell).neutral) {
                steps.push_back({GravityStep::Kind::neutralExit, {}, cell, false});
                // Must be cleared before the nested pass, or that pass would find the same neutral
                // again.
                at(cell) = {};
                --neutralsOnBoard_;
                --feed_.needed;
                pass();  // the column refills at once
            }
            return;
        }
        if (cell.row > 0) {
            RowCol above{cell.row - 1, cell.col};
            RowCol right{cell.row, cell.col + 1};
            RowCol left{cell.row, cell.col - 1};
            RowCol aboveRight{cell.row - 1, cell.col + 1};
            RowCol aboveLeft{cell.row - 1, cell.col - 1};
            // Straight down comes first, then from the right, then from the left. A diagonal fall
            // needs a piece standing beside the gap; without one, the piece over that side cell
            // could drop straight down.
            if (at(above).canMove) {
                move(above, cell);
            } else if (cell.col < mMaxCol - 1 && at(right).present && at(aboveRight).canMove) {
                move(aboveRight, cell);
            } else if (cell.col >= 1 && at(left).present && at(aboveLeft).canMove) {
                move(aboveLeft, cell);
            }
            return;
        }
        // Decided before countRefill changes the counter the decision reads.
        bool neutral = IsNeutralRefill(feed_, neutralsOnBoard_);
        countRefill(feed_, neutral);
        if (neutral) ++neutralsOnBoard_;
        at(cell) = {true, true, neutral};
        steps.push_back({GravityStep::Kind::refill, {}, cell, neutral});
    }

    void move(RowCol from, RowCol to) {
        // The whole record moves, so later visits judge the piece at its new place.
        at(to) = at(from);
        at(from) = {};
        steps.push_back({GravityStep::Kind::fall, from, to, false});
    }

    GravityMode mode_;
    NeutralFeed& feed_;
    std::vector<PlannedPiece> pieces_;
    int neutralsOnBoard_ = 0;
};

}  // namespace

// The first neutral may come at once. While another is on the board, the next waits until the
// refills since the last one reach twice the number of cells, 98 on a 7 by 7 board.
bool IsNeutralRefill(const NeutralFeed& feed, int neutralsOnBoard) {
    return neutralsOnBoard < feed.needed &&
           (neutralsOnBoard == 0 || feed.refillsSinceNeutral >= 2 * mMaxRow * mMaxCol);
}

// A neutral counts itself, so the counter stands at 1 after it.
void countRefill(NeutralFeed& feed, bool neutral) {
    if (neutral) feed.refillsSinceNeutral = 0;
    feed.refillsSinceNeutral += 1;
}

std::vector<GravityStep> planGravityPass(GravityMode mode, NeutralFeed& feed,
                                         const std::vector<const Monster*>& fixed) {
    GravityPlanner planner(mode, feed, fixed);
    planner.pass();
    // steps is a member, so without the move it would be copied.
    return std::move(planner.steps);
}
