#pragma once
// Rewards written straight to the persisted counters. Every dialog that pays something goes
// through these, so that a reward is always credited the same way.

#include "game/core/qx_types.h"

void grantDiamonds(int amount);
// One heart more, never above the five a player holds (a stock already above comes down to it).
void grantHeart();
void grantSkill(QXFunctionSkill skill, int amount);
