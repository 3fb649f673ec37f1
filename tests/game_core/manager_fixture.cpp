/*
 * Gives each test a known starting state: SetUp points the file system at the asset pack and then
 * resets the game state, and TearDown resets it again. restartProcess reopens the store and clears
 * only the run state.
 */
#include "manager_fixture.h"

#include "engine/scene/scene.h"
#include "game/core/asset_folders.h"
#include "game/core/manager.h"
#include "tests/game_support/game_state_reset.h"

namespace game_core_test {

void ManagerTest::SetUp() {
    ASSERT_FALSE(platform.folder().path().empty());
    platform.useFiles(ASSET_PACK_DIR, kAssetSearchPaths);
    game_testing::resetGameState();
}

void ManagerTest::TearDown() {
    game_testing::resetGameState();
}

void ManagerTest::restartProcess() {
    platform.reopenStore();
    Manager::resetRunState();
}

engine::Scene* ManagerTest::runEmptyScene() {
    return engine.runScene(engine::Scene::create());
}

}  // namespace game_core_test
