/*
 * Designs the map of a level from its brief: the shape of the board, then the pieces the goals
 * need, then obstacles, then a filling for whatever is left. designMap runs these steps on a Board
 * in local coordinates and copies the result into a LevelMap at the end. A step marks its cells as
 * reserved so that later ones leave them alone, which makes the order of the steps a matter of
 * priority. Randomness comes from a generator seeded with the level number, so the same brief
 * gives the same map. Reordering the shuffles or changing which cells they accept changes the maps
 * of existing levels.
 */
#include "map_design.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace levelmaps {

namespace {

// Neutral monsters a map places in its second row, in every other column from the left.
constexpr int kMostNeutralsOnAMap = 4;
constexpr int kNeutralStartRow = 1;

// A small generator with a fixed algorithm, so that maps do not depend on the standard library.
class Lcg {
public:
    // Unsigned arithmetic wraps modulo 2^32 by definition, so the sequence is the same on every
    // platform.
    explicit Lcg(int seed) : state_(static_cast<std::uint32_t>(seed) * 2654435761u + 12345u) {}
    std::uint32_t next() {
        state_ = state_ * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, so the lowest eight are
        // dropped.
        return state_ >> 8;
    }
    std::size_t below(std::size_t n) { return n == 0 ? 0 : next() % n; }

private:
    std::uint32_t state_;
};

// A cell while the map is being designed. Ice is a layer of its own: it does not reserve the cell,
// so a piece can still be put on it.
struct Slot {
    bool hole = false;
    bool reserved = false;  // holds a piece the designer placed on purpose
    std::string monster;
    std::string skill;
    bool frozen = false;
    int ice = 0;
};

// Rows and columns count from 0 within the board; `top` and `left` shift them to map coordinates.
// Slots are stored row by row, so `cols` must be set before at() is used, and at() does not check
// its range.
struct Board {
    int rows = 0;
    int cols = 0;
    int top = 0;
    int left = kFirstBoardColumn;
    std::vector<Slot> slots;

    Slot& at(int r, int c) { return slots[static_cast<std::size_t>(r * cols + c)]; }
    int cellCount() const {
        return static_cast<int>(
            std::count_if(slots.begin(), slots.end(), [](const Slot& s) { return !s.hole; }));
    }
};

bool hasTutorial(int level) {
    return level >= 1 && level <= 4;
}

// The tall boards are levels 30, 45, 60 and so on; level 15 still gets 9 rows.
int boardRows(int level) {
    if (level < 10) return 8;
    if (level >= 30 && level % 15 == 0) return 10;  // a few tall boards
    return 9;
}

// Extra pieces beyond a goal, so that it does not hang on the very last one: 2 for a goal of 6, 5
// for a goal of 30.
int spareFor(int needed) {
    return std::max(2, needed / 6);
}

// The remainder by 6 picks the pattern, so shapes repeat every six levels, and a remainder of 0
// leaves the board whole.
void cutHoles(Board& board, int level) {
    if (level < 10) return;
    const int r = board.rows - 1;
    const int c = board.cols - 1;
    std::vector<std::array<int, 2>> holes;
    switch (level % 6) {
        case 1:
            holes = {{r, 0}, {r, c}};
            break;
        case 2:
            holes = {{0, 0}, {0, c}};
            break;
        case 3:
            holes = {{0, 0}, {0, c}, {r, 0}, {r, c}};
            break;
        case 4:
            holes = {{r, c / 2}};
            break;
        case 5:
            holes = {{board.rows / 2, 1}, {board.rows / 2, c - 1}};
            break;
        default:
            break;
    }
    // Both patterns have holes in the top corners, and these grow to three cells each, as on level
    // 62 (62 % 6 = 2). Bottom corners stay single.
    if (level >= 60 && (level % 6 == 2 || level % 6 == 3)) {  // wider corners later on
        holes.push_back({0, 1});
        holes.push_back({0, c - 1});
        holes.push_back({1, 0});
        holes.push_back({1, c});
    }
    for (const auto& [hr, hc] : holes) board.at(hr, hc).hole = true;
}

// The cells in the order of their distance from the board's centre, nearest first.
std::vector<std::array<int, 2>> cellsFromCentre(const Board& board) {
    std::vector<std::array<int, 2>> cells;
    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.cols; ++c)
            if (!board.slots[static_cast<std::size_t>(r * board.cols + c)].hole)
                cells.push_back({r, c});
    // With an even count the centre lies between two cells, for example at 3.5 for 8 rows.
    const float cr = static_cast<float>(board.rows - 1) / 2;
    const float cc = static_cast<float>(board.cols - 1) / 2;
    // Many cells are equally far away; the stable sort keeps those in row order, so the result
    // does not depend on the library's sorting.
    std::stable_sort(cells.begin(), cells.end(), [&](const auto& a, const auto& b) {
        const float da = std::hypot(static_cast<float>(a[0]) - cr, static_cast<float>(a[1]) - cc);
        const float db = std::hypot(static_cast<float>(b[0]) - cr, static_cast<float>(b[1]) - cc);
        return da < db;
    });
    return cells;
}

// Free cells matching `accept`, in a shuffled but fixed order.
template <typename Accept>
std::vector<std::array<int, 2>> shuffledCells(Board& board, Lcg& rng, Accept accept) {
    std::vector<std::array<int, 2>> cells;
    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.cols; ++c) {
            Slot& s = board.at(r, c);
            if (!s.hole && !s.reserved && accept(r, c, s)) cells.push_back({r, c});
        }
    // A Fisher-Yates shuffle written out, because std::shuffle may give different orders in
    // different libraries. It draws once less than there are cells, so the number of accepted
    // cells also affects the shuffles that follow.
    for (std::size_t i = cells.size(); i > 1; --i) std::swap(cells[i - 1], cells[rng.below(i)]);
    return cells;
}

// Looks at the 3x3 block around the cell, diagonals included and cut off at the board's edges.
bool nextToStone(Board& board, int r, int c) {
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            const int rr = r + dr, cc = c + dc;
            if (rr >= 0 && cc >= 0 && rr < board.rows && cc < board.cols &&
                board.at(rr, cc).monster == "stone")
                return true;
        }
    return false;
}

// The colours a fixed (not random-fill) board may name: the goal colours first, then others up to
// the level's colour count, never pink together with yellow unless all six are in play.
std::vector<std::string> nameableColours(const LevelBrief& brief) {
    std::vector<int> colours;
    for (const Goal& g : brief.goals)
        if (g.kind == GoalKind::colour && g.colour >= 0 && g.colour < 6 &&
            std::find(colours.begin(), colours.end(), g.colour) == colours.end())
            colours.push_back(g.colour);
    const auto has = [&](int c) {
        return std::find(colours.begin(), colours.end(), c) != colours.end();
    };
    // Yellow comes before pink, so a level with five colours and no colour goal gets red, blue,
    // green, purple and yellow.
    for (int c : {0, 1, 2, 3, 5, 4}) {
        if (static_cast<int>(colours.size()) >= brief.colours) break;
        if (has(c)) continue;
        if (brief.colours < 6 && ((c == 4 && has(5)) || (c == 5 && has(4)))) continue;
        colours.push_back(c);
    }
    std::vector<std::string> names;
    for (int c : colours) names.push_back(kColourNames[static_cast<std::size_t>(c)]);
    return names;
}

struct Counts {
    int stones = 0;
    int diamonds = 0;
    int specials = 0;
};

Counts obstacleCounts(int level) {
    Counts counts;
    // One stone from level 16 and another every 14 levels, up to 8 at level 114. Specials grow
    // likewise from level 20 in steps of 28, up to 4 at level 104.
    if (level >= 16) counts.stones = std::min(8, 1 + (level - 16) / 14);
    // Goes round from 1 to 3 and changes every seven levels: 2 at level 12, 3 at level 14, 1 at
    // level 21.
    if (level >= 12) counts.diamonds = 1 + (level / 7) % 3;
    if (level >= 20) counts.specials = std::min(4, 1 + (level - 20) / 28);
    return counts;
}

}  // namespace

// Cells as row and column within the board, in the order of the path; neighbours may touch
// diagonally. The rows must fit the 8-row boards of these levels. Other levels get an empty list.
std::vector<std::array<int, 2>> tutorialPath(int level) {
    switch (level) {
        case 1:
            return {{2, 2}, {3, 2}, {3, 3}, {3, 4}};
        case 2:
            return {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 3}, {1, 2}, {1, 1}, {1, 0}};
        case 3:
            return {{1, 1}, {2, 2}, {3, 3}};
        case 4:
            return {{3, 2}, {2, 3}, {3, 4}, {4, 3}};
        default:
            return {};
    }
}

// Returns nullopt with a message in `error` if the goals cannot be placed; on success `error` is
// not touched. Obstacles and spare pieces give way before a goal does.
std::optional<LevelMap> designMap(const LevelBrief& brief, std::string& error) {
    const int level = brief.level;
    const int neutralGoal = brief.total(GoalKind::neutral);
    const int iceGoal = brief.total(GoalKind::iceCube);
    const int frozenGoal = brief.total(GoalKind::frozen);
    Lcg rng(level);

    Board board;
    board.rows = boardRows(level);
    // Boards share their bottom row, so a taller one grows upwards.
    board.top = kLastBoardRow - board.rows + 1;
    board.cols = kLastBoardColumn - kFirstBoardColumn + 1;
    board.slots.assign(static_cast<std::size_t>(board.rows * board.cols), Slot{});
    Counts counts = obstacleCounts(level);
    // Neutral monsters are fed in one at a time, the next only after 2 x rows x columns refills:
    // a map must hold most of what its goal asks, or the goal cannot be met within the steps.
    const int neutrals = std::min(kMostNeutralsOnAMap, neutralGoal);
    const int frozenWanted = frozenGoal > 0 ? frozenGoal + spareFor(frozenGoal) : 0;
    const int minimumFree = 3 * board.cols;  // room left for the chains that thaw the others

    if (!hasTutorial(level)) cutHoles(board, level);
    // Captures by reference, so each call sees the current holes and counts. Ice is compared with
    // the cells on its own because it shares them with pieces. Frozen monsters count without their
    // spares, which may be left out later.
    auto fits = [&] {
        const int cells = board.cellCount();
        const int placed =
            neutrals + counts.stones + counts.diamonds + counts.specials + frozenGoal;
        return cells >= iceGoal && cells - placed >= minimumFree;
    };
    // Gives way step by step: first the obstacles go, then the holes are closed, and if the goals
    // still do not fit the design fails.
    if (!fits()) counts = {};
    if (!fits()) {
        for (Slot& s : board.slots) s.hole = false;
    }
    if (!fits()) {
        error = "level " + std::to_string(level) + ": the goals do not fit on a board";
        return std::nullopt;
    }

    // Placed first, so that no later step can take a cell of the path.
    for (const auto& [r, c] : tutorialPath(level)) {
        Slot& s = board.at(r, c);
        s.monster = "red";
        s.reserved = true;
    }

    // A column whose cell is taken is passed over, so a map may end up with fewer neutrals than
    // wanted.
    for (int placed = 0, c = 0; placed < neutrals && c < board.cols; c += 2) {
        Slot& s = board.at(kNeutralStartRow, c);
        if (s.hole || s.reserved) continue;
        s.monster = "neutral";
        s.reserved = true;
        ++placed;
    }

    if (iceGoal > 0) {
        const std::vector<std::array<int, 2>> cells = cellsFromCentre(board);
        // A goal of 12 ices 14 cells. From level 40 the third nearest the centre, here 14 / 3 = 4
        // cells, gets two layers.
        const int count = std::min(static_cast<int>(cells.size()), iceGoal + spareFor(iceGoal));
        for (int i = 0; i < count; ++i) {
            const bool tough = level >= 40 && i < count / 3;
            board.at(cells[static_cast<std::size_t>(i)][0], cells[static_cast<std::size_t>(i)][1])
                .ice = tough ? 2 : 1;
        }
    }

    // Stones keep off the top and bottom rows, and off the last two if neutral monsters have to
    // get down: rows 1 to 7 of nine, or 1 to 6.
    const int stoneRowLimit = neutralGoal > 0 ? board.rows - 3 : board.rows - 2;
    const int stones = neutralGoal > 0 ? std::min(counts.stones, 3) : counts.stones;
    int placedStones = 0;
    for (const auto& [r, c] : shuffledCells(board, rng, [&](int r, int, const Slot&s) {
             return r >= 1 && r <= stoneRowLimit && s.ice == 0;
         })) {
        if (placedStones == stones) break;
        // Has to be asked here, because the list was made before the first stone was set. Cells
        // refused may leave fewer stones than planned.
        if (nextToStone(board, r, c)) continue;
        board.at(r, c).monster = "stone";
        board.at(r, c).reserved = true;
        ++placedStones;
    }

    int placedDiamonds = 0;
    // Diamonds go into the upper part, rows 0 to 4 of nine, and like stones avoid ice.
    for (const auto& [r, c] : shuffledCells(board, rng, [&](int r, int, const Slot&s) {
             return r <= board.rows / 2 && s.ice == 0;
         })) {
        if (placedDiamonds == counts.diamonds) break;
        board.at(r, c).monster = "diamond";
        board.at(r, c).reserved = true;
        ++placedDiamonds;
    }

    static const char* const kSkillCycle[] = {"hor", "ver", "horVer"};
    int placedSpecials = 0;
    for (const auto& [r, c] : shuffledCells(
             board, rng, [&](int r, int, const Slot&) { return r >= 1 && r < board.rows - 1; })) {
        if (placedSpecials == counts.specials) break;
        Slot& s = board.at(r, c);
        s.monster = "random";
        // The level shifts the start of the cycle: level 20 begins with "horVer" (20 % 3 = 2) and
        // goes on with "hor".
        s.skill = kSkillCycle[(level + placedSpecials) % 3];
        s.reserved = true;
        ++placedSpecials;
    }

    if (frozenGoal > 0) {
        // Frozen monsters fill the board from the bottom up (above the exit row where neutral
        // monsters must pass), so the free cells above them stay one connected area.
        std::vector<std::array<int, 2>> cells;
        const int lowest = neutralGoal > 0 ? board.rows - 2 : board.rows - 1;
        for (int r = lowest; r >= 0; --r)
            for (int k = 0; k < board.cols; ++k) {
                // Goes outwards from the middle, left before right: with 7 columns the order is 3,
                // 2, 4, 1, 5, 0, 6.
                const int c = (k % 2 == 0) ? board.cols / 2 + k / 2 : board.cols / 2 - (k + 1) / 2;
                if (c < 0 || c >= board.cols) continue;
                const Slot& s = board.at(r, c);
                if (!s.hole && !s.reserved) cells.push_back({r, c});
            }
        const int available = static_cast<int>(cells.size()) - minimumFree;
        // Spares are the first to go. With 30 free cells and 21 to keep, 9 are available: a goal
        // of 8 wants 10 and gets 9. Below the goal itself the map is given up.
        const int count = std::min(frozenWanted, available);
        if (count < frozenGoal) {
            error = "level " + std::to_string(level) + ": no room for " +
                    std::to_string(frozenGoal) + " frozen monsters";
            return std::nullopt;
        }
        for (int i = 0; i < count; ++i) {
            Slot& s = board.at(cells[static_cast<std::size_t>(i)][0],
                               cells[static_cast<std::size_t>(i)][1]);
            s.monster = "random";
            s.frozen = true;
            s.reserved = true;
        }
    }

    const std::vector<std::string> named = nameableColours(brief);
    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.cols; ++c) {
            Slot& s = board.at(r, c);
            if (s.hole || s.reserved) continue;
            // Fills what the earlier steps left over; ice under these cells stays as it is.
            if (brief.randomFill) {
                s.monster = "random";
            } else if (r < 2) {
                s.monster = "empty";  // filled by pieces falling in before the first move
            } else if ((r * board.cols + c) % 5 == 2) {
                // One cell in five, counted row by row, is left to chance, which breaks up the
                // stripes.
                s.monster = "random";
            } else {
                // Diagonal stripes: every colour forms chains along the anti-diagonals.
                s.monster =
                    named[static_cast<std::size_t>((r + c) % static_cast<int>(named.size()))];
            }
        }

    LevelMap map;
    map.level = level;
    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.cols; ++c) {
            const Slot& s = board.at(r, c);
            // Holes are not copied, so their map cells keep the values a new LevelMap gives them.
            if (s.hole) continue;
            MapCell& cell = map.at(board.top + r, board.left + c);
            cell.board = true;
            cell.monster = s.monster;
            cell.skill = s.skill;
            cell.frozen = s.frozen;
            cell.ice = s.ice;
        }
    return map;
}

}  // namespace levelmaps
