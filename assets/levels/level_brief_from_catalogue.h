#pragma once
// The designer's view of a level of the game's catalogue.

#include "level_brief.h"

namespace levelmaps {

inline constexpr int kCatalogueLevels = 120;

LevelBrief levelBriefOf(int level);

}  // namespace levelmaps
