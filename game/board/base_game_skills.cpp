// The player skills: a skill's icon dragged from its slot over the board, the preview of the
// cells it would hit (with the lines the special monsters there would fire), and its release:
// the bomb's square, the lightning's row and column, the hammer's swing and strike. A skill
// dropped where it cannot fire flies back to its slot and costs nothing.

#include <array>

#include "engine/actions/actions.h"
#include "engine/resources/sprite_loader.h"
#include "game/board/base_game.h"
#include "game/board/board_effects.h"
#include "game/board/board_grid.h"
#include "game/core/manager.h"
#include "game/core/resource_names.h"
#include "game/hud/function_layer.h"

namespace {

// The dragged icons, by QXFunctionSkill.
constexpr std::array<const char*, 3> kSkillIconFrames = {
    "function_layer_bomb_skill.png",
    "function_layer_lightning_skill.png",
    "function_layer_hammer_skill.png",
};

// How long the hammer's darkening holds between its fades.
constexpr float kHammerShadeStaySeconds = 0.9f;
// The swing: the icon turns about its grip, lifts and strikes.
constexpr engine::Vec2 kHammerGrip{0.8f, 0.2f};
constexpr engine::Vec2 kHammerOffset{47.0f, 20.0f};
constexpr float kHammerLiftSeconds = 0.2f;
constexpr float kHammerLiftDegrees = 110.0f;
constexpr float kHammerLiftScale = 1.3f;
constexpr engine::Vec2 kHammerLift{133.0f, 100.0f};
constexpr float kHammerBlowSeconds = 0.1f;
constexpr float kHammerBlowDegrees = -45.0f;
constexpr float kHammerBlowScale = 1.5f;
constexpr engine::Vec2 kHammerBlow{-115.0f, -55.0f};
constexpr float kHammerFadeSeconds = 0.1f;

engine::Vec2 aimPointOf(engine::Vec2 location) {
    return location + functionSkillDragOffset;
}

}  // namespace

// --- The drag ----------------------------------------------------------------------------------

bool BaseGame::beginSkillDrag(engine::Vec2 location) {
    engine::Sprite* icon = engine::createSpriteFromFrameName(
        kSkillIconFrames[static_cast<std::size_t>(selectedFunctionSkill)]);
    if (!icon) {
        selectedFunctionSkill = QXFunctionSkill::none;
        return false;
    }
    skillIcon = icon;
    skillIcon->setPosition(aimPointOf(location));
    addChild(skillIcon, kDraggedSkillIconZOrder);
    resetMonster();
    isHintShown = true;
    return true;
}

void BaseGame::moveSkillDrag(engine::Vec2 location) {
    resetMonster();
    previewHitMonsters.clear();
    if (skillIcon) skillIcon->setPosition(aimPointOf(location));
    if (std::optional<RowCol> cell = cellUnderPoint(aimPointOf(location))) {
        updateFunctionSkillBg(*cell);
    } else {
        removeSKillBg();
    }
}

void BaseGame::endSkillDrag(engine::Vec2 location) {
    removeSKillBg();
    previewHitMonsters.clear();
    const QXFunctionSkill skill = selectedFunctionSkill;
    if (std::optional<RowCol> cell = functionSkillTarget(skill, aimPointOf(location))) {
        // The temp skills the preview gave to special monsters stay for the release.
        releaseFunctionSkill(skill, *cell);
        return;
    }
    resetMonsterSkill();
    if (skillIcon) {
        engine::Vec2 slot = convertToNodeSpace(functionLayer->cancelSkill(skill));
        skillIcon->runAction(engine::Sequence::create({
            engine::MoveTo::create(kSkillFlyBackSeconds, slot),
            engine::RemoveSelf::create(),
        }));
    }
    skillIcon = nullptr;
    selectedFunctionSkill = QXFunctionSkill::none;
}

// --- The preview -------------------------------------------------------------------------------

void BaseGame::updateFunctionSkillBg(RowCol cell) {
    if (selectedFunctionSkill == QXFunctionSkill::none) return;
    removeSKillBg();
    switch (selectedFunctionSkill) {
        case QXFunctionSkill::lightning:
            // No chain is drawn while a skill is dragged, so the chain preview's sweeps are this
            // preview's.
            createHorVerSkillBg(cell, true);
            createHorVerSkillBg(cell, false);
            break;
        case QXFunctionSkill::hammer:
            createUnitFunctionSkillBg(cell);
            break;
        case QXFunctionSkill::bomb:
            for (RowCol hit : getSudokuAroundBlock(cell)) createUnitFunctionSkillBg(hit);
            break;
        default:
            break;
    }
}

void BaseGame::createUnitFunctionSkillBg(RowCol cell) {
    createChildHorVerFunctionSkillBg(cell);
    markCell(cell);
}

void BaseGame::createChildHorVerFunctionSkillBg(RowCol cell) {
    Monster* monster = getBlock(cell);
    if (!IsNoEmpty(monster) || monster->getSkill() == QXBlockSkillType::none ||
        previewHitMonsters.contains(monster)) {
        return;
    }
    previewHitMonsters.pushBack(monster);
    // Hit directly, a special fires its own lines: no temp skill changes.
    SkillLines lines = directHitLines(monster->getSkill());
    if (lines.row) createHorVerSkillBg(cell, true);
    if (lines.column) createHorVerSkillBg(cell, false);
}

// --- The release -------------------------------------------------------------------------------

void BaseGame::releaseFunctionSkill(QXFunctionSkill skill, RowCol cell) {
    switch (skill) {
        case QXFunctionSkill::bomb:
            releaseBomb(cell);
            break;
        case QXFunctionSkill::lightning:
            releaseLightning(cell);
            break;
        case QXFunctionSkill::hammer:
            releaseHammer(cell);
            break;
        default:
            return;
    }
    // The icon is gone, or removes itself after the hammer's strike.
    selectedFunctionSkill = QXFunctionSkill::none;
    skillIcon = nullptr;
}

void BaseGame::releaseBomb(RowCol cell) {
    Manager::playSoundEffect(QXSoundEffect::bombExplode);
    boardNode->addChild(BoardEffects::createSudokuEffect(getDefaultPos(cell)), kBombEffectZOrder);
    // Every piece of the square goes together, 0.2 s later.
    for (RowCol hit : bombTargets(cell)) deleteBlockByBomb(hit);
    functionLayer->ReleaseSkill(QXFunctionSkill::bomb);
    if (skillIcon) skillIcon->removeFromParent();
    state = BoardState::eliminating;
    BoardEffects::createEarthquakeEffect(kBombEarthquakeSeconds, boardNode);
}

void BaseGame::releaseLightning(RowCol cell) {
    Manager::playSoundEffect(QXSoundEffect::lightning);
    boardNode->addChild(BoardEffects::createLightningEffect(getDefaultPos(cell)),
                        kBoardEffectZOrder);
    // The row, then the column, outward from the cell at the lightning's pace; no beams.
    releaseSkill(cell, QXBlockSkillType::horVer, QXBlockType::none, true);
    state = BoardState::eliminating;
    functionLayer->ReleaseSkill(QXFunctionSkill::lightning);
    if (skillIcon) skillIcon->removeFromParent();
    BoardEffects::createEarthquakeEffect(kLightningEarthquakeSeconds, boardNode);
}

void BaseGame::releaseHammer(RowCol cell) {
    addChild(BoardEffects::createDarkLayer(kHammerShadeStaySeconds), kLayerEffectZOrder);
    if (skillIcon) {
        skillIcon->setAnchorPoint(kHammerGrip);
        skillIcon->setPosition(getDefaultPos(cell) + kHammerOffset);
        skillIcon->runAction(engine::Sequence::create({
            engine::Spawn::create({
                engine::RotateTo::create(kHammerLiftSeconds, kHammerLiftDegrees),
                engine::ScaleTo::create(kHammerLiftSeconds, kHammerLiftScale),
                engine::MoveBy::create(kHammerLiftSeconds, kHammerLift),
            }),
            engine::Spawn::create({
                engine::RotateTo::create(kHammerBlowSeconds, kHammerBlowDegrees),
                engine::MoveBy::create(kHammerBlowSeconds, kHammerBlow),
                engine::ScaleTo::create(kHammerBlowSeconds, kHammerBlowScale),
            }),
            engine::CallFunc::create([this, cell] { strikeHammer(cell); }),
            engine::Delay::create(kHammerFadeSeconds),
            engine::FadeOut::create(kHammerFadeSeconds),
            engine::RemoveSelf::create(),
        }));
    } else {
        // Without its icon the blow still falls at the same moment.
        runAction(engine::Sequence::create({
            engine::Delay::create(kHammerStrikeSeconds),
            engine::CallFunc::create([this, cell] { strikeHammer(cell); }),
        }));
    }
    // Touches are refused until the strike.
    isHammerBusy = true;
}

void BaseGame::strikeHammer(RowCol cell) {
    Manager::playSoundEffect(QXSoundEffect::hammerAttack);
    deleteBlock(cell, 0, false);
    functionLayer->ReleaseSkill(QXFunctionSkill::hammer);
    state = BoardState::eliminating;
    isHammerBusy = false;
    BoardEffects::createEarthquakeEffect(kHammerEarthquakeSeconds, boardNode);
    addChild(BoardEffects::createHammerAttackEffect(getDefaultPos(cell)), kLayerEffectZOrder);
}
