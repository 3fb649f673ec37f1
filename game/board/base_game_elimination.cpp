// Elimination and scoring: every piece that play takes off the board goes through deleteBlock,
// which schedules it after its own delay, so that a chain, a sweep or a bomb empties in a visible
// order; deleteBlockCallfunc then carries the elimination out.

#include "engine/actions/actions.h"
#include "engine/scene/label_atlas.h"
#include "game/board/base_game.h"
#include "game/board/board_effects.h"
#include "game/board/board_grid.h"
#include "game/core/manager.h"
#include "game/hud/function_layer.h"

namespace {

// The score popup: digits of "atlas_type_6.png", 36 x 43 from '.', shown just below the point.
constexpr const char* kScoreAtlas = "atlas_type_6.png";
constexpr int kScoreAtlasWidth = 36;
constexpr int kScoreAtlasHeight = 43;
constexpr float kScorePopupDrop = 7.0f;

// A thawed monster stays scheduled a little longer, so the board does not fall under the thaw.
constexpr float kThawHoldSeconds = 0.2f;
// A piece that no goal wants shrinks away where it stood.
constexpr float kShrinkSeconds = 0.2f;

bool isStone(const Monster* monster) {
    return monster->getType() == QXBlockType::stone;
}

}  // namespace

// Marks the piece and starts a timer on it; nothing leaves the board until deleteBlockCallfunc
// runs index * step seconds later. With index 3 and a step of 0.1, that is 0.3 seconds. The timer
// is an action of the monster itself, so stopping the monster's actions cancels the elimination.
void BaseGame::deleteBlock(RowCol cell, int index, bool bySkill, float effectScale, float step) {
    Monster* monster = getBlock(cell);
    // The tag lets a piece be scheduled only once: when two sweeps or two neighbours reach the
    // same cell, the first call fixes the delay and later ones return here.
    if (!IsNoEmpty(monster) || monster->getTag() == kEliminatingMonsterTag ||
        !isCanRemove(monster)) {
        return;
    }
    monster->setTag(kEliminatingMonsterTag);
    // Must come before runAction, or it would cancel the timer as well.
    monster->stopAllActions();
    monster->runAction(engine::Sequence::create({
        engine::Delay::create(static_cast<float>(index) * step),
        engine::CallFunc::create([this, cell, index, bySkill, effectScale] {
            deleteBlockCallfunc(cell, index, bySkill, effectScale);
        }),
    }));
}

void BaseGame::deleteBlockByLightning(RowCol cell, int index) {
    deleteBlock(cell, index, true, 1.0f, kLightningStepSeconds);
}

// Index 1 delays the piece by one bomb step. The scale of 0 has no effect, because the callback
// uses it only when bySkill is true.
void BaseGame::deleteBlockByBomb(RowCol cell) {
    deleteBlock(cell, 1, false, 0.0f, kBombStepSeconds);
}

void BaseGame::deleteBlockCallfunc(RowCol cell, int index, bool bySkill, float effectScale) {
    // The reference keeps the monster alive to the end of this method, even after it has left its
    // parent and its cell.
    engine::RefPtr<Monster> monster(getBlock(cell));
    if (!IsNoEmpty(monster.get())) return;
    Monster* m = monster.get();
    const engine::Vec2 position = getDefaultPos(cell);
    const QXBlockType type = m->getType();

    // Frozen is tested before the colour, so a frozen colour monster sounds like breaking stone.
    if (isStone(m) || m->getIsFrozen()) {
        Manager::playSoundEffect(QXSoundEffect::stoneBreak);
    } else if (IsColourBlockType(type) || type == QXBlockType::neutral) {
        Manager::playSoundEffect(QXSoundEffect::monsterEliminate);
    }
    if (bySkill) {
        addChild(BoardEffects::createMonsterBrokenBySkill(position, effectScale),
                 kLayerEffectZOrder);
    }
    // An unfrozen colour monster hits the stones, diamonds and frozen monsters beside it.
    if (IsAffectStone(m)) {
        for (RowCol neighbour : getSomeBlockAroundBlock(cell)) {
            if (BeInfluenced(neighbour)) deleteBlock(neighbour, 1, false);
        }
    }
    // deleteIceCube has already added these points to the score. Below they are added outside
    // addScore, for the popup only: 20 for ice and 40 for the piece show 60, and the total also
    // grows by 60.
    const int icePoints = IsCanCoverIceCube(m) ? 0 : deleteIceCube(cell);

    // This branch returns before firingSkill and setBlock, so a frozen special thaws without
    // firing and needs another hit to leave the board.
    if (m->getIsFrozen()) {
        // Thawed, not removed: the monster stays in its cell.
        m->removeFrozen();
        functionLayer->addGoods(QXBlockType::none, false, true);
        showAwardScore(addScore(getScoreFrozen()) + icePoints, position);
        // Until the tag is cleared, deleteBlock refuses the thawed monster, so a second hit within
        // the hold does not remove it.
        m->runAction(engine::Sequence::create({
            engine::Delay::create(kThawHoldSeconds),
            engine::CallFunc::create([m] { m->setTag(0); }),
        }));
        boardNode->addChild(BoardEffects::createFrozenBreakEffect(position), kBoardEffectZOrder);
        return;
    }

    const QXBlockSkillType skill = firingSkill(m);
    const int points = skill != QXBlockSkillType::none ? getScoreSkillMonster(skill)
                                                       : getScoreMonster(type, index);
    showAwardScore(addScore(points) + icePoints, position);
    // The monster is still in its cell and still tagged here, so a sweep that covers this cell
    // cannot schedule it again.
    releaseSkill(cell, skill, type, false);

    // When a goal wants the piece, a copy makes the flight and the original can go at once.
    if (collectMonsterWithSubstitute(cell)) {
        m->removeFromParent();
    } else {
        m->runAction(engine::Sequence::create({
            engine::ScaleTo::create(kShrinkSeconds, 0.0f),
            engine::RemoveSelf::create(),
        }));
    }
    if (isStone(m)) {
        boardNode->addChild(BoardEffects::createStoneBreakEffect(position), kBoardEffectZOrder);
    } else {
        createBlockDeadEffect(position);
    }
    // Comes last because collectMonsterWithSubstitute reads the piece from the grid. A shrinking
    // monster is still drawn for a moment after its cell is empty.
    setBlock(cell, nullptr);
}

void BaseGame::releaseSkill(RowCol cell, QXBlockSkillType skill, QXBlockType type,
                            bool byLightning) {
    if (skill == QXBlockSkillType::none) return;
    Manager::playSoundEffect(QXSoundEffect::monsterReleaseSkill);
    const engine::Vec2 position = getDefaultPos(cell);
    auto beam = [&](bool horizontal) {
        boardNode->addChild(BoardEffects::createEffectHorVer(position, horizontal, type),
                            kBoardEffectZOrder);
    };
    switch (skill) {
        case QXBlockSkillType::hor:
            beam(true);
            deleteWholeRowOrCol(cell, true, byLightning);
            break;
        case QXBlockSkillType::ver:
            beam(false);
            deleteWholeRowOrCol(cell, false, byLightning);
            break;
        // Any skill other than hor and ver clears both the row and the column; without a type it
        // does so with no beams.
        default:
            if (type != QXBlockType::none) {
                beam(false);
                beam(true);
            }
            deleteWholeRowOrCol(cell, true, byLightning);
            deleteWholeRowOrCol(cell, false, byLightning);
            break;
    }
}

void BaseGame::deleteWholeRowOrCol(RowCol cell, bool isRow, bool byLightning) {
    for (const ScheduledCell& swept : lineSweep(cell, isRow)) {
        if (byLightning) {
            deleteBlockByLightning(swept.cell, swept.index);
        } else {
            deleteBlock(swept.cell, swept.index, true);
        }
    }
}

// Hits the cube on this cell once and returns the points already scored, or 0 when there is none.
int BaseGame::deleteIceCube(RowCol cell) {
    IceCube* cube = nullptr;
    // Walks from the last cube to the first, for three cubes 2, 1, 0; the test comes before the
    // decrement, so an empty list ends at once.
    for (std::size_t i = iceCubes.size(); i-- > 0 && !cube;) {
        if (iceCubes[i]->getRowCol() == cell) cube = iceCubes[i];
    }
    if (!cube) return 0;
    const engine::Vec2 position = getDefaultPos(cell);
    // The goal counts a cube only when reduceXp reports true, but every hit scores.
    if (cube->reduceXp()) {
        boardNode->addChild(BoardEffects::createWoodBrickBreakEffect(position), kBoardEffectZOrder);
        functionLayer->addGoods(QXBlockType::none, true, false);
        iceCubes.eraseObject(cube);
    } else {
        boardNode->addChild(BoardEffects::createWoodBrickUpBreakEffect(position),
                            kBoardEffectZOrder);
    }
    return addScore(getScoreIceCube());
}

// Takes the piece out of its cell immediately, without deleteBlock's timer or tag.
void BaseGame::deleteNeutralBlock(RowCol cell) {
    engine::RefPtr<Monster> monster(getBlock(cell));
    if (!IsNoEmpty(monster.get())) return;
    --neutralNeeded;
    monster->stopAllActions();
    // The monster itself flies here, not a copy, and removes itself on arrival. Its old actions
    // are stopped first, since stopping them later would cancel the flight.
    if (!collectMonsterWithAction(monster.get())) monster->removeFromParent();
    setBlock(cell, nullptr);
    showAwardScore(addScore(getScoreMonster(QXBlockType::neutral, 0)), getDefaultPos(cell));
}

// Hands the points back so that a caller can score and show them in one expression.
int BaseGame::addScore(int points) {
    functionLayer->addScore(points);
    return points;
}

void BaseGame::showAwardScore(int points, engine::Vec2 position) {
    if (points == 0) return;
    engine::LabelAtlas* label = engine::LabelAtlas::create(
        std::to_string(points), kScoreAtlas, kScoreAtlasWidth, kScoreAtlasHeight, '.');
    if (!label) return;
    label->setPosition({position.x, position.y - kScorePopupDrop});
    label->setScale(0.0f);
    boardNode->addChild(label, kBoardEffectZOrder);
    // The label grows from nothing to full size, settles at 0.7 and removes itself after 0.8
    // seconds in all.
    label->runAction(engine::Sequence::create({
        engine::ScaleTo::create(0.1f, 1.0f),
        engine::ScaleTo::create(0.1f, 0.7f),
        engine::Delay::create(0.5f),
        engine::FadeOut::create(0.1f),
        engine::RemoveSelf::create(),
    }));
}

void BaseGame::createBlockDeadEffect(engine::Vec2 position) {
    boardNode->addChild(BoardEffects::createEffectNormalBroken(position), kBoardEffectZOrder);
}
