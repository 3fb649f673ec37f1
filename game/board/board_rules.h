#pragma once
// The board's rules that need no scene: plain functions over the grid (board_grid.h) and the
// pieces' state that decide what happens and return it as a value, a plan (moves, cells,
// spawns) that the level scene then plays out with actions.
//
// What belongs here: the move search and the reshuffle test, gravity and slide plans, refill
// choices, chain validity, the areas of sweeps, bombs, lightning and the hammer, which chain
// lengths create a special monster, and scoring. What does not: anything that creates,
// moves or removes a node, runs an action or plays a sound (the level scene's own files), and
// the grid's storage, cell access and piece predicates (board_grid.h), on which the rules build.
//
// A rule that draws a random number takes it from the engine's uniform source, so a test seeds
// it and gets the same plan each time.

#include <functional>
#include <vector>

#include "game/board/board_grid.h"
#include "game/core/qx_types.h"
#include "game/core/task_detail.h"
#include "game/levels/block_model.h"

// --- Chain lengths that create a special monster ----------------------------------------------

// Lengths 7, 10, 13, 16, ...
bool IsCreateSkill(int chainLength);
// hor or ver at random (the engine's uniform source) when the length creates a skill; none,
// without drawing, otherwise.
QXBlockSkillType GetCreateSkill(int chainLength);

// --- Score table -----------------------------------------------------------------------------

// Points for eliminating a piece of that type; index is its 0-based place in the elimination
// order, which raises a colour monster's points.
int getScoreMonster(QXBlockType type, int index);
// Points for a special monster, in place of getScoreMonster.
int getScoreSkillMonster(QXBlockSkillType skill);
// Points for each hit on an ice cube.
int getScoreIceCube();
// Points for each frozen monster thawed.
int getScoreFrozen();

// --- The level's colour set (board_rules_colours.cpp) -------------------------------------------

// The colours a level plays with: the map's colours in the order first met, then each goal colour
// the map lacks; a set larger than monsterTypeCount loses its last colours that no goal names
// first (a goal colour is never dropped while another can go, so a goal stays reachable), a
// smaller one is completed with random colours drawn from the engine's uniform source (0 to 5 as
// red, blue, green, pink, purple, yellow), where fewer than six colours never get pink and yellow
// together from the completion.
std::vector<QXBlockType> levelColourSet(const std::vector<QXBlockType>& mapColours,
                                        const std::vector<TaskDetail>& tasks, int monsterTypeCount);

// --- Gravity and refill (board_rules_gravity.cpp) ---------------------------------------------

// One change of a gravity pass, in the order the pass makes it.
struct GravityStep {
    enum class Kind {
        fall,         // the piece in `from` drops or slides into `to`
        neutralExit,  // the neutral monster in `to` (a bottom cell) leaves the board
        refill,       // a new piece enters the top cell `to`
    };
    Kind kind = Kind::fall;
    RowCol from;
    RowCol to;
    bool neutral = false;  // refill: the new piece is a neutral monster

    bool operator==(const GravityStep&) const = default;
};

// The neutral spawn rule's state: the neutral monsters still to bring out and the refills since
// the last neutral one was spawned.
struct NeutralFeed {
    int needed = 0;
    int refillsSinceNeutral = 0;
};

// Whether the next refill piece is a neutral monster, with neutralsOnBoard of them on the board:
// fewer than are needed, and either none on the board or 2 x rows x columns refills since the
// last.
bool IsNeutralRefill(const NeutralFeed& feed, int neutralsOnBoard);
// Counts a refill into the feed.
void countRefill(NeutralFeed& feed, bool neutral);

// Plans one gravity and refill pass over the current grid without changing it. Cells are visited
// from the bottom row up, each row from the left; an empty cell takes the piece above when it can
// move, else the upper-right piece when its right neighbour cell holds a piece, else the
// upper-left one likewise; an empty top cell is refilled. Each piece moves at most one row.
//   animated: a neutral monster in the bottom row leaves, and a complete nested pass follows it
//             at once (its steps come next in the list).
//   immediate: no piece leaves, and the pieces of `fixed` never move.
// The feed is advanced by the planned refills (and lowered by the planned exits), as the scene
// does when it carries the steps out. An empty plan means the board is stable.
enum class GravityMode { animated, immediate };
std::vector<GravityStep> planGravityPass(GravityMode mode, NeutralFeed& feed,
                                         const std::vector<const Monster*>& fixed = {});

// --- Moves and the reshuffle (board_rules_moves.cpp) ------------------------------------------

// The first group of three or more connectable monsters of one colour joined through their eight
// neighbours: cells are tried in row-major order, each group grown depth first in the order of
// getSudokuAroundBlock. Empty when the board has no move.
std::vector<RowCol> findMoveGroup();

// Recolours one piece of the grid.
using RecolourPiece = std::function<void(RowCol cell, QXBlockType colour)>;

// What a reshuffle did.
struct ReshuffleOutcome {
    int sweeps = 0;                  // sweeps of random swaps made
    std::vector<RowCol> recoloured;  // pieces recoloured once the sweeps gave up
    bool hasMove = false;            // the board has a move afterwards
};

// Sweeps over the grid, swapping each connectable monster (outside `fixed`) with another drawn at
// random (row, then column, from the engine's uniform source), until the board has a move. The
// sweeps are bounded: when they give up, or fewer than two connectable monsters leave nothing to
// swap, connectable monsters are recoloured one by one, in row-major order, to the first colour
// of `colours`, until a move exists. Only connectable monsters change places or colour.
ReshuffleOutcome reshuffleGrid(const std::vector<QXBlockType>& colours,
                               const RecolourPiece& recolour,
                               const std::vector<const Monster*>& fixed = {});

// Recolours the given cells one by one, in their order, to the first colour of `colours`, until
// the board has a move; the cells recoloured, in order. The starting board falls back on this for
// the cells its map leaves to chance.
std::vector<RowCol> recolourUntilMove(const std::vector<RowCol>& cells,
                                      const std::vector<QXBlockType>& colours,
                                      const RecolourPiece& recolour);
