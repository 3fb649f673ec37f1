#include "game/board/level_game.h"

engine::Scene* LevelGame::createScene(int level) {
    return engine::Scene::createWith(create(level));
}

LevelGame* LevelGame::create(int level) {
    return engine::createObject<LevelGame>(level);
}

bool LevelGame::init(int level) {
    if (!engine::Layer::init()) return false;
    level_ = level;
    return true;
}
