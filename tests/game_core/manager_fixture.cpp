#include "manager_fixture.h"

#include <cstdlib>
#include <vector>

#include "engine/base/path_resolver.h"
#include "engine/resources/file_system.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"
#include "engine/services/host_bridge.h"
#include "game/core/manager.h"

namespace game_core_test {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "game-core-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) path_ = made;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

namespace {

void usePack() {
    engine::FileSystem& files = engine::FileSystem::instance();
    files.setRoot(std::string(ASSET_PACK_DIR) + "/");
    files.setSearchPaths({});
    for (const char* folder :
         {"particle", "fonts", "tilemap", "plist", "res", "animate", "csb", "texture", "music"}) {
        files.addSearchPath(folder);
    }
    engine::setPathResolver(
        [](const std::string& name) { return engine::FileSystem::instance().fullPathFor(name); });
}

}  // namespace

void ManagerTest::SetUp() {
    ASSERT_FALSE(folder.path().empty());
    store_ = engine::KeyValueStore::open(folder.path());
    engine::KeyValueStore::setCurrent(store_.get());
    engine::WallClock::setSource(&clock);

    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    backend_ = backend.get();
    // Every sound name is its own file: the tests watch what is asked of the backend.
    audio_ = std::make_unique<engine::AudioEngine>(std::move(backend),
                                                   [](const std::string& name) { return name; });
    engine::AudioEngine::setCurrent(audio_.get());

    engine::HostBridge::setInstance(&host);
    engine::HostBridge::setPurchaseHandler(nullptr);
    engine::HostBridge::setVideoWatchedHandler(nullptr);
    usePack();
    Manager::resetRunState();
}

void ManagerTest::TearDown() {
    engine::SceneRunner::instance().reset();
    engine::SpriteFrameCache::instance().removeAllSpriteFrames();
    engine::TextureCache::instance().removeAllTextures();
    Manager::resetRunState();
    engine::HostBridge::setPurchaseHandler(nullptr);
    engine::HostBridge::setVideoWatchedHandler(nullptr);
    engine::HostBridge::setInstance(nullptr);
    engine::AudioEngine::setCurrent(nullptr);
    engine::WallClock::setSource(nullptr);
    engine::KeyValueStore::setCurrent(nullptr);
    engine::FileSystem::instance().setSearchPaths({});
    engine::FileSystem::instance().setRoot("");
}

void ManagerTest::restartProcess() {
    engine::KeyValueStore::setCurrent(nullptr);
    store_.reset();
    store_ = engine::KeyValueStore::open(folder.path());
    engine::KeyValueStore::setCurrent(store_.get());
    Manager::resetRunState();
}

engine::Scene* ManagerTest::runEmptyScene() {
    return engine.runScene(engine::Scene::create());
}

}  // namespace game_core_test
