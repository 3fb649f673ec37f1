// The player skills' aim and areas, the special monsters the bonus sequence fires and the bonus
// shots' targets.

#include "engine/base/random.h"
#include "game/board/board_rules.h"
#include "game/board/monster.h"

// The first box in row order wins if a point lies in two, and a point outside the board gives no
// cell.
std::optional<RowCol> cellUnderPoint(engine::Vec2 point) {
    for (int row = 0; row < mMaxRow; ++row) {
        for (int col = 0; col < mMaxCol; ++col) {
            if (getDefaultBlockBoundingBox(RowCol{row, col}).containsPoint(point)) {
                return RowCol{row, col};
            }
        }
    }
    return std::nullopt;
}

// Only chooses the cell and removes nothing. An empty result means the skill has no target at that
// point.
std::optional<RowCol> functionSkillTarget(QXFunctionSkill skill, engine::Vec2 aimPoint) {
    std::optional<RowCol> cell = cellUnderPoint(aimPoint);
    if (!cell) return std::nullopt;
    switch (skill) {
        // Bomb and lightning accept a cell even if its own piece can't be removed, as their effect
        // isn't limited to it.
        case QXFunctionSkill::bomb:
        case QXFunctionSkill::lightning:
            return cell;
        case QXFunctionSkill::hammer:
            // A strike that removes nothing would still spend a hammer.
            if (isCanRemove(*cell)) return cell;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// May be empty, since a target is accepted without a look at what can be removed around it.
std::vector<RowCol> bombTargets(RowCol target) {
    std::vector<RowCol> cells;
    for (RowCol cell : getSudokuAroundBlock(target)) {
        if (isCanRemove(cell)) cells.push_back(cell);
    }
    return cells;
}

// Sets the first flag for hor, the second for ver and both for horVer.
SkillLines directHitLines(QXBlockSkillType skill) {
    switch (skill) {
        case QXBlockSkillType::hor:
            return {true, false};
        case QXBlockSkillType::ver:
            return {false, true};
        case QXBlockSkillType::horVer:
            return {true, true};
        default:
            return {};
    }
}

std::vector<RowCol> removableSpecialCells() {
    std::vector<RowCol> cells;
    for (int row = 0; row < mMaxRow; ++row) {
        for (int col = 0; col < mMaxCol; ++col) {
            const Monster* piece = getBlock({row, col});
            // Looks at the own skill; a temporary one doesn't make a piece special here.
            if (isCanRemove(piece) && piece->getSkill() != QXBlockSkillType::none) {
                cells.push_back({row, col});
            }
        }
    }
    return cells;
}

// Draws with replacement, so a cell can come up more than once, and more shots than linkable cells
// still yield a target each.
std::vector<RowCol> drawBonusShotTargets(int shots) {
    std::vector<RowCol> linkable;
    for (int row = 0; row < mMaxRow; ++row) {
        for (int col = 0; col < mMaxCol; ++col) {
            if (IsCanConnect(RowCol{row, col})) linkable.push_back({row, col});
        }
    }
    std::vector<RowCol> targets;
    // Returns before last is worked out, which would be -1 for an empty list.
    if (linkable.empty()) return targets;
    const int last = static_cast<int>(linkable.size()) - 1;
    for (int shot = 0; shot < shots; ++shot) {
        targets.push_back(linkable[static_cast<std::size_t>(engine::Random::intInRange(0, last))]);
    }
    return targets;
}

// Chooses the next step from the sequence alone and changes nothing.
BonusStep nextBonusStep(const BonusSequence& sequence) {
    if (!sequence.isBonusPhase) {
        // With no special to fire and no collect pending, the banner is skipped.
        if (sequence.removableSpecials == 0 && sequence.pendingCollects < 1) {
            return BonusStep::skipBanner;
        }
        return sequence.bannerRunning ? BonusStep::waitForBanner : BonusStep::showBanner;
    }
    // Specials go first: with 3 steps left and one special the answer is fireSpecials, and shoot
    // once none is left. With no steps left, pairs are fired until the specials are gone, then the
    // level is won.
    if (sequence.bonusSteps >= 1) {
        return sequence.removableSpecials > 0 ? BonusStep::fireSpecials : BonusStep::shoot;
    }
    return sequence.removableSpecials > 0 ? BonusStep::firePair : BonusStep::win;
}
