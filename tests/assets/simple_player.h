#pragma once
// A plain model of the board's rules (fill, links through the eight neighbours, hits on the four
// orthogonal neighbours, ice cubes, gravity with diagonal slides and refill, neutral monsters
// leaving through the bottom row, reshuffle) and a greedy player on it. It uses no skills and no
// special monsters, so a level it wins can be won by a person; it judges the maps, not the game.

#include <cstdint>
#include <vector>

#include "game/core/level_detail.h"
#include "game/levels/analyze_tile_map.h"

namespace assets_test {

struct PlayResult {
    bool won = false;
    int movesUsed = 0;
    bool stuck = false;  // no move could be found even after reshuffles
};

// Plays the level from its layout for at most `moveLimit` moves; `seed` drives every random draw.
PlayResult playLevel(const LevelDetail& detail, const AnalyzeTileMap& layout, int moveLimit,
                     std::uint32_t seed);

}  // namespace assets_test
