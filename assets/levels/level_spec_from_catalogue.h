#pragma once
// The designer's view of a level of the game's catalogue.

#include "level_spec.h"

namespace levelmaps {

inline constexpr int kCatalogueLevels = 120;

LevelSpec levelSpecOf(int level);

}  // namespace levelmaps
