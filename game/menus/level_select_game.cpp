#include "game/menus/level_select_game.h"

engine::Scene* LevelSelectGame::createScene() {
    return engine::Scene::createWith(create());
}

LevelSelectGame* LevelSelectGame::create() {
    return engine::createObject<LevelSelectGame>();
}

bool LevelSelectGame::init() {
    return engine::Layer::init();
}
