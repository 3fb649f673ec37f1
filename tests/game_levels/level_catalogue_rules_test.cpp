// Checks of the regularities the whole catalogue keeps, read back through the lookups the game
// uses: one field typed wrong in any level breaks one of these.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/levels/lt_reservoir.h"

namespace {

// The exact counts and lists below cover precisely this many levels, so adding a level means
// updating them as well.
constexpr int kLevels = 120;

// The value other stands for a goal whose fields contradict each other. It appears in none of the
// expected maps, so a single such goal makes them differ.
enum class Kind { colour, neutral, ice, frozen, score, other };

// A goal may carry at most one of the three flags, and a flagged goal must leave its block type at
// none: frozen together with red gives other. Without a flag the block type decides, and anything
// that is neither neutral nor a colour is other too.
Kind kindOf(const TaskDetail& task) {
    const int flags = int{task.isIceCube} + int{task.isFrozen} + int{task.isScore};
    if (flags > 1) return Kind::other;
    if (task.isIceCube) return task.blockType == QXBlockType::none ? Kind::ice : Kind::other;
    if (task.isFrozen) return task.blockType == QXBlockType::none ? Kind::frozen : Kind::other;
    if (task.isScore) return task.blockType == QXBlockType::none ? Kind::score : Kind::other;
    if (task.blockType == QXBlockType::neutral) return Kind::neutral;
    return IsColourBlockType(task.blockType) ? Kind::colour : Kind::other;
}

class LevelCatalogueRulesTest : public ::testing::Test {
protected:
    // Levels are numbered from 1 and stored in order, so level n lies at index n - 1.
    void SetUp() override {
        for (int n = 1; n <= kLevels; ++n)
            levels.push_back(LTReservoir::getInstance()->getLevelDetail(n));
    }

    // Returns the numbers in catalogue order, so the expected lists must be ascending. They come
    // from the levelNumber field and not from the index, which is why a wrongly numbered level
    // also upsets these lists.
    template <typename Predicate>
    std::vector<int> levelsWhere(Predicate predicate) const {
        std::vector<int> numbers;
        for (const LevelDetail& level : levels) {
            if (predicate(level)) numbers.push_back(level.levelNumber);
        }
        return numbers;
    }

    std::vector<LevelDetail> levels;
};

TEST_F(LevelCatalogueRulesTest, EveryLevelKnowsItsNumberAndFiles) {
    for (int n = 1; n <= kLevels; ++n) {
        const LevelDetail& level = levels[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(level.levelNumber, n);
        EXPECT_EQ(level.tileMapFileName, "level" + std::to_string(n) + ".tmx");
        EXPECT_EQ(level.viewFileName, "game_water_bg.jpg");
    }
}

TEST_F(LevelCatalogueRulesTest, ScoresRiseStrictlyWithinEachLevel) {
    for (const LevelDetail& level : levels) {
        // Strictly less, so two equal thresholds fail as well; the full score must lie above the
        // third star.
        EXPECT_LT(level.starScores[0], level.starScores[1]) << "level " << level.levelNumber;
        EXPECT_LT(level.starScores[1], level.starScores[2]) << "level " << level.levelNumber;
        EXPECT_LT(level.starScores[2], level.fullScore) << "level " << level.levelNumber;
    }
    auto byFirstStar = [](const LevelDetail& a, const LevelDetail& b) {
        return a.starScores[0] < b.starScores[0];
    };
    auto byFull = [](const LevelDetail& a, const LevelDetail& b) {
        return a.fullScore < b.fullScore;
    };
    // The minimum fixes the value, and the next check fixes which level has it: a second level at
    // 3000 would lengthen the list.
    EXPECT_EQ(std::min_element(levels.begin(), levels.end(), byFirstStar)->starScores[0], 3000);
    EXPECT_EQ(levelsWhere([](const LevelDetail& l) { return l.starScores[0] == 3000; }),
              std::vector<int>{33});
    // max_element returns the first of equal maxima, so getting the last level back means that no
    // earlier level reaches its one-star score.
    EXPECT_EQ(std::max_element(levels.begin(), levels.end(), byFirstStar)->levelNumber, 120);
    EXPECT_EQ(levelsWhere([](const LevelDetail& l) { return l.fullScore == 11000; }),
              (std::vector<int>{32, 33}));
    EXPECT_EQ(std::min_element(levels.begin(), levels.end(), byFull)->fullScore, 11000);
    EXPECT_EQ(std::max_element(levels.begin(), levels.end(), byFull)->fullScore, 350000);
}

TEST_F(LevelCatalogueRulesTest, ScoreGoalsStandAloneAtTheOneStarScore) {
    for (const LevelDetail& level : levels) {
        for (const TaskDetail& task : level.tasks) {
            if (!task.isScore) continue;
            EXPECT_EQ(level.tasks.size(), 1u) << "level " << level.levelNumber;
            // Reaching the goal of such a level therefore earns exactly the first star's score.
            EXPECT_EQ(task.number, level.starScores[0]) << "level " << level.levelNumber;
        }
    }
    const std::vector<int> scoreLevels = {1,  2,  4,  10, 13, 14, 19, 22, 30,  42,  47,  50,
                                          55, 61, 63, 69, 73, 81, 88, 97, 102, 110, 112, 115};
    // Looking at the first goal is enough because a score goal has no companions. It also relies
    // on every level having at least one goal, which the goal counts of 84, 26 and 10, together
    // 120, bear out.
    EXPECT_EQ(levelsWhere([](const LevelDetail& l) { return l.tasks[0].isScore; }), scoreLevels);
}

TEST_F(LevelCatalogueRulesTest, RandomFillIsOffForTheListedLevelsOnly) {
    const std::vector<int> fixedFill = {42, 46, 48, 50,  51,  52,  53,  54,  56,  61,  62,  66,
                                        67, 68, 71, 75,  76,  79,  80,  85,  87,  89,  91,  92,
                                        93, 94, 96, 100, 104, 109, 111, 112, 114, 116, 117, 119};
    // The predicate is negated: the list names the levels with the fill switched off, and a level
    // missing from it must have it on.
    EXPECT_EQ(levelsWhere([](const LevelDetail& l) { return !l.isRandomFill; }), fixedFill);
}

TEST_F(LevelCatalogueRulesTest, GoalCountsAndKinds) {
    EXPECT_EQ(levelsWhere([](const LevelDetail& l) { return l.tasks.size() == 2; }),
              (std::vector<int>{7,  9,  12, 17, 35, 36, 38, 39,  45,  49,  53,  62,  67,
                                71, 74, 78, 82, 86, 95, 99, 103, 104, 108, 111, 113, 114}));
    EXPECT_EQ(levelsWhere([](const LevelDetail& l) { return l.tasks.size() == 3; }),
              (std::vector<int>{11, 40, 44, 56, 65, 68, 80, 90, 119, 120}));
    EXPECT_EQ(levelsWhere([](const LevelDetail& l) { return l.tasks.size() == 1; }).size(), 84u);

    std::map<Kind, int> goals;
    std::map<Kind, int> firstLevel;
    std::map<Kind, std::pair<int, int>> range;
    for (const LevelDetail& level : levels) {
        for (const TaskDetail& task : level.tasks) {
            const Kind kind = kindOf(task);
            ++goals[kind];
            // try_emplace leaves an existing entry alone, so with levels visited in ascending
            // order the first number kept is the lowest.
            firstLevel.try_emplace(kind, level.levelNumber);
            // The first goal of a kind sets both ends of its range to its own number. Later ones
            // only widen it: 20 and then 15 would turn (20, 20) into (15, 20).
            auto [it, fresh] = range.try_emplace(kind, task.number, task.number);
            if (!fresh) {
                it->second.first = std::min(it->second.first, task.number);
                it->second.second = std::max(it->second.second, task.number);
            }
        }
    }
    // These add up to 166, the same as 84 levels with one goal, 26 with two and 10 with three. A
    // goal that changes kind shifts two of the counts.
    EXPECT_EQ(goals, (std::map<Kind, int>{{Kind::colour, 41},
                                          {Kind::neutral, 28},
                                          {Kind::ice, 48},
                                          {Kind::frozen, 25},
                                          {Kind::score, 24}}));
    EXPECT_EQ(firstLevel, (std::map<Kind, int>{{Kind::colour, 3},
                                               {Kind::neutral, 26},
                                               {Kind::ice, 15},
                                               {Kind::frozen, 32},
                                               {Kind::score, 1}}));
    using Range = std::pair<int, int>;
    // Both ends are inclusive and actually occur, so a number typed with a digit too many or too
    // few is likely to move one of them.
    EXPECT_EQ(range, (std::map<Kind, Range>{{Kind::colour, Range{15, 250}},
                                            {Kind::neutral, Range{2, 6}},
                                            {Kind::ice, Range{2, 54}},
                                            {Kind::frozen, Range{3, 34}},
                                            {Kind::score, Range{4500, 40000}}}));
}

TEST_F(LevelCatalogueRulesTest, ColoursAndSteps) {
    auto playing = [this](int colours) {
        return levelsWhere(
            [colours](const LevelDetail& l) { return l.monsterTypeNumber == colours; });
    };
    EXPECT_EQ(playing(2), std::vector<int>{52});
    EXPECT_EQ(playing(3), (std::vector<int>{1, 96}));
    // Only the sizes are checked for the two common values. With the listed levels they make 1 + 2
    // + 23 + 87 + 7 = 120, so no level can have a number of colours outside 2 to 6.
    EXPECT_EQ(playing(4).size(), 23u);
    EXPECT_EQ(playing(5).size(), 87u);
    EXPECT_EQ(playing(6), (std::vector<int>{14, 20, 32, 34, 37, 40, 113}));

    // Steps stay within 15 to 50 inclusive, and the two checks after this one name the levels that
    // sit exactly on those limits.
    EXPECT_EQ(
        levelsWhere([](const LevelDetail& l) { return l.stepNumber < 15 || l.stepNumber > 50; }),
        std::vector<int>{});
    EXPECT_EQ(levelsWhere([](const LevelDetail& l) { return l.stepNumber == 15; }),
              (std::vector<int>{2, 99}));
    EXPECT_EQ(levelsWhere([](const LevelDetail& l) { return l.stepNumber == 50; }),
              std::vector<int>{120});
}

}  // namespace
