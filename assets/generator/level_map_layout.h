#pragma once
// The level map's layout, "levelSelectScene.csb": a scroll view over a tall map of background
// pictures, the 120 level buttons on a winding path from the bottom (level 1) to the top, each
// with its three star slots, the balloon and the clouds. Generated rather than written by hand:
// it has some thousand nodes.

#include <string>

#include "game/menus/level_map_rules.h"

namespace assetgen {

// The map's inner height minus the window's height is the distance the game's scroll formula
// divides by: the layout takes it from there, so the two agree.
inline constexpr int kLevelMapViewHeight = 1280;
inline constexpr int kLevelMapInnerHeight =
    kLevelMapViewHeight + static_cast<int>(kLevelMapScrollRange);

std::string levelMapLayout();

}  // namespace assetgen
