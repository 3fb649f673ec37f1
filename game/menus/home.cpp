#include "game/menus/home.h"

engine::Scene* Home::createScene() {
    engine::Scene* scene = engine::Scene::create();
    Home* layer = create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

Home* Home::create() {
    return engine::createObject<Home>();
}

bool Home::init() {
    return engine::Layer::init();
}
