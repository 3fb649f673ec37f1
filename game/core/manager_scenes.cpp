// Scene switching of the game-state service. Every change after the first scene comes here and
// replaces the running scene without a transition.

#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"
#include "game/board/level_game.h"
#include "game/core/manager.h"
#include "game/menus/home.h"
#include "game/menus/level_select_game.h"

namespace {

void replaceRunningScene(engine::Scene* scene) {
    // A scene whose set-up failed is not shown; the running one stays.
    if (scene) engine::SceneRunner::instance().replaceScene(scene);
}

}  // namespace

void Manager::goScene(QXSceneManage scene) {
    switch (scene) {
        case QXSceneManage::home:
            replaceRunningScene(Home::createScene());
            return;
        case QXSceneManage::levelSelect:
            replaceRunningScene(LevelSelectGame::createScene());
            return;
    }
    // Any other value leaves the running scene in place.
}

void Manager::goScene(int level) {
    replaceRunningScene(LevelGame::createScene(level));
}
