// Touch input: drawing a chain through neighbouring monsters of one colour, cutting it back, and
// releasing it into elimination. A touch on a player skill's slot takes the skill branch instead.

#include "engine/actions/actions.h"
#include "engine/input/input_dispatcher.h"
#include "engine/resources/sprite_loader.h"
#include "game/board/base_game.h"
#include "game/board/board_effects.h"
#include "game/board/board_grid.h"
#include "game/core/manager.h"
#include "game/hud/function_layer.h"

namespace {

// The light that flashes where a monster joins the chain.
constexpr const char* kTouchLightFrame = "monster_click_light.png";
constexpr float kTouchLightStartScale = 0.8f;
// A released link line flattens, then goes.
constexpr float kLinkLineFoldSeconds = 0.2f;

// The first piece in row-major order that is linkable, of `type` when one is given, and whose
// box (the whole cell, or only the hit square) holds the point.
Monster* linkableMonsterAt(engine::Vec2 location, bool wholeCell, const Monster* ofTypeOf) {
    for (int row = 0; row < mMaxRow; ++row) {
        for (int col = 0; col < mMaxCol; ++col) {
            Monster* monster = getBlock({row, col});
            if (!IsNoEmpty(monster)) continue;
            engine::Rect box = wholeCell ? getDefaultBlockBoundingBox(monster)
                                         : getDefaultMonsterBoundingBox(monster);
            if (!box.containsPoint(location)) continue;
            if (ofTypeOf && monster->getType() != ofTypeOf->getType()) continue;
            if (IsCanConnect(monster)) return monster;
        }
    }
    return nullptr;
}

bool isDiamond(const Monster* monster) {
    return IsNoEmpty(monster) && monster->getType() == QXBlockType::diamond;
}

std::vector<RowCol> cellsOf(const engine::NodeVector<Monster>& monsters) {
    std::vector<RowCol> cells;
    cells.reserve(monsters.size());
    for (const Monster* monster : monsters) cells.push_back(monster->getRowCol());
    return cells;
}

std::vector<const Monster*> piecesOf(const engine::NodeVector<Monster>& monsters) {
    return {monsters.begin(), monsters.end()};
}

}  // namespace

bool BaseGame::isTakingTouches() const {
    // Out of steps, or once the out-of-steps dialog has opened, a chain would be a move beyond
    // the level's steps: the loss waits for flying pieces, and the board may turn ready before
    // the loss check has run.
    return state == BoardState::ready && !isWin && !isHammerBusy && !isLost &&
           !functionLayer->isLostGame();
}

bool BaseGame::touchBegan(engine::Touch* touch) {
    if (!functionLayer || !isTakingTouches()) return false;
    engine::Vec2 location = touch->getLocation();
    selectedFunctionSkill = functionLayer->FunctionSkillRectContains(location);
    // In the tutorial a touch on a skill slot is a chain touch like any other.
    if (isCourse) selectedFunctionSkill = QXFunctionSkill::none;
    if (selectedFunctionSkill == QXFunctionSkill::none) return beginChain(location);
    return beginSkillDrag(location);
}

void BaseGame::touchMoved(engine::Touch* touch) {
    if (selectedFunctionSkill == QXFunctionSkill::none) {
        moveChain(touch->getLocation());
    } else {
        moveSkillDrag(touch->getLocation());
    }
}

void BaseGame::touchEnded(engine::Touch* touch) {
    if (selectedFunctionSkill == QXFunctionSkill::none) {
        endChain();
    } else {
        endSkillDrag(touch->getLocation());
    }
}

bool BaseGame::beginChain(engine::Vec2 location) {
    Monster* monster = linkableMonsterAt(location, true, nullptr);
    if (!monster) return false;
    if (isCourse && courseMonsters.front() != monster) return false;
    resetMonster();
    touchMonster(monster);
    isHintShown = true;
    return true;
}

void BaseGame::moveChain(engine::Vec2 location) {
    Monster* head = linkedMonsters.back();
    if (!head || getDefaultMonsterBoundingBox(head).containsPoint(location)) return;
    Monster* candidate = linkableMonsterAt(location, false, head);
    if (!candidate) return;
    if (isCourse && !courseMonsters.contains(candidate)) return;
    ChainStep step = chainStepTo(cellsOf(linkedMonsters), candidate->getRowCol());
    if (step.kind == ChainStep::Kind::backtrack) {
        cutChainBackTo(step.keep);
    } else if (step.kind == ChainStep::Kind::extend) {
        extendChain(candidate);
    }
}

void BaseGame::cutChainBackTo(std::size_t keep) {
    while (linkedMonsters.size() > keep) {
        engine::RefPtr<Monster> monster(linkedMonsters.back());
        resetMonsterSkill();
        linkedMonsters.popBack();
        releaseTouchMonster(monster.get());
        updateSkillBg(monster.get(), true);
        if (engine::Node* line = linkLines.back()) {
            line->removeFromParent();
            linkLines.popBack();
        }
    }
    playLinkSoundEffect(static_cast<int>(linkedMonsters.size()));
}

void BaseGame::extendChain(Monster* candidate) {
    Monster* head = linkedMonsters.back();
    chainSkillMonsters.eraseObject(candidate);
    touchMonster(candidate);
    engine::Node* line =
        BoardEffects::createLineEffect(getDefaultPos(candidate), getDefaultPos(head));
    boardNode->addChild(line, kLinkLineZOrder);
    linkLines.pushBack(line);
}

void BaseGame::endChain() {
    if (linkedMonsters.empty()) return;
    if (IsChainAccepted(piecesOf(linkedMonsters), isCourse, piecesOf(courseMonsters))) {
        playChain();
    } else {
        undoChain();
    }
    for (engine::Node* line : linkLines) {
        line->runAction(engine::Sequence::create({
            engine::ScaleTo::create(kLinkLineFoldSeconds, 1.0f, 0.0f),
            engine::RemoveSelf::create(),
        }));
    }
    removeSKillBg();
    linkedMonsters.clear();
    linkLines.clear();
    chainSkillMonsters.clear();
    skillTargetsExcluded.clear();
    timer = 0;
    isHintShown = false;
}

void BaseGame::playChain() {
    closeCourse();
    functionLayer->reduceStepNumber();
    const int length = static_cast<int>(linkedMonsters.size());
    if (length >= kFirstSkillChainLength) {
        // No new special monster out of the chain or inside the area its skill sweeps.
        for (Monster* monster : linkedMonsters) skillTargetsExcluded.pushBack(monster);
        for (SkillBg* marker : skillBgs) {
            Monster* covered = getBlock(marker->getRowCol());
            if (IsNoEmpty(covered) && !skillTargetsExcluded.contains(covered)) {
                skillTargetsExcluded.pushBack(covered);
            }
        }
    }
    for (int i = length - 1; i >= 0; --i) {
        Monster* monster = linkedMonsters[static_cast<std::size_t>(i)];
        // The merged skill fires once, from the head, which goes last.
        monster->setTrueSkill(i == length - 1 ? chainSkill : QXBlockSkillType::none);
        deleteBlock(monster->getRowCol(), i, false);
        if (GetCreateSkill(i + 1) != QXBlockSkillType::none) {
            waitAfterCreateSkill = true;
            removeMonsterCreateSkill(monster->getPosition(), i);
        }
    }
    state = BoardState::eliminating;
}

void BaseGame::undoChain() {
    resetMonsterSkill();
    playLinkSoundEffect(static_cast<int>(linkedMonsters.size()));
    while (!linkedMonsters.empty()) {
        engine::RefPtr<Monster> monster(linkedMonsters.back());
        linkedMonsters.popBack();
        releaseTouchMonster(monster.get());
    }
}

void BaseGame::touchMonster(Monster* monster) {
    resetMonsterSkill();
    monster->setIsSelected(true);
    linkedMonsters.pushBack(monster);
    const int length = static_cast<int>(linkedMonsters.size());
    playLinkSoundEffect(length);
    if (IsCreateSkill(length)) monster->showCreateSkillAddition(true);
    updateSkillBg(monster, false);

    engine::Vec2 centre = getDefaultPos(monster);
    if (engine::Sprite* light = engine::createSpriteFromFrameName(kTouchLightFrame)) {
        light->setScale(kTouchLightStartScale);
        light->setOpacity(0);
        light->setPosition(centre);
        boardNode->addChild(light, kBoardEffectZOrder);
        light->runAction(engine::Sequence::create({
            engine::Spawn::create(
                {engine::ScaleTo::create(0.25f, 1.5f), engine::FadeIn::create(0.25f)}),
            engine::Spawn::create(
                {engine::ScaleTo::create(0.15f, 1.0f), engine::FadeOut::create(0.15f)}),
            engine::RemoveSelf::create(),
        }));
    }
    // Diamonds beside the chain light up: they are hit when their chain neighbour goes.
    for (RowCol cell : getSomeBlockAroundBlock(monster->getRowCol())) {
        Monster* neighbour = getBlock(cell);
        if (isDiamond(neighbour)) neighbour->setIsSelected(true);
    }
}

void BaseGame::releaseTouchMonster(Monster* monster) {
    monster->setIsSelected(false);
    monster->showCreateSkillAddition(false);
    for (RowCol cell : getSomeBlockAroundBlock(monster->getRowCol())) {
        Monster* diamond = getBlock(cell);
        if (!isDiamond(diamond)) continue;
        bool stillBeside = false;
        for (RowCol around : getSomeBlockAroundBlock(cell)) {
            stillBeside = stillBeside || linkedMonsters.contains(getBlock(around));
        }
        if (!stillBeside) diamond->setIsSelected(false);
    }
}

void BaseGame::playLinkSoundEffect(int chainLength) {
    Manager::playSoundEffect(linkSoundEffect(chainLength));
}
