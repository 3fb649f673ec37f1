#include "game/menus/level_select_game.h"

engine::Scene* LevelSelectGame::createScene() {
    engine::Scene* scene = engine::Scene::create();
    LevelSelectGame* layer = create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

LevelSelectGame* LevelSelectGame::create() {
    return engine::createObject<LevelSelectGame>();
}

bool LevelSelectGame::init() {
    return engine::Layer::init();
}
