// Scene switching of the game-state service. Every change after the first scene comes here and
// replaces the running scene without a transition. The scenes themselves come from the table
// that the app layer installs (upper_layers.h).

#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"
#include "game/core/manager.h"
#include "game/core/upper_layers.h"

namespace {

void replaceRunningScene(engine::Scene* scene) {
    // A scene whose set-up failed is not shown; the running one stays.
    if (scene) engine::SceneRunner::instance().replaceScene(scene);
}

void replaceRunningScene(const std::function<engine::Scene*()>& create) {
    if (create) replaceRunningScene(create());
}

}  // namespace

void Manager::goScene(QXSceneManage scene) {
    switch (scene) {
        case QXSceneManage::home:
            replaceRunningScene(upperLayers().createHomeScene);
            return;
        case QXSceneManage::levelSelect:
            replaceRunningScene(upperLayers().createLevelSelectScene);
            return;
    }
    // Any other value leaves the running scene in place.
}

void Manager::goScene(int level) {
    if (const auto& create = upperLayers().createLevelScene) replaceRunningScene(create(level));
}

LevelDetail Manager::getLevelDetail(int level) {
    const auto& detail = upperLayers().levelDetail;
    return detail ? detail(level) : LevelDetail{};
}
