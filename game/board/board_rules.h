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

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "game/board/board_grid.h"
#include "game/core/qx_types.h"
#include "game/core/task_detail.h"
#include "game/levels/block_model.h"

// --- Chain lengths that create a special monster ----------------------------------------------

// The shortest chain that creates a special monster.
inline constexpr int kFirstSkillChainLength = 7;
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

// --- Chains and their previews (board_rules_chains.cpp) ----------------------------------------

// What a touch moving onto `candidate` (a linkable monster of the head's colour, not the head)
// does to a chain of the given cells, head last.
struct ChainStep {
    enum class Kind {
        none,       // the candidate is neither in the chain nor beside its head
        backtrack,  // the chain is cut back to `keep` monsters, the candidate its head again
        extend,     // the candidate joins the chain
    };
    Kind kind = Kind::none;
    std::size_t keep = 0;

    bool operator==(const ChainStep&) const = default;
};
ChainStep chainStepTo(const std::vector<RowCol>& chain, RowCol candidate);

// A chain released with three or more monsters is played; in the tutorial only when it is the
// tutorial's chain exactly (the same monsters, in the same order, no more).
bool IsChainAccepted(const std::vector<const Monster*>& chain, bool isCourse,
                     const std::vector<const Monster*>& course);

// The sound of a chain of n monsters: link1 .. link18, link18 for longer chains.
QXSoundEffect linkSoundEffect(int chainLength);

// The chain's merged skill after one more skill monster has joined: the first passes its own
// skill on, any second one makes it horVer.
QXBlockSkillType mergeChainSkill(QXBlockSkillType merged, QXBlockSkillType joined);

// The skill a monster fires when it is eliminated: the preview's temp skill when it has one, a
// horVer monster always horVer, otherwise its own skill.
QXBlockSkillType firingSkill(const Monster* monster);

// What a special monster reached by a sweep fires across it: the temp skill the preview gives it
// (none when it keeps its own) and the lines it then sweeps, the row first.
struct ReachedSkill {
    QXBlockSkillType tempSkill = QXBlockSkillType::none;
    bool sweepsRow = false;
    bool sweepsColumn = false;

    bool operator==(const ReachedSkill&) const = default;
};
ReachedSkill reachedSkill(QXBlockSkillType ownSkill, bool reachedByRowSweep);

// --- Elimination (board_rules_elimination.cpp) ------------------------------------------------

// One cell a sweep schedules, with its delay index.
struct ScheduledCell {
    RowCol cell;
    int index = 0;

    bool operator==(const ScheduledCell&) const = default;
};

// The cells of the row (isRow) or column through `firing` that hold a piece other than a
// placeholder, in board order, each with the index |distance to the firing cell| + 1, so the
// line empties outwards from the firing cell.
std::vector<ScheduledCell> lineSweep(RowCol firing, bool isRow);

// --- Special monsters and goal flights (board_rules_flights.cpp) ------------------------------

// The monsters a skill arrow may turn into special monsters, in row-major order: unfrozen colour
// monsters that are not excluded and not already scheduled for elimination.
std::vector<Monster*> skillArrowCandidates(const std::vector<const Monster*>& excluded);
// The arrow's target: a candidate drawn with the C-style source modulo their count; a horVer
// monster is struck out and another drawn. Nullptr when none is left.
Monster* pickSkillArrowTarget(std::vector<Monster*> candidates);

// The control point of a collected piece's curved flight from `start` to `target`: on the
// segment across the flight between the points a quarter of the distance from the midpoint on
// either side, at the fraction `u` (0..1) of the way from one to the other.
engine::Vec2 goalFlightControlPoint(engine::Vec2 start, engine::Vec2 target, double u);

// --- The first-play tutorial (board_rules_course.cpp) -----------------------------------------

// Whether the tutorial's monsters, in path order, can be drawn as one chain: at least three
// linkable monsters of one colour, each beside the next.
bool IsCoursePlayable(const std::vector<const Monster*>& course);

// --- Player skills and the end of a level (board_rules_skills.cpp) ----------------------------

// The first cell, in row-major order, whose whole box holds the point; none off the board.
std::optional<RowCol> cellUnderPoint(engine::Vec2 point);
// The cell a released player skill fires at, for the skill's aim point: the bomb and the
// lightning fire at any cell of the board, the hammer only at a piece a deletion may take (over
// an empty cell, a placeholder or a neutral monster it is not used). None: the icon flies back.
std::optional<RowCol> functionSkillTarget(QXFunctionSkill skill, engine::Vec2 aimPoint);
// The cells a bomb at the target clears, in the order of getSudokuAroundBlock: those of its
// 3 x 3 square that hold a piece a deletion may take (neutral monsters stay).
std::vector<RowCol> bombTargets(RowCol target);

// The lines a special monster fires when it is hit directly (not by a sweep): its own skill's.
struct SkillLines {
    bool row = false;
    bool column = false;

    bool operator==(const SkillLines&) const = default;
};
SkillLines directHitLines(QXBlockSkillType skill);

// The special monsters left on the board that a deletion can take, in grid order. A skill on a
// piece no deletion removes (a neutral monster) would never leave, so it does not count.
std::vector<RowCol> removableSpecialCells();
// The targets of the bonus shots, one a shot: each drawn uniformly (the engine's source) from the
// cells holding a monster that can be linked, the same cell possibly more than once. Empty when
// the board holds no such monster: the shots are skipped.
std::vector<RowCol> drawBonusShotTargets(int shots);

// What one call of the bonus sequence does, in the order the sequence goes through them.
enum class BonusStep {
    skipBanner,     // nothing is special or flying: no banner, the shots may start
    waitForBanner,  // the banner is on
    showBanner,     // specials are left or pieces still fly: the banner first
    fireSpecials,   // every special left fires before the shots
    shoot,          // the remaining steps become shots
    firePair,       // after the shots, the specials fire two at a time
    win,            // nothing is left to fire: the level-won dialog
};
struct BonusSequence {
    bool isBonusPhase = false;
    bool bannerRunning = false;
    int bonusSteps = 0;
    int removableSpecials = 0;
    int pendingCollects = 0;
};
BonusStep nextBonusStep(const BonusSequence& sequence);
// Specials fired by one call of the firing step after the shots.
inline constexpr int kBonusSpecialsPerCall = 2;
