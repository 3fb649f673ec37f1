// The scene-free rules of the board: the colour set, gravity plans, the move search and the
// reshuffle. Boards are drawn as text, one string a row.

#include "game/board/board_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "game/board/board_grid.h"
#include "game/board/monster.h"
#include "tests/game_board/board_fixture.h"

namespace {

using board_testing::BoardTest;

// r b g p k y: red, blue, green, purple, pink, yellow (capital: frozen); S stone, N neutral,
// D diamond, # placeholder, . no piece.
QXBlockType typeOf(char c) {
    // Setting bit 0x20 turns an ASCII capital into its small letter, so 'R' and 'r' both give red.
    // The frozen state is lost here, and lay has to apply it from the character.
    switch (c | 0x20) {
        case 'r':
            return QXBlockType::red;
        case 'b':
            return QXBlockType::blue;
        case 'g':
            return QXBlockType::green;
        case 'p':
            return QXBlockType::purple;
        case 'k':
            return QXBlockType::pink;
        case 'y':
            return QXBlockType::yellow;
        default:
            break;
    }
    // Uses the unchanged character, so only capital S, N and D match. Anything unknown becomes a
    // placeholder, which means that a typing mistake in a board doesn't fail by itself.
    switch (c) {
        case 'S':
            return QXBlockType::stone;
        case 'N':
            return QXBlockType::neutral;
        case 'D':
            return QXBlockType::diamond;
        default:
            return QXBlockType::none;
    }
}

// The reverse of typeOf, with the frozen state read from the monster, so that a board can be
// compared as text.
char charOf(const Monster* monster) {
    if (!monster) return '.';
    // Indexed by the numeric value of the colour type, so the letters must stay in the order of
    // the enum. The types that are no colour return before this is used.
    static const char colours[] = "rbgpky";
    switch (monster->getType()) {
        case QXBlockType::stone:
            return 'S';
        case QXBlockType::neutral:
            return 'N';
        case QXBlockType::diamond:
            return 'D';
        case QXBlockType::none:
            return '#';
        default: {
            char c = colours[static_cast<int>(monster->getType())];
            return monster->getIsFrozen() ? static_cast<char>(c - 0x20) : c;
        }
    }
}

class BoardRulesTest : public BoardTest {
protected:
    // Replaces the grid with the drawn one. The width comes from the first row, so there must be
    // at least one row and none may be shorter than the first.
    void lay(const std::vector<std::string>& rows) {
        createBoardGrid({static_cast<int>(rows.size()), static_cast<int>(rows[0].size())}, 2, 1);
        for (int row = 0; row < mMaxRow; ++row) {
            for (int col = 0; col < mMaxCol; ++col) {
                char c = rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
                // The cell keeps the null of a new grid; '#' by contrast puts a real monster of
                // type none there.
                if (c == '.') continue;
                Monster* monster = addMonster({row, col}, typeOf(c));
                // S, N and D are capitals too, so the colour check is what keeps them from being
                // frozen.
                if (c >= 'A' && c <= 'Z' && IsColourBlockType(typeOf(c))) monster->setIsFrozen();
                setBlock({row, col}, monster);
            }
        }
    }

    std::vector<std::string> board() const {
        std::vector<std::string> rows;
        for (int row = 0; row < mMaxRow; ++row) {
            std::string text;
            for (int col = 0; col < mMaxCol; ++col) text += charOf(getBlock({row, col}));
            rows.push_back(text);
        }
        return rows;
    }

    // Carries a plan out on the grid the way the level scene does, without the animation; new
    // pieces are 'y' (neutral ones 'N') so that a test can see them.
    void carryOut(const std::vector<GravityStep>& steps) {
        // The steps must run in the plan's order, because a later one can use a cell that an
        // earlier one emptied.
        for (const GravityStep& step : steps) {
            switch (step.kind) {
                case GravityStep::Kind::fall:
                    // The target is empty when the step runs, so the swap also leaves the source
                    // cell empty for the next piece.
                    switchBlock(step.from, step.to);
                    break;
                case GravityStep::Kind::neutralExit:
                    // For an exit the cell concerned is in to, not in from.
                    setBlock(step.to, nullptr);
                    break;
                case GravityStep::Kind::refill:
                    setBlock(step.to, addMonster(step.to, step.neutral ? QXBlockType::neutral
                                                                       : QXBlockType::yellow));
                    break;
            }
        }
    }

    // The callback that reshuffleGrid gets for changing a piece. It dereferences the cell's
    // monster, so it may be called only for occupied cells.
    RecolourPiece recolour = [](RowCol cell, QXBlockType colour) {
        getBlock(cell)->setType(colour);
    };
};

// --- The colour set ----------------------------------------------------------------------------

TaskDetail collect(QXBlockType colour) {
    TaskDetail task;
    task.blockType = colour;
    task.number = 10;
    return task;
}

// The fourth colour is random, hence the 40 seeds. Red, pink and green are taken and pink shuts
// out yellow, so blue and purple are the two that remain.
TEST(LevelColourSetTest, TheMapsColoursThenTheGoalsThenARandomCompletionWithoutPinkBesideYellow) {
    using T = QXBlockType;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::seed(seed);
        std::vector<T> colours = levelColourSet({T::red, T::pink}, {collect(T::green)}, 4);
        ASSERT_EQ(colours.size(), 4u) << "seed " << seed;
        EXPECT_EQ(colours[0], T::red);
        EXPECT_EQ(colours[1], T::pink);
        EXPECT_EQ(colours[2], T::green);
        EXPECT_TRUE(colours[3] == T::blue || colours[3] == T::purple) << "seed " << seed;
    }
}

// With six wanted, keeping pink and yellow apart can't hold, and the full count wins. The order is
// random, so the set is sorted before it is compared.
TEST(LevelColourSetTest, SixColoursTakeEveryColourPinkAndYellowIncluded) {
    engine::Random::seed(7);
    std::vector<QXBlockType> colours = levelColourSet({}, {}, 6);
    std::sort(colours.begin(), colours.end());
    EXPECT_EQ(colours, (std::vector<QXBlockType>{QXBlockType::red, QXBlockType::blue,
                                                 QXBlockType::green, QXBlockType::purple,
                                                 QXBlockType::pink, QXBlockType::yellow}));
}

// The set shrinks from its end, passing over goal colours while others are left. In the first case
// red, blue, green, purple and the goal yellow make five for four places: yellow is last but a
// goal, so purple goes. No seed is set, since these cases leave nothing to draw.
TEST(LevelColourSetTest, AnOverflowingSetDropsColoursNoGoalNamesBeforeAGoalColour) {
    using T = QXBlockType;
    struct Case {
        const char* what;
        std::vector<T> map;
        std::vector<TaskDetail> tasks;
        int count;
        std::vector<T> expected;
    };
    const Case cases[] = {
        {"a goal colour the map lacks survives a full map",
         {T::red, T::blue, T::green, T::purple},
         {collect(T::yellow)},
         4,
         {T::red, T::blue, T::green, T::yellow}},
        {"the map's own goal colour survives",
         {T::red, T::blue, T::green},
         {collect(T::red)},
         2,
         {T::red, T::blue}},
        {"goal colours go last-first when they alone overflow",
         {},
         {collect(T::red), collect(T::blue), collect(T::green)},
         2,
         {T::red, T::blue}},
        {"a set of the right size is kept as it is",
         {T::green, T::red},
         {collect(T::red)},
         2,
         {T::green, T::red}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(levelColourSet(c.map, c.tasks, c.count), c.expected) << c.what;
    }
}

// The completion has to stop when the colours run out, or a count of 9 would never be reached.
TEST(LevelColourSetTest, ACountBeyondSixColoursEndsWithAllSix) {
    EXPECT_EQ(levelColourSet({}, {}, 9).size(), 6u);
}

// --- Gravity -----------------------------------------------------------------------------------

struct PassCase {
    // Each case is one pass over a drawn board: before is laid, the plan is carried out, and the
    // result is compared with after.
    const char* what;
    std::vector<std::string> before;
    std::vector<std::string> after;
};

// In the stone case the hole at (2,1) can't be filled from above, so red slides in from (1,2),
// allowed because (2,2) is occupied. Blue then falls from (0,2) into the gap and a 'y' refills the
// top, all in the same pass. In the single column the red piece stops at row 1, and the bottom
// hole waits for another pass.
TEST_F(BoardRulesTest, OnePassMovesEachPieceOneRowAndRefillsTheTop) {
    const PassCase cases[] = {
        {"a hole fills from above and the top refills",
         {"rgb", "g.r", "brg"},
         {"ryb", "ggr", "brg"}},
        {"a piece falls one row a pass", {"r", ".", "."}, {"y", "r", "."}},
        {"under a stone the upper-right piece slides in when the right cell is occupied",
         {"rgb", "gSr", "b.g"},
         {"rgy", "gSb", "brg"}},
        {"else the upper-left piece, when the left cell is occupied",
         {"rgb", "rS.", "b.."},
         {"ygy", "rSb", "br."}},
        {"a frozen monster and a placeholder stay; the empty cell beside them waits",
         {"R#", ".#"},
         {"R#", ".#"}},
        {"a stable board plans nothing", {"rg", "bS"}, {"rg", "bS"}},
    };
    for (const PassCase& c : cases) {
        lay(c.before);
        // A new feed for each case: by default no neutral monster is needed, so the refills all
        // show as 'y'.
        NeutralFeed feed;
        carryOut(planGravityPass(GravityMode::animated, feed));
        EXPECT_EQ(board(), c.after) << c.what;
    }
}

// Both slides into (1,1) are possible here, since (1,0) and (1,2) are occupied and both upper
// corners hold a movable piece. Only the order of trying decides.
TEST_F(BoardRulesTest, TheSlideFromTheRightIsTriedBeforeTheLeft) {
    lay({"rSg", "b.b"});
    NeutralFeed feed;
    std::vector<GravityStep> steps = planGravityPass(GravityMode::animated, feed);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps[0], (GravityStep{GravityStep::Kind::fall, {0, 2}, {1, 1}, false}));
}

TEST_F(BoardRulesTest, ANeutralMonsterInTheBottomRowLeavesAndItsColumnRefillsAtOnce) {
    lay({"rg", "bN"});
    // One neutral monster is still needed and no refills are counted. The exit must bring needed
    // down to 0, and the refill that follows is an ordinary piece.
    NeutralFeed feed{1, 0};
    std::vector<GravityStep> steps = planGravityPass(GravityMode::animated, feed);
    // Stops the test before the indexing below if the plan is too short.
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps[0].kind, GravityStep::Kind::neutralExit);
    EXPECT_EQ(steps[0].to, (RowCol{1, 1}));
    // The nested pass: the green monster drops and the top refills, before the outer pass goes on.
    EXPECT_EQ(steps[1], (GravityStep{GravityStep::Kind::fall, {0, 1}, {1, 1}, false}));
    EXPECT_EQ(steps[2].kind, GravityStep::Kind::refill);
    EXPECT_EQ(feed.needed, 0);
    carryOut(steps);
    EXPECT_EQ(board(), (std::vector<std::string>{"ry", "bg"}));

    // Laid again because carrying out the plan changed the grid.
    lay({"rg", "bN"});
    NeutralFeed still{1, 0};
    EXPECT_TRUE(planGravityPass(GravityMode::immediate, still).empty())
        << "without animation no neutral monster leaves";
}

TEST_F(BoardRulesTest, NeutralMonstersEnterByTheSpawnRule) {
    // Needed and none on the board: the first refill is neutral, the next is not.
    lay({"..", "rg"});
    // The neutral refill sets the counter to 1, counting itself, and the ordinary one after it
    // makes it 2.
    NeutralFeed feed{1, 0};
    std::vector<GravityStep> steps = planGravityPass(GravityMode::animated, feed);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_TRUE(steps[0].neutral);
    EXPECT_FALSE(steps[1].neutral);
    EXPECT_EQ(feed.refillsSinceNeutral, 2);

    // One on the board and three needed: the next comes after 2 x rows x columns refills.
    lay({"..", "Ng", "rb"});
    // The interval is 2 x 3 rows x 2 columns = 12 and the counter starts at 11. The first refill
    // finds 11, stays ordinary and raises it to 12; the second finds 12, becomes neutral and sets
    // the counter back to 1.
    NeutralFeed spaced{3, 2 * 3 * 2 - 1};
    steps = planGravityPass(GravityMode::animated, spaced);
    EXPECT_FALSE(steps[0].neutral);
    EXPECT_TRUE(steps[1].neutral) << "the twelfth refill since the last neutral";
    EXPECT_EQ(spaced.refillsSinceNeutral, 1);

    // No neutral goal: never one.
    lay({"..", "rg"});
    NeutralFeed none;
    for (const GravityStep& step : planGravityPass(GravityMode::animated, none)) {
        EXPECT_FALSE(step.neutral);
    }
}

// The hole at (1,0) gets nothing although green starts at its upper right: green drops straight
// down into (1,1) instead. Comparing the pointer at the end shows that the very same monster
// stayed, not just one of its colour.
TEST_F(BoardRulesTest, FixedPiecesNeverMoveInAPassWithoutAnimation) {
    lay({"rg", "..", "bb"});
    const Monster* fixedRed = getBlock({0, 0});
    NeutralFeed feed;
    carryOut(planGravityPass(GravityMode::immediate, feed, {fixedRed}));
    // The red monster stays, so the hole under it waits; the green one falls.
    EXPECT_EQ(board(), (std::vector<std::string>{"ry", ".g", "bb"}));
    EXPECT_EQ(getBlock({0, 0}), fixedRed);
}

// --- The move search ---------------------------------------------------------------------------

TEST_F(BoardRulesTest, TheFirstGroupOfThreeInRowMajorOrderGrownDepthFirst) {
    // Red has a connected group of four as well, from (0,2) through (1,2) and (2,1) to (1,0), but
    // its first cell comes later in row order. The group returned isn't cut off at three.
    lay({"bgr", "rbr", "brb"});
    // Blue at (0,0) joins (1,1) diagonally, then (1,1) reaches (2,0) and (2,2): four in DFS order.
    EXPECT_EQ(findMoveGroup(), (std::vector<RowCol>{{0, 0}, {1, 1}, {2, 0}, {2, 2}}));
}

// In the second case the two small r would form a group of three with the frozen one between them,
// so it fails if freezing is ignored.
TEST_F(BoardRulesTest, NoMoveWithoutThreeConnectableMonstersOfOneColour) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"two of each colour", {"rrb", "gbg"}},
        {"a frozen monster does not connect", {"rRr", "gbg"}},
        {"stones, neutrals, diamonds and placeholders do not connect", {"SND", "#.r"}},
    };
    for (const Case& c : cases) {
        lay(c.rows);
        EXPECT_TRUE(findMoveGroup().empty()) << c.what;
    }
}

// --- The reshuffle -----------------------------------------------------------------------------

TEST_F(BoardRulesTest, AReshuffleSwapsOnlyConnectableMonstersUntilAMoveExists) {
    // Four green and four blue monsters can move, so swapping alone can produce a group of three
    // and recoloured must stay empty.
    engine::Random::seed(3);
    lay({"ggRS", "brbN", "pggD", "brbS"});
    // Without this the reshuffle could succeed by doing nothing and the test would show little.
    ASSERT_TRUE(findMoveGroup().empty());
    ReshuffleOutcome outcome = reshuffleGrid({QXBlockType::red}, recolour);
    EXPECT_TRUE(outcome.hasMove);
    EXPECT_GE(outcome.sweeps, 1);
    EXPECT_TRUE(outcome.recoloured.empty());
    std::vector<std::string> after = board();
    // The last column holds only pieces that can't connect. Read downwards it is S, N, D, S before
    // and must be so afterwards.
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(after[static_cast<std::size_t>(row)][3],
                  std::string("SNDS")[static_cast<std::size_t>(row)])
            << "row " << row;
    }
    EXPECT_EQ(after[0][2], 'R') << "the frozen monster stays";
}

// Swapping never changes how many monsters a colour has, so with two of each no arrangement gives
// a group of three and recolouring must step in. With fewer than three connectable monsters even
// that can't help, and the call has to return with hasMove false.
TEST_F(BoardRulesTest, ABoardNoSwapCanSaveIsRecolouredInsteadOfLoopingForEver) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        bool hasMove;
    };
    const Case cases[] = {
        {"two monsters of each colour", {"rgS", "rgN", "bbD"}, true},
        {"three colours, one monster each", {"rgb", "SSS"}, true},
        {"a single connectable monster cannot make a move", {"rSS", "SSS"}, false},
        {"two connectable monsters cannot either", {"rbS", "SSS"}, false},
    };
    for (const Case& c : cases) {
        engine::Random::seed(11);
        lay(c.rows);
        ReshuffleOutcome outcome = reshuffleGrid({QXBlockType::green}, recolour);
        EXPECT_EQ(outcome.hasMove, c.hasMove) << c.what;
        // Searches the grid itself, so a returned flag that doesn't match the board is caught.
        EXPECT_EQ(!findMoveGroup().empty(), c.hasMove) << c.what;
    }
}

}  // namespace
