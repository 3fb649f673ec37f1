#include "startup_fixture.h"

#include "engine/resources/file_system.h"

#include "engine/scene/scene_runner.h"
#include "game/app/upper_layers_install.h"
#include "game/core/loading_scene.h"
#include "game/core/manager.h"

namespace startup_test {

void StartupTest::SetUp() {
    ASSERT_FALSE(folder.path().empty());
    platform.useFiles(ASSET_PACK_DIR, {});
    LoadingScene::setAsyncLoads({});
    Manager::resetRunState();
    installUpperLayers();
}

void StartupTest::TearDown() {
    engine::SceneRunner::instance().reset();
    LoadingScene::setAsyncLoads({});
    Manager::resetRunState();
}

void StartupTest::addPackSearchPaths() {
    for (const char* path : kSearchPaths) engine::FileSystem::instance().addSearchPath(path);
}

}  // namespace startup_test
