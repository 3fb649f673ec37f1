#include "game/board/level_game.h"

engine::Scene* LevelGame::createScene(int level) {
    engine::Scene* scene = engine::Scene::create();
    LevelGame* layer = create(level);
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

LevelGame* LevelGame::create(int level) {
    return engine::createObject<LevelGame>(level);
}

bool LevelGame::init(int level) {
    if (!engine::Layer::init()) return false;
    level_ = level;
    return true;
}
