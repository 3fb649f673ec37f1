/*
 * Supplies the finished rows behind levelTable, built and checked entirely at compile time. Small
 * constexpr makers turn entries such as red(21) or ice(25) into LevelGoal values, the LevelRow
 * constructor packs them into fixed-size rows, and a static_assert refuses to build a table whose
 * numbering or goal counts are off. LTReservoir::initTask later copies every row into its
 * catalogue and relies on that numbering for its index. LevelRow has no default constructor, so a
 * table with fewer than kLevelCount rows does not compile, and neither does one with more: a new
 * level needs both a row and a higher count.
 */
#include "game/levels/level_table.h"

namespace {

// These two names stand for the isRandomFill argument, so that a row does not show a bare true or
// false between its numbers. The braces of a row also reject narrowing, so a full score such as
// 13000 written in this place does not compile. Colours and steps are both plain ints with no
// check between them: swapped, they would still build.
constexpr bool kRandomFill = true;
constexpr bool kFixedFill = false;

// Common base of the six colour makers below. The braces fill LevelGoal by position, so their
// order has to follow the member order kind, colour, number. All makers must stay constexpr,
// because kRows is a constant and the static_assert below reads it during the build.
constexpr LevelGoal colourGoal(QXBlockType colour, int n) {
    return {LevelGoalKind::colour, colour, n};
}
// The colour makers let a row list its goals by name. Level 7, for instance, holds red(30) and
// purple(30), which become two separate goals of kind colour, stored in goals[0] and goals[1] with
// goalCount 2; both have to be met from the same row's 22 steps.
constexpr LevelGoal red(int n) {
    return colourGoal(QXBlockType::red, n);
}
constexpr LevelGoal blue(int n) {
    return colourGoal(QXBlockType::blue, n);
}
constexpr LevelGoal green(int n) {
    return colourGoal(QXBlockType::green, n);
}
constexpr LevelGoal purple(int n) {
    return colourGoal(QXBlockType::purple, n);
}
constexpr LevelGoal pink(int n) {
    return colourGoal(QXBlockType::pink, n);
}
constexpr LevelGoal yellow(int n) {
    return colourGoal(QXBlockType::yellow, n);
}
// Neutral pieces have a goal kind of their own instead of going through colourGoal. The
// catalogue's makeTask looks only at the kind and the number here and sets the block type again
// through collectNeutralMonster, so the colour stored in this goal serves readers of the table and
// does not reach the task.
constexpr LevelGoal neutral(int n) {
    return {LevelGoalKind::neutral, QXBlockType::neutral, n};
}
// Ice goals carry no colour: makeTask passes on only the number and marks the task with isIceCube.
// A row may mix them with other kinds, as level 36 does with red(40) and ice(19).
constexpr LevelGoal ice(int n) {
    return {LevelGoalKind::iceCube, QXBlockType::none, n};
}
// Works like ice, but ends up as a task with isFrozen set. Level 40 combines it with two other
// kinds, green(25), ice(10), frozen(4), which fills all three goal places of a row.
constexpr LevelGoal frozen(int n) {
    return {LevelGoalKind::frozen, QXBlockType::none, n};
}
// Here the number is a score to reach, not a count of pieces. In the table a score goal stands
// alone in its row and equals that row's first star score, as in level 19 with 12250 in both
// places. The check below does not compare the two, so a change to one has to be carried over to
// the other by hand.
constexpr LevelGoal score(int n) {
    return {LevelGoalKind::score, QXBlockType::none, n};
}

// Level, colours, steps, {1, 2, 3 stars}, full score, fill mode, goals in the order shown.
constexpr std::array<LevelRow, kLevelCount> kRows = {{
    {1, 3, 18, {4500, 9000, 11000}, 13000, kRandomFill, {score(4500)}},
    {2, 4, 15, {5000, 9500, 11500}, 13000, kRandomFill, {score(5000)}},
    {3, 4, 20, {6000, 10000, 12500}, 15000, kRandomFill, {red(21)}},
    {4, 4, 24, {8000, 13000, 18000}, 20000, kRandomFill, {score(8000)}},
    {5, 4, 25, {9000, 17000, 20000}, 21000, kRandomFill, {green(38)}},
    {6, 4, 25, {9000, 16000, 20000}, 22000, kRandomFill, {pink(45)}},
    {7, 4, 22, {10000, 14000, 19000}, 21000, kRandomFill, {red(30), purple(30)}},
    {8, 4, 27, {15000, 25000, 35000}, 37000, kRandomFill, {yellow(75)}},
    {9, 4, 23, {9000, 15000, 19500}, 21000, kRandomFill, {green(30), pink(40)}},
    {10, 5, 25, {13000, 15000, 16000}, 17000, kRandomFill, {score(13000)}},
    {11, 5, 28, {5000, 12000, 15000}, 16000, kRandomFill, {yellow(30), red(30), purple(30)}},
    {12, 5, 25, {9000, 16000, 21000}, 23000, kRandomFill, {red(50), yellow(45)}},
    {13, 5, 26, {15600, 18000, 25000}, 28000, kRandomFill, {score(15600)}},
    {14, 6, 23, {10000, 11000, 16000}, 17000, kRandomFill, {score(10000)}},
    {15, 5, 19, {7000, 14000, 18500}, 20000, kRandomFill, {ice(25)}},
    {16, 5, 25, {6000, 14000, 20000}, 21000, kRandomFill, {ice(15)}},
    {17, 5, 31, {10000, 19000, 25000}, 26000, kRandomFill, {purple(50), yellow(50)}},
    {18, 5, 22, {6000, 10000, 16000}, 18000, kRandomFill, {ice(33)}},
    {19, 5, 25, {12250, 15000, 20000}, 21000, kRandomFill, {score(12250)}},
    {20, 6, 27, {7000, 14000, 20000}, 21000, kRandomFill, {ice(49)}},
    {21, 5, 22, {8000, 16000, 22000}, 23000, kRandomFill, {ice(45)}},
    {22, 5, 26, {20000, 22000, 26000}, 27000, kRandomFill, {score(20000)}},
    {23, 5, 28, {9000, 19000, 27000}, 29000, kRandomFill, {ice(49)}},
    {24, 5, 28, {10000, 18000, 24000}, 26000, kRandomFill, {ice(47)}},
    {25, 5, 26, {6000, 12000, 17000}, 18000, kRandomFill, {ice(24)}},
    {26, 5, 28, {6000, 18000, 24000}, 25000, kRandomFill, {neutral(4)}},
    {27, 5, 32, {18000, 24000, 33000}, 35000, kRandomFill, {ice(46)}},
    {28, 5, 24, {7000, 11000, 15000}, 16000, kRandomFill, {neutral(3)}},
    {29, 5, 26, {9000, 17000, 21000}, 22000, kRandomFill, {neutral(4)}},
    {30, 5, 29, {15000, 18000, 24000}, 25000, kRandomFill, {score(15000)}},
    {31, 4, 25, {10000, 19000, 27000}, 29000, kRandomFill, {neutral(5)}},
    {32, 6, 21, {4000, 6000, 10000}, 11000, kRandomFill, {frozen(22)}},
    {33, 5, 26, {3000, 7000, 10000}, 11000, kRandomFill, {frozen(22)}},
    {34, 6, 25, {5000, 8000, 13000}, 14000, kRandomFill, {frozen(34)}},
    {35, 5, 21, {7000, 12000, 16000}, 17000, kRandomFill, {frozen(20), ice(20)}},
    {36, 5, 31, {5000, 10000, 17000}, 18000, kRandomFill, {red(40), ice(19)}},
    {37, 6, 23, {7000, 12000, 15000}, 16000, kRandomFill, {ice(25)}},
    {38, 5, 22, {8000, 21000, 25000}, 26000, kRandomFill, {red(50), ice(8)}},
    {39, 5, 27, {8000, 13000, 20000}, 22000, kRandomFill, {purple(15), ice(12)}},
    {40, 6, 30, {6000, 9500, 13500}, 14000, kRandomFill, {green(25), ice(10), frozen(4)}},
    {41, 5, 29, {11000, 25000, 32000}, 36000, kRandomFill, {ice(48)}},
    {42, 4, 26, {25000, 27000, 31000}, 34000, kFixedFill, {score(25000)}},
    {43, 5, 31, {10000, 20000, 29000}, 32000, kRandomFill, {neutral(4)}},
    {44, 4, 28, {9000, 18000, 28000}, 31000, kRandomFill, {green(70), blue(70), red(70)}},
    {45, 4, 30, {7000, 12000, 16000}, 17000, kRandomFill, {neutral(2), frozen(4)}},
    {46, 5, 25, {8000, 14000, 20000}, 21000, kFixedFill, {ice(18)}},
    {47, 5, 21, {13000, 15000, 18000}, 20000, kRandomFill, {score(13000)}},
    {48, 5, 21, {7000, 13000, 18000}, 20000, kFixedFill, {ice(19)}},
    {49, 5, 32, {7000, 12000, 19000}, 20000, kRandomFill, {purple(25), neutral(4)}},
    {50, 5, 25, {10000, 11000, 15000}, 17000, kFixedFill, {score(10000)}},
    {51, 5, 22, {7000, 10000, 16000}, 18000, kFixedFill, {ice(21)}},
    {52, 2, 25, {10000, 17000, 21000}, 22000, kFixedFill, {neutral(2)}},
    {53, 5, 30, {9000, 20000, 26000}, 28000, kFixedFill, {ice(6), frozen(6)}},
    {54, 5, 23, {6000, 16000, 19000}, 20000, kFixedFill, {ice(37)}},
    {55, 5, 28, {12000, 14000, 17000}, 18000, kRandomFill, {score(12000)}},
    {56, 5, 25, {9000, 15000, 22000}, 23000, kFixedFill, {purple(30), pink(30), ice(20)}},
    {57, 5, 20, {5000, 14000, 20000}, 21000, kRandomFill, {ice(25)}},
    {58, 5, 35, {7000, 12000, 17000}, 18000, kRandomFill, {neutral(3)}},
    {59, 5, 26, {5000, 9000, 13000}, 14000, kRandomFill, {frozen(21)}},
    {60, 5, 29, {9000, 16000, 22000}, 25000, kRandomFill, {neutral(4)}},
    {61, 5, 22, {10000, 12000, 17000}, 18000, kFixedFill, {score(10000)}},
    {62, 4, 26, {10000, 22000, 30000}, 35000, kFixedFill, {ice(20), frozen(20)}},
    {63, 4, 28, {25000, 30000, 40000}, 42000, kRandomFill, {score(25000)}},
    {64, 5, 27, {8000, 18000, 22000}, 23000, kRandomFill, {ice(41)}},
    {65, 5, 27, {7000, 10000, 15000}, 16000, kRandomFill, {frozen(18), yellow(30), ice(9)}},
    {66, 5, 30, {8000, 17000, 24000}, 26000, kFixedFill, {neutral(4)}},
    {67, 5, 25, {10000, 21000, 25000}, 27000, kFixedFill, {ice(15), frozen(9)}},
    {68, 5, 28, {8000, 12000, 17000}, 18000, kFixedFill, {purple(30), yellow(30), pink(30)}},
    {69, 5, 26, {13400, 17000, 23000}, 24000, kRandomFill, {score(13400)}},
    {70, 5, 29, {12000, 20000, 28000}, 29000, kRandomFill, {neutral(4)}},
    {71, 5, 22, {9000, 15000, 20000}, 21000, kFixedFill, {ice(13), neutral(2)}},
    {72, 5, 30, {8000, 10000, 16000}, 17000, kRandomFill, {frozen(22)}},
    {73, 5, 28, {14000, 19000, 24000}, 26000, kRandomFill, {score(14000)}},
    {74, 5, 26, {9000, 17000, 21000}, 22000, kRandomFill, {frozen(13), ice(2)}},
    {75, 5, 24, {10000, 21000, 26000}, 29000, kFixedFill, {ice(36)}},
    {76, 4, 32, {12000, 23000, 28000}, 30000, kFixedFill, {neutral(6)}},
    {77, 4, 20, {10000, 17000, 23000}, 25000, kRandomFill, {ice(16)}},
    {78, 4, 21, {7000, 14000, 20000}, 21000, kRandomFill, {purple(35), green(35)}},
    {79, 4, 29, {16000, 25000, 32000}, 35000, kFixedFill, {neutral(5)}},
    {80, 5, 35, {10000, 20000, 30000}, 32000, kFixedFill, {ice(3), frozen(11), neutral(2)}},
    {81, 4, 25, {17000, 23000, 31000}, 35000, kRandomFill, {score(17000)}},
    {82, 5, 24, {10000, 22000, 30000}, 36000, kRandomFill, {yellow(40), purple(40)}},
    {83, 5, 21, {10000, 18000, 28000}, 32000, kRandomFill, {ice(23)}},
    {84, 5, 36, {18000, 25000, 36000}, 40000, kRandomFill, {ice(8)}},
    {85, 5, 26, {8000, 10000, 15000}, 20000, kFixedFill, {frozen(21)}},
    {86, 5, 39, {10000, 22000, 30000}, 31000, kRandomFill, {ice(3), frozen(3)}},
    {87, 5, 26, {10000, 22000, 30000}, 32000, kFixedFill, {neutral(4)}},
    {88, 5, 30, {16000, 18000, 25000}, 30000, kRandomFill, {score(16000)}},
    {89, 5, 35, {10000, 20000, 28000}, 30000, kFixedFill, {neutral(5)}},
    {90, 5, 21, {8000, 12000, 23000}, 25000, kRandomFill, {red(40), blue(40), green(40)}},
    {91, 5, 20, {7000, 12000, 20000}, 21000, kFixedFill, {ice(27)}},
    {92, 5, 33, {10000, 24000, 34000}, 35000, kFixedFill, {neutral(4)}},
    {93, 5, 28, {10000, 20000, 30000}, 31000, kFixedFill, {ice(25)}},
    {94, 4, 24, {6000, 12000, 18000}, 19000, kFixedFill, {frozen(17)}},
    {95, 5, 27, {10000, 20000, 30000}, 31000, kRandomFill, {ice(13), neutral(3)}},
    {96, 3, 18, {10000, 23000, 35000}, 36000, kFixedFill, {neutral(3)}},
    {97, 5, 23, {15000, 20000, 28000}, 30000, kRandomFill, {score(15000)}},
    {98, 5, 30, {12000, 20000, 28000}, 30000, kRandomFill, {ice(43)}},
    {99, 4, 15, {15000, 22000, 32000}, 33000, kRandomFill, {frozen(10), ice(10)}},
    {100, 5, 25, {13000, 20000, 30000}, 31000, kFixedFill, {neutral(3)}},
    {101, 5, 28, {15000, 22000, 30000}, 31000, kRandomFill, {ice(32)}},
    {102, 5, 30, {15000, 20000, 29000}, 30000, kRandomFill, {score(15000)}},
    {103, 5, 21, {16000, 24000, 38000}, 40000, kRandomFill, {frozen(16), neutral(3)}},
    {104, 5, 25, {8000, 15000, 20000}, 21000, kFixedFill, {frozen(18), ice(2)}},
    {105, 5, 22, {15000, 25000, 35000}, 37000, kRandomFill, {neutral(4)}},
    {106, 5, 27, {20000, 30000, 40000}, 42000, kRandomFill, {ice(54)}},
    {107, 5, 26, {5000, 15000, 25000}, 27000, kRandomFill, {frozen(3)}},
    {108, 5, 29, {15000, 25000, 35000}, 36000, kRandomFill, {frozen(4), neutral(3)}},
    {109, 5, 30, {18000, 23000, 35000}, 37000, kFixedFill, {ice(35)}},
    {110, 5, 28, {14000, 25000, 40000}, 45000, kRandomFill, {score(14000)}},
    {111, 5, 32, {19000, 27000, 36000}, 38000, kFixedFill, {frozen(7), neutral(2)}},
    {112, 4, 35, {40000, 60000, 80000}, 100000, kFixedFill, {score(40000)}},
    {113, 6, 21, {15000, 25000, 35000}, 40000, kRandomFill, {ice(18), frozen(8)}},
    {114, 5, 35, {20000, 25000, 35000}, 40000, kFixedFill, {ice(10), neutral(2)}},
    {115, 5, 29, {16000, 38000, 50000}, 60000, kRandomFill, {score(16000)}},
    {116, 5, 31, {17000, 26000, 40000}, 50000, kFixedFill, {ice(24)}},
    {117, 5, 25, {13000, 23000, 39000}, 40000, kFixedFill, {neutral(3)}},
    {118, 5, 35, {30000, 40000, 60000}, 70000, kRandomFill, {green(99)}},
    {119, 5, 21, {15000, 30000, 45000}, 55000, kFixedFill, {ice(7), frozen(7), yellow(20)}},
    {120, 4, 50, {100000, 200000, 300000}, 350000, kRandomFill, {red(250), green(250), blue(250)}},
}};

// Every row is written in level order with one to three goals.
constexpr bool rowsAreWellFormed() {
    // Stops at the first row that breaks a rule. Only numbering and goal counts are tested; star
    // scores, full score, steps and colours are taken as written.
    for (int i = 0; i < kLevelCount; ++i) {
        const LevelRow& row = kRows[static_cast<std::size_t>(i)];
        // Index 0 must hold level 1 and index 119 level 120. If the rows of levels 7 and 8 changed
        // places, index 6 would hold 8 where 7 is expected and the build would fail. This also
        // rules out gaps and duplicates, and it keeps levelNumber - 1 a valid index for the
        // catalogue, which uses it without a range check.
        if (row.levelNumber != i + 1) return false;
        // Tests goalsWritten, not goalCount, because the constructor drops goals beyond the third
        // without a sign. A row with four goals has goalCount 3, which looks right, but
        // goalsWritten 4, which fails here. An empty goal list gives 0 and fails too, so every
        // level has at least one task.
        if (row.goalsWritten < 1 || row.goalsWritten > LevelRow::kMaxGoals) return false;
    }
    return true;
}
// Evaluated by the compiler, so the check costs nothing when the game runs. A failure does not say
// which row is wrong; look first at the row edited last.
static_assert(rowsAreWellFormed());

}  // namespace

// The header's extern declaration gives this const object external linkage; without it, the name
// would stay private to this translation unit. Its initialiser is a constant expression, so the
// table is complete before any constructor of a global object runs, and code may read it during
// start-up.
const std::array<LevelRow, kLevelCount> levelTable = kRows;
