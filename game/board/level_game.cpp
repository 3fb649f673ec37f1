#include "game/board/level_game.h"

#include "engine/base/object.h"
#include "game/core/manager.h"

engine::Scene* LevelGame::createScene(int level) {
    return engine::Scene::createWith(create(level));
}

LevelGame* LevelGame::create(int level) {
    return engine::createObject<LevelGame>(level);
}

bool LevelGame::init(int level) {
    if (!BaseGame::init()) return false;
    level_ = level;
    return initObject(Manager::getLevelDetail(level));
}
