/*
 * Prepares each startup test by serving the asset pack and resetting the game state, then resets
 * the scene runner and that state afterwards; pack search paths are added on request.
 */
#include "startup_fixture.h"

#include "engine/resources/file_system.h"
#include "engine/scene/scene_runner.h"
#include "tests/game_support/game_state_reset.h"

namespace startup_test {

void StartupTest::SetUp() {
    ASSERT_FALSE(folder.path().empty());
    platform.useFiles(ASSET_PACK_DIR, {});
    game_testing::resetGameState();
}

void StartupTest::TearDown() {
    engine::SceneRunner::instance().reset();
    game_testing::resetGameState();
}

void StartupTest::addPackSearchPaths() {
    for (const char* path : kSearchPaths) engine::FileSystem::instance().addSearchPath(path);
}

}  // namespace startup_test
