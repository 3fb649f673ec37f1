#include "manager_fixture.h"

#include "engine/scene/scene.h"
#include "game/app/upper_layers_install.h"
#include "game/core/manager.h"

namespace game_core_test {

void ManagerTest::SetUp() {
    ASSERT_FALSE(platform.folder().path().empty());
    platform.useFiles(ASSET_PACK_DIR, {"particle", "fonts", "tilemap", "plist", "res", "animate",
                                       "csb", "texture", "music"});
    Manager::resetRunState();
    installUpperLayers();
}

void ManagerTest::TearDown() {
    Manager::resetRunState();
}

void ManagerTest::restartProcess() {
    platform.reopenStore();
    Manager::resetRunState();
}

engine::Scene* ManagerTest::runEmptyScene() {
    return engine.runScene(engine::Scene::create());
}

}  // namespace game_core_test
