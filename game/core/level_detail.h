#pragma once
// One level's definition, a value copied whenever it is handed out.

#include <array>
#include <string>
#include <vector>

#include "game/core/task_detail.h"

struct LevelDetail {
    std::string viewFileName;     // background picture of the level scene
    std::string tileMapFileName;  // tile map of the level's board
    int monsterTypeNumber = 6;    // monster colours in play
    int stepNumber = 0;
    std::array<int, 3> starScores{};  // one, two and three stars, ascending
    int fullScore = 0;                // score at which the progress bar is full
    int levelNumber = 0;              // 1-based; 0 for a level that does not exist
    bool isRandomFill = true;         // fill mode for layout cells that name no piece
    std::vector<TaskDetail> tasks;    // one to three goals, in the order every screen shows them

    // Takes any values; the catalogue passes ascending ones.
    void setScore(int star1, int star2, int star3, int full) {
        starScores = {star1, star2, star3};
        fullScore = full;
    }

    bool operator==(const LevelDetail&) const = default;
};
