#include "game/menus/home.h"

engine::Scene* Home::createScene() {
    return engine::Scene::createWith(create());
}

Home* Home::create() {
    return engine::createObject<Home>();
}

bool Home::init() {
    return engine::Layer::init();
}
