// The chain-skill preview: the skill monsters of the chain merge into one skill, whose sweeps are
// marked from the chain's head, together with what the special monsters they reach would fire.

#include "game/board/base_game.h"
#include "game/board/board_grid.h"

// Rebuilds the chain's preview from nothing at each change: the old markers and the list of
// reached specials go, the list of skilled chain monsters is updated, and their skills are merged
// one by one, with a sweep drawn after each merge. A sweep walks a whole row or column and, at
// each cell, first lets a special monster there start its own sweeps, then marks the cell.
// previewHitMonsters, shared with the dragged-skill preview, ends that mutual recursion.
void BaseGame::updateSkillBg(Monster* monster, bool removed) {
    if (!IsNoEmpty(monster)) return;
    removeSKillBg();
    previewHitMonsters.clear();
    if (removed) {
        chainSkillMonsters.eraseObject(monster);
    } else if (monster->getSkill() != QXBlockSkillType::none &&
               !chainSkillMonsters.contains(monster)) {
        chainSkillMonsters.pushBack(monster);
    }
    if (linkedMonsters.empty()) return;
    chainSkill = QXBlockSkillType::none;
    for (const Monster* skilled : chainSkillMonsters) {
        chainSkill = mergeChainSkill(chainSkill, skilled->getSkill());
        // Each pass adds to the markers of the one before. A special already reached keeps the
        // temp skill of its first hit, since previewHitMonsters is not cleared between passes.
        previewChainSkill();
    }
}

void BaseGame::previewChainSkill() {
    RowCol head = linkedMonsters.back()->getRowCol();
    if (chainSkill == QXBlockSkillType::hor || chainSkill == QXBlockSkillType::horVer) {
        createHorVerSkillBg(head, true);
    }
    if (chainSkill == QXBlockSkillType::ver || chainSkill == QXBlockSkillType::horVer) {
        createHorVerSkillBg(head, false);
    }
}

void BaseGame::createHorVerSkillBg(RowCol cell, bool isRow) {
    int length = isRow ? mMaxCol : mMaxRow;
    for (int i = 0; i < length; ++i) {
        RowCol swept = isRow ? RowCol{cell.row, i} : RowCol{i, cell.col};
        createChildHorVerSkillBg(swept, isRow);
        markCell(swept);
    }
}

void BaseGame::markCell(RowCol cell) {
    const Monster* piece = getBlock(cell);
    // A cell whose piece has type none gets no marker, while a cell with no piece at all does.
    if (piece && piece->getType() == QXBlockType::none) return;
    for (const SkillBg* marker : skillBgs) {
        if (marker->getRowCol() == cell) return;
    }
    SkillBg* marker = SkillBg::create(cell);
    if (!marker) return;
    marker->setPosition(getDefaultPos(cell));
    boardNode->addChild(marker, kSkillBgZOrder);
    skillBgs.pushBack(marker);
}

void BaseGame::createChildHorVerSkillBg(RowCol cell, bool isRow) {
    Monster* monster = getBlock(cell);
    if (!IsNoEmpty(monster) || monster->getSkill() == QXBlockSkillType::none ||
        chainSkillMonsters.contains(monster) || previewHitMonsters.contains(monster)) {
        return;
    }
    // Recorded before the recursion below: two specials that sweep the same row would otherwise
    // call each other without end.
    previewHitMonsters.pushBack(monster);
    // The temp skill set here is what the monster fires when the real sweep reaches it.
    ReachedSkill fired = reachedSkill(monster->getSkill(), isRow);
    if (fired.tempSkill != QXBlockSkillType::none) monster->setTempSkill(fired.tempSkill);
    if (fired.sweepsRow) createHorVerSkillBg(cell, true);
    if (fired.sweepsColumn) createHorVerSkillBg(cell, false);
}

void BaseGame::removeSKillBg() {
    for (std::size_t i = skillBgs.size(); i-- > 0;) skillBgs[i]->removeFromParent();
    skillBgs.clear();
}
