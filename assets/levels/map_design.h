#pragma once
// Designs the board of a level from its goals so that it can be won and shows what its goals are
// about: a board box that fits the window, a piece named on every board cell, enough frozen
// monsters and ice cubes for the goals (with some to spare), neutral monsters with exits below the
// bottom row, the tutorial chains of the first levels, and stones, holes, special monsters and
// diamond monsters that grow in number as the levels go on.

#include <array>
#include <optional>
#include <string>

#include "level_brief.h"

namespace levelmaps {

// The map is 9 tiles wide and 13 tall; map column 4, row 6 lies at the window's centre.
inline constexpr int kMapColumns = 9;
inline constexpr int kMapRows = 13;
// The board window between the heads-up display and the skill bar: map columns 1 to 7 (the
// outer columns are cut by the 720-point window) and map rows 1 to 10. Every board ends at row 10,
// whose cells' bottom edge lies 178 points above the window's bottom, so the skill bar fits below;
// boards of up to 9 rows end 178 points below the window's top (the display's top bar), and the
// few 10-row boards reach row 1, for which the display moves its level number up.
inline constexpr int kFirstBoardColumn = 1;
inline constexpr int kLastBoardColumn = 7;
inline constexpr int kFirstBoardRow = 1;
inline constexpr int kLastBoardRow = 10;

struct MapCell {
    bool board = false;
    std::string monster;  // "monsterType" of the cell; "" for no monster tile
    std::string skill;    // "monsterSkillType", "" for none
    bool frozen = false;
    int ice = 0;  // hit points of the ice cube, 0 for none
};

struct LevelMap {
    int level = 0;
    std::array<MapCell, kMapColumns * kMapRows> cells{};

    MapCell& at(int mapRow, int mapColumn) { return cells[mapRow * kMapColumns + mapColumn]; }
    const MapCell& at(int mapRow, int mapColumn) const {
        return cells[mapRow * kMapColumns + mapColumn];
    }
};

// The board cells of the first-play tutorial chain of a level as (row, col) in link order;
// empty for levels without a tutorial.
std::vector<std::array<int, 2>> tutorialPath(int level);

// The map of a level; empty (with `error`) when the goals cannot fit on any board.
std::optional<LevelMap> designMap(const LevelBrief& brief, std::string& error);

}  // namespace levelmaps
