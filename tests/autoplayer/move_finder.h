#pragma once
// The automated player's choice of a chain: it reads the board only through what the game
// exposes to tests (the grid, the pieces' state, the ice cubes' cells and what the goals still
// miss) and returns the chain to drag, cell by cell.
//
// A chain is three or more connectable monsters of one colour, each beside the next. The finder
// searches the chains depth first from every start cell, within a budget of steps, and keeps the
// one with the best worth: longer is better; a colour a goal still wants, special monsters in the
// chain, ice cubes under it and frozen monsters, stones and diamonds beside it are worth more,
// when the goals ask for them; lengths that create special monsters get a bonus.

#include <vector>

#include "game/core/qx_types.h"
#include "game/core/row_col.h"

namespace autoplayer {

// What the goals still ask for.
struct GoalNeeds {
    std::vector<QXBlockType> colours;  // colour goals not yet met
    bool iceCubes = false;
    bool frozen = false;
    bool neutral = false;
    bool score = false;
};

// The cells of the board that hold an ice cube, row-major flags (empty: none).
using IceCells = std::vector<bool>;

// The best chain on the current grid; empty when the board has no chain of three.
std::vector<RowCol> findBestChain(const GoalNeeds& needs, const IceCells& ice);

// Its worth, for tests and for comparing with skills.
int chainWorth(const std::vector<RowCol>& chain, const GoalNeeds& needs, const IceCells& ice);

// A player skill fired at a cell, and how much of what the goals miss it would take.
struct SkillMove {
    QXFunctionSkill skill = QXFunctionSkill::none;
    RowCol target;
    int worth = 0;
};

// The best use of the skills in stock (stocks by QXFunctionSkill: bomb, lightning, hammer): the
// bomb's square, the lightning's row and column, the hammer's one piece, each counted by the
// pieces it takes that a goal still wants. A move of worth 0 when nothing is worth a skill.
SkillMove findBestSkillMove(const GoalNeeds& needs, const IceCells& ice, const int stocks[3]);

}  // namespace autoplayer
