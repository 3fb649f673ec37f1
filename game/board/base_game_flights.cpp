// Two hand-overs that start from an eliminated piece: the skill arrows of a long chain, which turn
// a random monster into a special monster where they land, and the flight of a collected piece to
// its goal on the display, where it is counted on arrival.

#include "engine/actions/actions.h"
#include "engine/base/random.h"
#include "engine/resources/particle_system.h"
#include "game/board/base_game.h"
#include "game/board/board_effects.h"
#include "game/board/board_grid.h"
#include "game/core/geometry_helpers.h"
#include "game/core/manager.h"
#include "game/hud/function_layer.h"

namespace {

// The arrow leaves when its chain monster goes, springs out to a random side, pauses, then
// darts to its target.
constexpr float kArrowSpringDistance = 67.0f;
constexpr float kArrowSpringSeconds = 0.2f;
constexpr float kArrowPauseSeconds = 0.2f;
constexpr float kArrowFlightSeconds = 0.5f;
constexpr float kArrowFlightEaseRate = 0.5f;
constexpr float kArrowTrailSeconds = 0.1f;

// A collected piece curves to the display, shrinking and fading on the way.
constexpr float kGoalFlightSeconds = 0.8f;
constexpr float kGoalFlightScale = 0.5f;
constexpr std::uint8_t kGoalFlightOpacity = 100;

// The arrow's target becomes a special monster, or a cross one when it already is.
void upgradeToSpecialMonster(Monster* target) {
    if (target->getSkill() != QXBlockSkillType::none) {
        target->setSkill(QXBlockSkillType::horVer);
    } else {
        target->setSkill(engine::Random::intInRange(1, 2) == 1 ? QXBlockSkillType::hor
                                                               : QXBlockSkillType::ver);
    }
    target->setLocalZOrder(kSkillMonsterZOrder);
}

}  // namespace

void BaseGame::removeMonsterCreateSkill(engine::Vec2 from, int index) {
    std::vector<const Monster*> excluded(skillTargetsExcluded.begin(), skillTargetsExcluded.end());
    engine::RefPtr<Monster> target(pickSkillArrowTarget(skillArrowCandidates(excluded)));
    if (!target) return;
    engine::ParticleSystem* arrow = BoardEffects::createArrow(from);
    if (!arrow) return;
    arrow->setVisible(false);
    boardNode->addChild(arrow, kBoardEffectZOrder);

    const engine::Vec2 landing = target->getPosition();
    const float angle = static_cast<float>(engine::Random::intInRange(0, 360));
    engine::Node* effects = boardNode;
    arrow->runAction(engine::Sequence::create({
        engine::Delay::create(static_cast<float>(index) * kEliminationStepSeconds),
        engine::Show::create(),
        engine::MoveTo::create(kArrowSpringSeconds,
                               from + GetVec2ForAngleAndDistance(angle, kArrowSpringDistance)),
        engine::Delay::create(kArrowPauseSeconds),
        engine::EaseOut::create(engine::MoveTo::create(kArrowFlightSeconds, landing),
                                kArrowFlightEaseRate),
        engine::CallFunc::create([target, landing, effects] {
            // A target eliminated while the arrow flew has nothing left to upgrade.
            if (getBlock(target->getRowCol()) != target.get()) return;
            Manager::playSoundEffect(QXSoundEffect::monsterUpgrade);
            effects->addChild(BoardEffects::createCreateSkillMonsterEffect(landing),
                              kBoardEffectZOrder);
            upgradeToSpecialMonster(target.get());
        }),
        engine::Delay::create(kArrowTrailSeconds),
        engine::CallFunc::create([arrow] { arrow->stopSystem(); }),
    }));
}

bool BaseGame::collectMonsterWithAction(Monster* monster) {
    if (!monster) return false;
    const QXBlockType type = monster->getType();
    const engine::Vec2 goal = functionLayer->isNeedGoods(type, false, false, false);
    if (goal == engine::Vec2{}) return false;
    createBlockDeadEffect(getDefaultPos(monster));

    // boardNode stands at the layer's origin, so the piece's board position and its position on
    // the layer (where a copy flies) are the same.
    const engine::Vec2 start = monster->getPosition();
    const engine::Vec2 target = convertToNodeSpace(goal);
    const engine::Vec2 control =
        goalFlightControlPoint(start, target, engine::Random::realInRange(0.0, 1.0));
    monster->runAction(engine::Sequence::create({
        engine::Spawn::create({
            engine::BezierTo::create(kGoalFlightSeconds, {control, control, target}),
            engine::ScaleTo::create(kGoalFlightSeconds, kGoalFlightScale),
            engine::FadeTo::create(kGoalFlightSeconds, kGoalFlightOpacity),
        }),
        engine::CallFunc::create([this, type] {
            functionLayer->addGoods(type, false, false);
            --pendingCollects;
        }),
        engine::RemoveSelf::create(),
    }));
    ++pendingCollects;
    return true;
}

bool BaseGame::collectMonsterWithSubstitute(RowCol cell) {
    const Monster* piece = getBlock(cell);
    if (!IsNoEmpty(piece)) return false;
    // A plain picture of the piece's type, without skill look, frozen overlay or selection.
    Monster* copy = Monster::create(cell, piece->getType());
    if (!copy) return false;
    copy->setPosition(getDefaultPos(cell));
    if (!collectMonsterWithAction(copy)) return false;
    addChild(copy, kLayerEffectZOrder);
    return true;
}
