#pragma once
// The board's rules that need no scene: plain functions over the grid (board_grid.h) and the
// pieces' state that decide what happens and return it as a value, a plan (moves, cells,
// spawns) that the level scene then plays out with actions.
//
// What belongs here: the move search and the reshuffle test, gravity and slide plans, refill
// choices, chain validity, the areas of sweeps, bombs, lightning and the hammer, which chain
// lengths create a special monster, and scoring. What does not: anything that creates,
// moves or removes a node, runs an action or plays a sound (the level scene's own files), and
// the grid's storage, cell access and piece predicates (board_grid.h), on which the rules build.
//
// A rule that draws a random number takes it from the engine's uniform source, so a test seeds
// it and gets the same plan each time.

#include "game/board/board_grid.h"
#include "game/core/qx_types.h"

// --- Chain lengths that create a special monster ----------------------------------------------

// Lengths 7, 10, 13, 16, ...
bool IsCreateSkill(int chainLength);
// hor or ver at random (the engine's uniform source) when the length creates a skill; none,
// without drawing, otherwise.
QXBlockSkillType GetCreateSkill(int chainLength);

// --- Score table -----------------------------------------------------------------------------

// Points for eliminating a piece of that type; index is its 0-based place in the elimination
// order, which raises a colour monster's points.
int getScoreMonster(QXBlockType type, int index);
// Points for a special monster, in place of getScoreMonster.
int getScoreSkillMonster(QXBlockSkillType skill);
// Points for each hit on an ice cube.
int getScoreIceCube();
// Points for each frozen monster thawed.
int getScoreFrozen();
