#pragma once
// The content of every level as compact rows; the catalogue turns each row into a LevelDetail.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "game/core/qx_types.h"

inline constexpr int kLevelCount = 120;

enum class LevelGoalKind : std::int32_t { colour, neutral, iceCube, frozen, score };

struct LevelGoal {
    LevelGoalKind kind = LevelGoalKind::score;
    QXBlockType colour = QXBlockType::none;  // the colour of a colour goal
    int number = 0;
};

struct LevelRow {
    static constexpr std::size_t kMaxGoals = 3;

    int levelNumber = 0;
    int monsterTypeNumber = 0;
    int stepNumber = 0;
    std::array<int, 3> starScores{};
    int fullScore = 0;
    bool isRandomFill = true;
    std::array<LevelGoal, kMaxGoals> goals{};
    std::size_t goalCount = 0;
    std::size_t goalsWritten = 0;  // as written in the row; a row over kMaxGoals fails to build

    constexpr LevelRow(int level, int colours, int steps, std::array<int, 3> stars, int full,
                       bool randomFill, std::initializer_list<LevelGoal> goalList)
        : levelNumber(level),
          monsterTypeNumber(colours),
          stepNumber(steps),
          starScores(stars),
          fullScore(full),
          isRandomFill(randomFill),
          goalsWritten(goalList.size()) {
        for (const LevelGoal& goal : goalList) {
            if (goalCount < kMaxGoals) goals[goalCount++] = goal;
        }
    }
};

// Row i is level i + 1.
extern const std::array<LevelRow, kLevelCount> levelTable;
