/*
 * Turns the compact rows of levelTable into full LevelDetail records and hands out copies by level
 * number. The constructor first creates one default record per level, then three passes fill in
 * the map file, the background picture and the row's values with its goals. The collect functions
 * build one TaskDetail each, and makeTask picks among them by goal kind.
 */
#include "game/levels/lt_reservoir.h"

#include <string>

#include "game/levels/level_table.h"

namespace {

constexpr const char* kViewFileName = "game_water_bg.jpg";

// Numbers are not padded: level 7 gives "level7.tmx", level 120 "level120.tmx".
std::string tileMapFileNameOf(int levelNumber) {
    return "level" + std::to_string(levelNumber) + ".tmx";
}

TaskDetail makeTask(const LevelGoal& goal) {
    switch (goal.kind) {
        case LevelGoalKind::colour:
            return LTReservoir::collectNormalMonster(goal.colour, goal.number);
        case LevelGoalKind::neutral:
            return LTReservoir::collectNeutralMonster(goal.number);
        case LevelGoalKind::iceCube:
            return LTReservoir::collectIceCube(goal.number);
        case LevelGoalKind::frozen:
            return LTReservoir::collectFrozen(goal.number);
        // Score leaves the switch for the return at the end, so every path returns a task. With no
        // default label, compilers can warn when a new goal kind is not handled here.
        case LevelGoalKind::score:
            break;
    }
    return LTReservoir::collectScore(goal.number);
}

}  // namespace

LTReservoir* LTReservoir::getInstance() {
    // Built on first use and never destroyed: callers may look levels up until the very end.
    static LTReservoir* instance = new LTReservoir();
    return instance;
}

LTReservoir::LTReservoir() : levelDetails(kLevelCount) {
    initTileMapsFileName();
    initViewFileName();
    initTask();
}

void LTReservoir::initTileMapsFileName() {
    for (std::size_t i = 0; i < levelDetails.size(); ++i) {
        levelDetails[i].tileMapFileName = tileMapFileNameOf(static_cast<int>(i) + 1);
    }
}

void LTReservoir::initViewFileName() {
    for (LevelDetail& detail : levelDetails) detail.viewFileName = kViewFileName;
}

void LTReservoir::initTask() {
    for (const LevelRow& row : levelTable) {
        // The table's compile-time check keeps this index within 0 to 119. Goals are appended, so
        // a second run of this pass would double every level's tasks.
        LevelDetail& detail = levelDetails[static_cast<std::size_t>(row.levelNumber - 1)];
        for (std::size_t g = 0; g < row.goalCount; ++g)
            detail.tasks.push_back(makeTask(row.goals[g]));
        detail.setScore(row.starScores[0], row.starScores[1], row.starScores[2], row.fullScore);
        detail.stepNumber = row.stepNumber;
        detail.monsterTypeNumber = row.monsterTypeNumber;
        detail.isRandomFill = row.isRandomFill;
        detail.levelNumber = row.levelNumber;
    }
}

LevelDetail LTReservoir::getLevelDetail(int levelNumber) const {
    // The range test has to come before the cast: level 0 would otherwise become -1 and then a
    // huge unsigned index.
    if (levelNumber < 1 || levelNumber > static_cast<int>(levelDetails.size())) return {};
    return levelDetails[static_cast<std::size_t>(levelNumber - 1)];
}

TaskDetail LTReservoir::collectNormalMonster(QXBlockType type, int n) {
    TaskDetail task;
    task.blockType = type;
    task.number = n;
    return task;
}

TaskDetail LTReservoir::collectNeutralMonster(int n) {
    return collectNormalMonster(QXBlockType::neutral, n);
}

TaskDetail LTReservoir::collectStone(int n) {
    return collectNormalMonster(QXBlockType::stone, n);
}

TaskDetail LTReservoir::collectIceCube(int n) {
    TaskDetail task;
    task.isIceCube = true;
    task.number = n;
    return task;
}

TaskDetail LTReservoir::collectFrozen(int n) {
    TaskDetail task;
    task.isFrozen = true;
    task.number = n;
    return task;
}

TaskDetail LTReservoir::collectScore(int score) {
    TaskDetail task;
    task.isScore = true;
    task.number = score;
    return task;
}
