/*
 * Sets up the board of a level from its number and offers the tutorial paths. The board itself
 * comes from BaseGame, which gets the level's details from Manager.
 */
#include "game/board/level_game.h"

#include "engine/base/object.h"
#include "game/core/manager.h"

namespace {

// The chain each of the first four levels teaches, as board cells in link order.
const std::vector<RowCol> kCoursePaths[] = {
    {{2, 2}, {3, 2}, {3, 3}, {3, 4}},
    {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 3}, {1, 2}, {1, 1}, {1, 0}},
    {{1, 1}, {2, 2}, {3, 3}},
    {{3, 2}, {2, 3}, {3, 4}, {4, 3}},
};

}  // namespace

engine::Scene* LevelGame::createScene(int level) {
    return engine::Scene::createWith(create(level));
}

LevelGame* LevelGame::create(int level) {
    return engine::createObject<LevelGame>(level);
}

bool LevelGame::init(int level) {
    if (!BaseGame::init()) return false;
    // Stored before initObject, so getLevel already answers during the set-up.
    level_ = level;
    return initObject(Manager::getLevelDetail(level));
}

void LevelGame::levelCourse() {
    int level = 1;
    // Levels are numbered by position, so the order of kCoursePaths matters.
    for (const std::vector<RowCol>& path : kCoursePaths) moveCourse(level++, path);
}
