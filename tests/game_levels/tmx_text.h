#pragma once
// Builds small level maps as TMX text from pictures of their layers, one character a cell.
// Every map shares one tile set whose tiles carry the properties listed in the legend below.

#include <string>
#include <vector>

namespace tmx_text {

struct Layer {
    std::string name;
    std::vector<std::string> rows;  // top row first; '.' is a cell without a tile
};

// Legend (the character stands for a tile that carries these properties):
//   '#' mainLayer true        '-' mainLayer false       '?' a tile without properties
//   'r' 'b' 'g' 'y' 'k' 'p'   monsterType red, blue, green, yellow, pink, purple
//   'P' purple, horVer, frozen 'v' red, ver             'h' blue, hor
//   'n' 's' 'd'               neutral, stone, diamond
//   'R' random                'o' orange                'Q' Red (wrong case)
//   'f' green, monsterFrozen false                      'u' yellow, monsterSkillType HOR
//   'S' monsterSkillType ver only (no monsterType)      'F' monsterFrozen true only
//   '0' '1' '2'               IceCubeType 0, 1, 2       'x' IceCubeType abc
std::string map(int width, int height, const std::vector<Layer>& layers);

}  // namespace tmx_text
