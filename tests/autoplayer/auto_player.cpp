/*
 * Plays the running level through touch input, as a finger would, and reports how it went.
 * playRunningLevel waits until the board can take a move, deals with a win or a loss, checks the
 * board's invariants and closes a shop, then drags a skill or a chain and starts again. The move
 * finder chooses what to play from the open goals and iced cells, which are read afresh each turn.
 * Each way round the loop steps frames, so the frame limit ends a level that hangs.
 */
#include "tests/autoplayer/auto_player.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout_lookup.h"
#include "game/board/base_game.h"
#include "game/board/board_grid.h"
#include "game/core/manager.h"
#include "game/core/resource_names.h"
#include "game/hud/failure_tip_dialog_layer.h"
#include "game/hud/function_layer.h"
#include "game/hud/game_over_layer.h"
#include "game/hud/target_dialog_layer.h"
#include "game/hud/win_game_layer.h"
#include "game/menus/buy_diamond_dialog_layer.h"
#include "tests/autoplayer/move_finder.h"

namespace autoplayer {
namespace {

// Moves of the touch between two cell centres, one frame each.
constexpr int kMovesPerCell = 2;
// Frames to wait for the board to take a dragged chain before the drag counts as refused.
constexpr int kDragsRefusedBeforeGivingUp = 20;
// The skills in stock are fired once this few steps are left and a goal is still open.
constexpr int kStepsLeftForSkills = 8;
// The drag from slot to target is a single leg, so it takes six moves whatever its length.
constexpr int kSkillDragMoves = 6;
// The bonus shots of a won level and the won dialog's pop-in take a few seconds.
constexpr std::uint64_t kFramesForTheWonDialog = 60 * 60;

// Looks at direct children only and returns the first that matches. A null parent gives null, so a
// lookup can be chained onto one that found nothing.
template <class T>
T* childOfKind(const engine::Node* parent) {
    if (!parent) return nullptr;
    for (engine::Node* child : parent->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child)) return found;
    }
    return nullptr;
}

// The display holds what is still to be done, so a task at 0 is finished and must not steer the
// choice of moves. The flags are tested first; the block type counts only for a task without one.
GoalNeeds goalNeeds(const FunctionLayer& display) {
    GoalNeeds needs;
    for (const TaskDetail& task : display.getRetainTasks()) {
        if (task.number <= 0) continue;
        if (task.isIceCube) {
            needs.iceCubes = true;
        } else if (task.isFrozen) {
            needs.frozen = true;
        } else if (task.isScore) {
            needs.score = true;
        } else if (task.blockType == QXBlockType::neutral) {
            needs.neutral = true;
        } else {
            needs.colours.push_back(task.blockType);
        }
    }
    return needs;
}

IceCells iceCells(const BaseGame& board) {
    IceCells cells(static_cast<std::size_t>(mMaxRow * mMaxCol), false);
    for (std::size_t i = 0; i < board.iceCubes.size(); ++i) {
        const IceCube* cube = board.iceCubes.at(i);
        const RowCol cell = cube->getRowCol();
        const auto index = static_cast<std::size_t>(cell.row * mMaxCol + cell.col);
        // A cube outside the grid's index range is skipped. A negative index is caught by the same
        // test, since it turns into a huge unsigned number.
        if (index < cells.size()) cells[index] = true;
    }
    return cells;
}

// The node of a dialog's layout by its path under "bg", or null.
engine::Button* dialogButton(const engine::Node* dialog, const char* name) {
    if (!dialog) return nullptr;
    return dynamic_cast<engine::Button*>(
        engine::findNodeByPath(dialog, std::string("bg/") + name, engine::PathStart::anywhere));
}

// The first-play tutorial takes only its own chain, in its order.
std::vector<RowCol> courseChain(const BaseGame& board) {
    std::vector<RowCol> cells;
    for (std::size_t i = 0; i < board.courseMonsters.size(); ++i) {
        cells.push_back(board.courseMonsters.at(i)->getRowCol());
    }
    return cells;
}

}  // namespace

// Drags the best skill in stock from its slot to its target; false when none is worth it.
bool AutoPlayer::fireSkill(BaseGame* board) {
    // The order must match the values of QXFunctionSkill, because the stock is looked up by the
    // skill's number after the drag.
    const int stocks[3] = {Manager::getFunctionSkillNumber(QXFunctionSkill::bomb),
                           Manager::getFunctionSkillNumber(QXFunctionSkill::lightning),
                           Manager::getFunctionSkillNumber(QXFunctionSkill::hammer)};
    const SkillMove move =
        findBestSkillMove(goalNeeds(*board->functionLayer), iceCells(*board), stocks);
    if (move.worth <= 0) return false;
    const engine::Vec2 slot = board->functionLayer->cancelSkill(move.skill);
    // The skill aims at the finger plus its drag offset.
    const engine::Vec2 finger = getDefaultPos(move.target) - functionSkillDragOffset;
    dragThrough({slot, finger}, kSkillDragMoves);
    const int left = Manager::getFunctionSkillNumber(move.skill);
    // The drag counts as a success only if the stock fell. After a refused one the caller goes on
    // to play a chain instead of trying the skill again at once.
    return left < stocks[static_cast<int>(move.skill)];
}

// The diamond shop the board offers at some starts covers the board: close it.
bool AutoPlayer::closeDiamondShop(BaseGame* board) {
    // True means that a shop was there, and the caller must then wait for the board again before
    // it moves. The first second lets the dialog come in, the second lets it go.
    auto* shop = childOfKind<BuyDiamondDialogLayer>(board);
    if (!shop) return false;
    engine_.stepSeconds(1.0);
    if (engine::Button* close = dialogButton(shop, "closeButton")) engine_.tap(close);
    engine_.stepSeconds(1.0);
    return true;
}

BaseGame* AutoPlayer::runningBoard() const {
    return childOfKind<BaseGame>(engine_.runningScene());
}

// The limit is a count on the engine's frame clock, not a duration. True also covers a board that
// is won or lost, so the caller has to test for both before it plays. A board that is ready at
// once costs no frame.
bool AutoPlayer::waitForTurn(BaseGame* board, std::uint64_t limit) {
    while (engine_.framesStepped() < limit) {
        if (board->isWin || board->isLost) return true;
        const bool intro = childOfKind<TargetDialogLayer>(board) != nullptr;
        // Ready means at rest: the turn cycle turns ready only in a frame without a falling piece
        // (the hint's pulse, which may run for ever, moves nothing).
        if (!intro && board->state == BoardState::ready && !board->isPaused &&
            !board->isHammerBusy && board->pendingCollects <= 0) {
            return true;
        }
        engine_.stepFrames(1);
    }
    return false;
}

// At least one point is needed. Each event gets a frame of its own: a chain of four cells has
// three legs of two moves, which with the touch down and up makes 8 frames.
void AutoPlayer::dragThrough(const std::vector<engine::Vec2>& points, int movesPerLeg) {
    engine_.touchDown(points.front());
    engine_.stepFrames(1);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const engine::Vec2 from = points[i - 1];
        const engine::Vec2 to = points[i];
        for (int step = 1; step <= movesPerLeg; ++step) {
            // The fraction ends at exactly 1, so each leg's last move reaches its point before the
            // next leg turns away.
            const float t = static_cast<float>(step) / static_cast<float>(movesPerLeg);
            engine_.touchMove(from + (to - from) * t);
            engine_.stepFrames(1);
        }
    }
    engine_.touchUp(points.back());
    engine_.stepFrames(1);
}

void AutoPlayer::drag(const std::vector<RowCol>& cells) {
    std::vector<engine::Vec2> centres;
    for (const RowCol& cell : cells) centres.push_back(getDefaultPos(cell));
    dragThrough(centres, kMovesPerCell);
}

// Returns the first broken rule as text, or an empty string when all hold. It may be called only
// at rest, as a falling piece is rightly off its centre, and lastScore must come from an earlier
// turn of the same level.
std::string AutoPlayer::brokenInvariant(BaseGame* board, int lastScore) const {
    std::vector<const Monster*> seen;
    for (int row = 0; row < mMaxRow; ++row) {
        for (int col = 0; col < mMaxCol; ++col) {
            const RowCol cell{row, col};
            const Monster* monster = getBlock(cell);
            if (!monster) continue;
            // Comes before the test of the piece's own cell: a piece that knows the first of its
            // two cells would otherwise be reported at the second one as merely not knowing its
            // cell.
            if (std::find(seen.begin(), seen.end(), monster) != seen.end()) {
                return "a piece stands in two cells";
            }
            seen.push_back(monster);
            if (!(monster->getRowCol() == cell)) return "a piece does not know its cell";
            if (IsNoEmpty(monster) && monster->getPosition() != getDefaultPos(cell)) {
                return "a piece at rest is off its cell's centre";
            }
        }
    }
    const FunctionLayer& display = *board->functionLayer;
    if (display.getStepNumber() < 0) return "the steps went below 0";
    if (display.getScore() < lastScore) return "the score fell";
    for (const TaskDetail& task : display.getRetainTasks()) {
        if (task.number < 0) return "a goal counter went below 0";
    }
    return "";
}

// False means that the dialog or its button was not found. True covers both buying and quitting,
// so the caller looks at isLost again to tell them apart.
bool AutoPlayer::answerOutOfSteps(const PlayOptions& options, LevelResult& result) {
    BaseGame* board = runningBoard();
    auto* offer = childOfKind<FailureTipDialogLayer>(board);
    if (!offer) return false;
    // Let the dialog's buttons bounce in.
    engine_.stepSeconds(1.5);
    const bool buy = options.buyFiveSteps && Manager::getDiamondNumber() >= 10;
    engine::Button* button = dialogButton(offer, buy ? "buyButton" : "quitButton");
    if (!button) return false;
    engine_.tap(button);
    engine_.stepSeconds(1.0);
    // Kept so that the steps used can be worked out at the end, when the display also contains the
    // bought ones.
    if (buy) result.boughtSteps += 5;
    return true;
}

LevelResult AutoPlayer::playRunningLevel(const PlayOptions& options) {
    LevelResult result;
    engine_.stepFrames(1);
    BaseGame* board = runningBoard();
    if (!board || !board->functionLayer) {
        result.fault = "no level scene is running";
        return result;
    }
    result.level = Manager::getCurrentRunLevel();
    const std::uint64_t start = engine_.framesStepped();
    const std::uint64_t limit = start + options.frameLimit;
    const int steps = board->functionLayer->getStepNumber();
    int lastScore = 0;
    int refused = 0;
    // The order matters: a finished board must not be judged or played as one at rest, and the
    // shop has to go before a drag can reach the cells.
    while (true) {
        if (!waitForTurn(board, limit)) {
            result.fault = "the board never came to rest";
            break;
        }
        if (board->isWin) {
            // The bonus shots, then the level-won dialog.
            const std::uint64_t dialogLimit =
                std::min(limit, engine_.framesStepped() + kFramesForTheWonDialog);
            // The wait has its own bound of 3600 frames but also respects the level's limit. The
            // level counts as won even if the dialog does not come; the fault then records that.
            while (engine_.framesStepped() < dialogLimit && !childOfKind<WinGameLayer>(board)) {
                engine_.stepFrames(1);
            }
            result.won = true;
            if (!childOfKind<WinGameLayer>(board)) result.fault = "no level-won dialog";
            break;
        }
        if (board->isLost) {
            if (!answerOutOfSteps(options, result)) {
                result.fault = "no out-of-steps dialog";
                break;
            }
            if (board->isLost) break;  // quit: the level-failed dialog is up
            continue;
        }
        if (std::string broken = brokenInvariant(board, lastScore); !broken.empty()) {
            result.fault = broken;
            break;
        }
        lastScore = board->functionLayer->getScore();
        // Closing the shop and firing a skill both take frames and may change the board, so the
        // loop waits for rest again before it chooses a chain.
        if (closeDiamondShop(board)) continue;
        // Near the end, the skills in stock go to whatever the goals still miss.
        if (board->functionLayer->getStepNumber() <= kStepsLeftForSkills && fireSkill(board))
            continue;
        std::vector<RowCol> chain =
            board->isCourse ? courseChain(*board)
                            : findBestChain(goalNeeds(*board->functionLayer), iceCells(*board));
        if (chain.empty()) {
            engine_.stepFrames(1);  // the board reshuffles on its own
            continue;
        }
        const int before = board->functionLayer->getStepNumber();
        drag(chain);
        // A chain the board takes costs a step or leaves it busy. If neither shows, the drag was
        // refused. Only refusals in a row count, and the 21st ends the level.
        if (board->functionLayer->getStepNumber() == before && board->state == BoardState::ready) {
            if (++refused > kDragsRefusedBeforeGivingUp) {
                result.fault = "the board refused every chain";
                break;
            }
        } else {
            refused = 0;
        }
    }
    // From here on the result is filled in for each way out of the loop, faults included, so a
    // failed run also shows how far it came.
    result.frames = engine_.framesStepped() - start;
    for (const TaskDetail& task : board->functionLayer->getRetainTasks()) {
        if (task.number <= 0) continue;
        // The names follow the numbers of the block types, so their order must not change;
        // clamping keeps the lookup inside the table. Open goals are joined into text such as
        // "blue 4, ice 2".
        static const char* const kColours[] = {"red", "blue", "green", "purple", "pink", "yellow"};
        const char* what = task.isIceCube  ? "ice"
                           : task.isFrozen ? "frozen"
                           : task.isScore  ? "score"
                           : task.blockType == QXBlockType::neutral
                               ? "neutral"
                               : kColours[std::clamp(static_cast<int>(task.blockType), 0, 5)];
        if (!result.missing.empty()) result.missing += ", ";
        result.missing += std::string(what) + " " + std::to_string(task.number);
    }
    result.score = board->functionLayer->getScore();
    result.stars = board->functionLayer->getStarNumber();
    // Bought steps are added to the starting number: 20 at the start, 5 bought and 3 left make 22
    // used.
    result.stepsUsed = steps + result.boughtSteps - board->functionLayer->getStepNumber();
    return result;
}

}  // namespace autoplayer
