#pragma once
// Writes a level map as orthogonal TMX: 9 x 13 tiles of 154 x 154, the shared tile set inline,
// and the layers "mainLayer", "monsterLayer" and "iceCubeLayer" with CSV data.

#include <string>

#include "map_design.h"

namespace levelmaps {

std::string tmxText(const LevelMap& map);

}  // namespace levelmaps
