/*
 * Compares the level catalogue's records, its goal makers and the plain record types with values
 * written out by hand. The small builders in the unnamed namespace put the expected TaskDetail and
 * LevelDetail together without calling the reservoir, so a mistake in its makers cannot appear on
 * both sides of a comparison. The tests fetch records by level number through the shared instance
 * and compare them whole, which lets a single differing field fail the check.
 */
#include "game/levels/lt_reservoir.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// TaskDetail is filled by position: block type, then the ice, frozen and score flags, then the
// amount. The three flags sit side by side as bools, so swapping two of them would still compile
// and quietly build a different goal.
TaskDetail goal(QXBlockType type, int n) {
    return {type, false, false, false, n};
}
TaskDetail iceGoal(int n) {
    return {QXBlockType::none, true, false, false, n};
}
TaskDetail frozenGoal(int n) {
    return {QXBlockType::none, false, true, false, n};
}
TaskDetail scoreGoal(int n) {
    return {QXBlockType::none, false, false, true, n};
}

// The level number is used twice, as levelNumber and inside the map name, so 40 gives
// "level40.tmx". The background picture is the same for each level built here.
LevelDetail expectedLevel(int level, int colours, int steps, std::array<int, 3> stars, int full,
                          bool randomFill, std::vector<TaskDetail> tasks) {
    LevelDetail detail;
    detail.viewFileName = "game_water_bg.jpg";
    detail.tileMapFileName = "level" + std::to_string(level) + ".tmx";
    detail.monsterTypeNumber = colours;
    detail.stepNumber = steps;
    detail.starScores = stars;
    detail.fullScore = full;
    detail.levelNumber = level;
    detail.isRandomFill = randomFill;
    detail.tasks = std::move(tasks);
    return detail;
}

TEST(LTReservoirTest, SpotChecksAcrossTheCatalogue) {
    const QXBlockType red = QXBlockType::red, green = QXBlockType::green, blue = QXBlockType::blue;
    // Goals are written in catalogue order, because vectors compare position by position: level 65
    // must list frozen, then yellow, then ice.
    const LevelDetail expected[] = {
        expectedLevel(1, 3, 18, {4500, 9000, 11000}, 13000, true, {scoreGoal(4500)}),
        expectedLevel(6, 4, 25, {9000, 16000, 20000}, 22000, true, {goal(QXBlockType::pink, 45)}),
        expectedLevel(8, 4, 27, {15000, 25000, 35000}, 37000, true,
                      {goal(QXBlockType::yellow, 75)}),
        expectedLevel(26, 5, 28, {6000, 18000, 24000}, 25000, true,
                      {goal(QXBlockType::neutral, 4)}),
        expectedLevel(40, 6, 30, {6000, 9500, 13500}, 14000, true,
                      {goal(green, 25), iceGoal(10), frozenGoal(4)}),
        expectedLevel(42, 4, 26, {25000, 27000, 31000}, 34000, false, {scoreGoal(25000)}),
        expectedLevel(52, 2, 25, {10000, 17000, 21000}, 22000, false,
                      {goal(QXBlockType::neutral, 2)}),
        expectedLevel(65, 5, 27, {7000, 10000, 15000}, 16000, true,
                      {frozenGoal(18), goal(QXBlockType::yellow, 30), iceGoal(9)}),
        expectedLevel(80, 5, 35, {10000, 20000, 30000}, 32000, false,
                      {iceGoal(3), frozenGoal(11), goal(QXBlockType::neutral, 2)}),
        expectedLevel(99, 4, 15, {15000, 22000, 32000}, 33000, true, {frozenGoal(10), iceGoal(10)}),
        expectedLevel(112, 4, 35, {40000, 60000, 80000}, 100000, false, {scoreGoal(40000)}),
        expectedLevel(119, 5, 21, {15000, 30000, 45000}, 55000, false,
                      {iceGoal(7), frozenGoal(7), goal(QXBlockType::yellow, 20)}),
        expectedLevel(120, 4, 50, {100000, 200000, 300000}, 350000, true,
                      {goal(red, 250), goal(green, 250), goal(blue, 250)}),
    };
    for (const LevelDetail& level : expected) {
        EXPECT_EQ(LTReservoir::getInstance()->getLevelDetail(level.levelNumber), level)
            << "level " << level.levelNumber;
    }
}

TEST(LTReservoirTest, NumbersOutsideTheCatalogueGiveTheDefaultRecord) {
    // 0 and 121 lie just outside the highest number checked above, 120. INT_MIN would overflow in
    // an index calculation such as number - 1.
    for (int number : {0, 121, -1, INT_MIN, INT_MAX}) {
        const LevelDetail detail = LTReservoir::getInstance()->getLevelDetail(number);
        // Equality with a fresh LevelDetail would hold whatever its defaults were, so the checks
        // after it pin the actual default values.
        EXPECT_EQ(detail, LevelDetail{}) << number;
        EXPECT_EQ(detail.monsterTypeNumber, 6);
        EXPECT_TRUE(detail.isRandomFill);
        EXPECT_EQ(detail.levelNumber, 0);
        EXPECT_TRUE(detail.tasks.empty());
        EXPECT_TRUE(detail.tileMapFileName.empty());
    }
}

TEST(LTReservoirTest, CopiesAreIndependentOfTheCatalogue) {
    LTReservoir* reservoir = LTReservoir::getInstance();
    EXPECT_EQ(LTReservoir::getInstance(), reservoir);

    LevelDetail first = reservoir->getLevelDetail(40);
    const LevelDetail second = reservoir->getLevelDetail(40);
    EXPECT_EQ(first, second);
    // Changes a vector, an int and a string in one copy. Neither the other copy nor a fresh lookup
    // may see them, so a record that shared its goals would fail here.
    first.tasks.clear();
    first.tasks.push_back(scoreGoal(1));
    first.stepNumber = 99;
    first.tileMapFileName = "changed.tmx";
    EXPECT_EQ(second.tasks.size(), 3u);
    EXPECT_EQ(reservoir->getLevelDetail(40), second);
}

TEST(LTReservoirTest, GoalMakersFillEveryField) {
    EXPECT_EQ(LTReservoir::collectFrozen(7), frozenGoal(7));
    EXPECT_EQ(LTReservoir::collectNeutralMonster(4), goal(QXBlockType::neutral, 4));
    EXPECT_EQ(LTReservoir::collectStone(5), goal(QXBlockType::stone, 5));
    EXPECT_EQ(LTReservoir::collectNormalMonster(QXBlockType::purple, 3),
              goal(QXBlockType::purple, 3));
    EXPECT_EQ(LTReservoir::collectIceCube(2), iceGoal(2));
    EXPECT_EQ(LTReservoir::collectScore(4500), scoreGoal(4500));
    EXPECT_EQ(TaskDetail{}, goal(QXBlockType::none, 0));
}

TEST(LevelDetailTest, DefaultsAndSetScore) {
    LevelDetail detail;
    EXPECT_EQ(detail.monsterTypeNumber, 6);
    EXPECT_TRUE(detail.isRandomFill);
    // The extra parentheses keep the commas of the template arguments and the braces from
    // splitting the macro's arguments.
    EXPECT_EQ(detail.starScores, (std::array<int, 3>{0, 0, 0}));
    detail.setScore(30, 20, 10, 5);  // any values are taken as they come
    EXPECT_EQ(detail.starScores, (std::array<int, 3>{30, 20, 10}));
    EXPECT_EQ(detail.fullScore, 5);
}

}  // namespace
