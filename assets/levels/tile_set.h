#pragma once
// The one tile set every level map uses. Tile ids are local (the map's first gid is 1). The board
// tiles carry "mainLayer"; the monster tiles "monsterType" with, where set, "monsterSkillType"
// and "monsterFrozen"; the ice tiles "IceCubeType".

#include <string>
#include <utility>
#include <vector>

namespace levelmaps {

inline constexpr int kTileSize = 154;
inline constexpr int kTileColumns = 8;
inline const std::string kTileSetPicture = "level_tiles.png";

struct TileKind {
    int id = 0;
    std::string label;  // a short word for the tile picture
    std::vector<std::pair<std::string, std::string>> properties;
};

const std::vector<TileKind>& tileKinds();
int tileCount();

// Local ids of the tiles: a board cell (two shades for a checkered board), a monster cell
// (-1 when the combination has no tile) and an ice cube of 1 or 2 hit points.
int boardTile(bool dark);
int monsterTile(const std::string& type, const std::string& skill, bool frozen);
int iceTile(int hitPoints);

}  // namespace levelmaps
