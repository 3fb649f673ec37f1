/*
 * Returns the game's process-wide state to a known start between tests. The old board grid is
 * released before a zero-sized one replaces it, and the upper layers are installed again.
 */
#include "tests/game_support/game_state_reset.h"

#include "game/app/upper_layers_install.h"
#include "game/board/board_grid.h"
#include "game/board/monster.h"
#include "game/core/loading_scene.h"
#include "game/core/manager.h"
#include "game/menus/home.h"
#include "game/social/facebook_manager.h"

namespace game_testing {

void resetGameState() {
    releaseBoardGrid();
    createBoardGrid({0, 0}, 0, 0);
    Monster::setContainsMonsterType({});
    Manager::resetRunState();
    LoadingScene::setAsyncLoads({});
    installUpperLayers();
    FacebookManager::getInstance()->resetRunState();
    Home::resetRunState();
}

}  // namespace game_testing
