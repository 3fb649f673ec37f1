#pragma once
// The board's short-lived visual effects: breaks, chip bursts, sweep beams, the skills' lightning,
// bomb and hammer, the earthquake, the bonus-shot arrow and the chain's link line.
//
// Each factory builds a node (a sprite, a particle system, an armature or a small tree) that
// animates and then removes itself from its parent with clean-up; the caller only adds it, at the
// board's effect depth as a rule:
//
//     boardNode->addChild(BoardEffects::createStoneBreakEffect(cellCentre), kBoardEffectZOrder);
//
// Positions are in the space of the node the effect is added to. The earthquake alone adds
// nothing: it shakes the node it is given. The pictures come from the effect sheet, the particle
// emitters from their files and the new-skill burst from the "gameEffect" armature, all
// registered at start-up; a missing picture is logged once and leaves that picture empty.
//
// How long each effect's node stays (seconds): ordinary break 1.42; chip bursts 1; sweep beam
// and broken-by-skill 0.5; new-skill burst 1; lightning 1.2; bomb 0.8; hammer 1.2. The arrow
// particles and the bonus-shot arrow stay until their caller ends them.

#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game/core/qx_types.h"

namespace engine {
class Armature;
class ParticleSystem;
}  // namespace engine

class BoardEffects {
public:
    BoardEffects() = delete;

    // --- Breaks ---------------------------------------------------------------------------------
    // A monster's ordinary break: a five-frame burst with its particles.
    static engine::Sprite* createEffectNormalBroken(engine::Vec2 position);
    // An ice cube hit but not yet destroyed: ten chips jump outward and fall.
    static engine::Node* createWoodBrickUpBreakEffect(engine::Vec2 position);
    // An ice cube destroyed: the same burst with the broken cube's chips.
    static engine::Node* createWoodBrickBreakEffect(engine::Vec2 position);
    // A frozen monster thawed: ten shards fly outward, spinning, and shrink away.
    static engine::Node* createFrozenBreakEffect(engine::Vec2 position);
    // A stone broken: ten stone chips fly outward, spinning.
    static engine::Node* createStoneBreakEffect(engine::Vec2 position);

    // --- Special monsters -----------------------------------------------------------------------
    // The beam of a row (horizontal) or column sweep in the colour of the type (yellow for a
    // type without a colour).
    static engine::Sprite* createEffectHorVer(engine::Vec2 position, bool horizontal,
                                              QXBlockType type);
    // A monster broken by a sweep or a skill: a flash that grows to `scale` and fades.
    static engine::Sprite* createMonsterBrokenBySkill(engine::Vec2 position, float scale);
    // The trail of a new special monster's arrow; emits until the caller stops it.
    static engine::ParticleSystem* createArrow(engine::Vec2 position);
    // The burst where a special monster is created.
    static engine::Armature* createCreateSkillMonsterEffect(engine::Vec2 position);

    // --- Player skills --------------------------------------------------------------------------
    // The darkening behind a skill: it covers the window with a margin wherever the board is,
    // fades in, holds for `holdSeconds` and fades out.
    static engine::ColorLayer* createDarkLayer(float holdSeconds);
    // The lightning: a darkening of the window with four bolts from the target and a burst.
    static engine::ColorLayer* createLightningEffect(engine::Vec2 position);
    // The bomb: a darkening with an explosion and its light at the target.
    static engine::ColorLayer* createSudokuEffect(engine::Vec2 position);
    // The hammer's blow: a flash, then its particles.
    static engine::Node* createHammerAttackEffect(engine::Vec2 position);
    // Shakes `node` between (10, 10) and (-10, -10) for about `duration` seconds, then puts it
    // back at (0, 0): the moves are to absolute positions, so the node must rest at the origin.
    static void createEarthquakeEffect(float duration, engine::Node* node);

    // --- End of level ---------------------------------------------------------------------------
    // A bonus shot's arrow, turned by `angle` degrees, with its fire trail; the caller moves and
    // removes it.
    static engine::Sprite* createWinGameShootArrowEffect(engine::Vec2 position, float angle);

    // --- The chain ------------------------------------------------------------------------------
    // The link line between two linked monsters: a pulsing glow under the line, placed at `from`
    // and turned towards `to`.
    static engine::Node* createLineEffect(engine::Vec2 from, engine::Vec2 to);
    // The frame tiled along the x axis from (0, 0) for the distance from `from` to `to`, the last
    // tile cut to length. A missing frame, or one without width, gives an empty node (and one
    // "missing asset:" line) rather than tiles.
    static engine::Node* createLine(const std::string& frameName, engine::Vec2 from,
                                    engine::Vec2 to);
};
