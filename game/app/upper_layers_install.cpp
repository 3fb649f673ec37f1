/*
 * Fills the table of callbacks through which the core code reaches the home, map and level screens
 * and the catalogue. The lambdas capture nothing and create or look up only when called.
 */
#include "game/app/upper_layers_install.h"

#include "game/board/level_game.h"
#include "game/core/upper_layers.h"
#include "game/levels/lt_reservoir.h"
#include "game/menus/home.h"
#include "game/menus/level_select_game.h"

void installUpperLayers() {
    setUpperLayers({
        .createHomeScene = [] { return Home::createScene(); },
        .createLevelSelectScene = [] { return LevelSelectGame::createScene(); },
        .createLevelScene = [](int level) { return LevelGame::createScene(level); },
        .levelDetail = [](int level) { return LTReservoir::getInstance()->getLevelDetail(level); },
    });
}
