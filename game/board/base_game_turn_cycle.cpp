// The board's turn cycle: waiting for eliminations, gravity and refill, the move test, the hint
// and the reshuffle.

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "game/board/base_game.h"
#include "game/board/board_grid.h"
#include "game/core/manager.h"
#include "game/hud/function_layer.h"

namespace {

constexpr const char* kReshuffleMessage = "Reshuffle!";

// The drop: a move to the cell, then a squash about the landing point.
engine::Action* dropAction(engine::Vec2 p) {
    using engine::MoveTo;
    using engine::ScaleTo;
    using engine::Spawn;
    // Each Spawn lasts as long as its longest member, so the drop takes 0.15 + 0.15 + 0.09 + 0.09
    // + 0.03 = 0.51 s. For p = (100, 200) the piece lands, dips to y 190, rises to 205, dips to
    // 198 and ends at 200. The last step sets scale 1, so a piece whose earlier drop was stopped
    // in mid-squash still regains its shape.
    return engine::Sequence::create({
        MoveTo::create(0.15f, p),
        Spawn::create(
            {ScaleTo::create(0.15f, 1.3f, 0.8f), MoveTo::create(0.15f, p - engine::Vec2{0, 10})}),
        Spawn::create(
            {ScaleTo::create(0.09f, 0.9f, 1.1f), MoveTo::create(0.09f, p + engine::Vec2{0, 5})}),
        Spawn::create(
            {ScaleTo::create(0.03f, 1.05f, 0.95f), MoveTo::create(0.09f, p - engine::Vec2{0, 2})}),
        Spawn::create({ScaleTo::create(0.03f, 1.0f, 1.0f), MoveTo::create(0.03f, p)}),
    });
}

// Skips empty cells, so a visitor may use its monster without a null test. The walk cannot stop
// early, which is why the callers below gather their answer with ||.
template <typename Visit>
void forEachPiece(Visit visit) {
    for (int row = 0; row < mMaxRow; ++row) {
        for (int col = 0; col < mMaxCol; ++col) {
            Monster* monster = getBlock({row, col});
            if (IsNoEmpty(monster)) visit(monster);
        }
    }
}

// The cell must hold a piece, as the pointer is not tested.
void recolour(RowCol cell, QXBlockType colour) {
    getBlock(cell)->setType(colour);
}

}  // namespace

bool BaseGame::anyPieceScheduledForElimination() const {
    bool scheduled = false;
    forEachPiece([&scheduled](Monster* monster) {
        scheduled = scheduled || monster->getTag() == kEliminatingMonsterTag;
    });
    return scheduled;
}

// Any running action counts, not only a drop, so an endless action on one piece would keep
// update() from settling the board.
bool BaseGame::anyPieceMoving() const {
    bool moving = false;
    forEachPiece([&moving](Monster* monster) {
        moving = moving || monster->getNumberOfRunningActions() > 0;
    });
    return moving;
}

// One timer serves the wait after a new skill, the hint and the fall steps, so it is back at zero
// whenever the state changes here. The falling block comes last and is no else branch: a board
// that has just begun to fall already counts this frame's dt.
void BaseGame::update(float dt) {
    if (isPaused) return;
    bool deleting = anyPieceScheduledForElimination();
    bool moving = anyPieceMoving();

    if (!deleting && state == BoardState::eliminating) {
        timer += dt;
        if (!waitAfterCreateSkill) {
            state = BoardState::falling;
            timer = 0;
        } else if (timer >= kWaitAfterCreateSkillSeconds) {
            state = BoardState::falling;
            timer = 0;
            waitAfterCreateSkill = false;
        }
    }

    if (state == BoardState::ready) {
        // A loss is held back while collects are pending; isLost then keeps lostGame() from
        // running again in the next frame.
        if (functionLayer->isLostGame() && !isLost && !isWin && pendingCollects <= 0) {
            lostGame();
            isLost = true;
        }
        if (isWin && !isShooting) winGameSkillShoot();
        if (!isWin && !isLost && !isHintShown) {
            timer += dt;
            if (timer >= kHintSeconds) {
                isHintShown = true;
                checkCanRemove(true);
                timer = 0;
            }
        }
    }

    if (state == BoardState::falling) {
        timer += dt;
        if (timer >= kFallStepSeconds) {
            timer = 0;
            // completion() stands first so that && runs it on every fall step; with the operands
            // swapped, gravity would pause until all pieces were at rest. The board has settled
            // when the pass planned nothing and no piece was moving as the frame began.
            if (completion() && !moving) {
                if (checkCanRemove(false)) {
                    state = BoardState::ready;
                    resetMonster();
                } else {
                    Manager::displayMessage(kReshuffleMessage);
                    // If the reshuffle yields a move, the state stays falling: the glide counts as
                    // movement, so the move test is repeated once it has ended.
                    resetMonsterPos();
                }
            }
        }
    }
}

bool BaseGame::completion() {
    NeutralFeed feed{neutralNeeded, refillsSinceNeutral};
    std::vector<GravityStep> steps = planGravityPass(GravityMode::animated, feed);
    // The refill count goes into the planner and back through feed, so it carries over from one
    // pass to the next.
    refillsSinceNeutral = feed.refillsSinceNeutral;
    for (const GravityStep& step : steps) {
        switch (step.kind) {
            case GravityStep::Kind::fall:
                // The drop must start before the swap, because completionDwonAction looks the
                // piece up in its source cell.
                completionDwonAction(step.from, step.to);
                switchBlock(step.from, step.to);
                break;
            case GravityStep::Kind::neutralExit:
                deleteNeutralBlock(step.to);
                break;
            case GravityStep::Kind::refill: {
                Monster* monster = step.neutral ? createBlock(step.to, QXBlockType::neutral)
                                                : createBlock(step.to);
                if (!monster) break;
                // The new piece already owns its grid cell; only its picture starts at row -1,
                // outside the grid, so the drop has the same source and target.
                monster->setPosition(getDefaultPos(RowCol{-1, step.to.col}));
                completionDwonAction(step.to, step.to);
                break;
            }
        }
    }
    return steps.empty();
}

bool BaseGame::completionImmediately(const std::vector<const Monster*>& fixed) {
    NeutralFeed feed{neutralNeeded, refillsSinceNeutral};
    std::vector<GravityStep> steps = planGravityPass(GravityMode::immediate, feed, fixed);
    refillsSinceNeutral = feed.refillsSinceNeutral;
    for (const GravityStep& step : steps) {
        if (step.kind == GravityStep::Kind::fall) {
            switchBlock(step.from, step.to);
            // After the swap the piece is found in its target cell, and it is placed there without
            // an action.
            getBlock(step.to)->setPosition(getDefaultPos(step.to));
        } else if (step.kind == GravityStep::Kind::refill) {
            Monster* monster =
                step.neutral ? createBlock(step.to, QXBlockType::neutral) : createBlock(step.to);
            if (monster) monster->setPosition(getDefaultPos(step.to));
        }
    }
    return steps.empty();
}

void BaseGame::completionDwonAction(RowCol source, RowCol target) {
    Monster* monster = getBlock(source);
    if (!monster) return;
    monster->stopAllActions();
    monster->runAction(dropAction(getDefaultPos(target)));
}

bool BaseGame::checkCanRemove(bool showTip) {
    std::vector<RowCol> group = findMoveGroup();
    if (showTip) {
        for (RowCol cell : group) getBlock(cell)->showTip();
    }
    return !group.empty();
}

void BaseGame::resetMonsterPos() {
    ReshuffleOutcome outcome = reshuffleGrid(Monster::getContainsMonsterType(), recolour);
    if (!outcome.recoloured.empty()) {
        engine::log("reshuffle: no swap gave a move; %zu monsters recoloured",
                    outcome.recoloured.size());
    }
    forEachPiece([](Monster* monster) {
        // The target is worked out after reshuffleGrid has run, so each piece glides to the cell
        // it now holds.
        monster->runAction(engine::Sequence::create({
            engine::Delay::create(kReshuffleWaitSeconds),
            engine::MoveTo::create(kReshuffleGlideSeconds, getDefaultPos(monster)),
        }));
    });
    if (!outcome.hasMove) {
        // Nothing can make a move: hand the board back rather than reshuffling for ever; the
        // player still has the skills and the pause dialog.
        engine::log("reshuffle: this board cannot hold a move");
        state = BoardState::ready;
    }
}

void BaseGame::resetMonsterPosImmediately(const std::vector<const Monster*>& fixed) {
    reshuffleGrid(Monster::getContainsMonsterType(), recolour, fixed);
    forEachPiece([](Monster* monster) { monster->setPosition(getDefaultPos(monster)); });
}

void BaseGame::resetMonster() {
    forEachPiece([](Monster* monster) { monster->rehabilitate(); });
}

void BaseGame::resetMonsterSkill() {
    forEachPiece([](Monster* monster) { monster->resetTempSkill(); });
}
