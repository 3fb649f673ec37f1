#include "startup_fixture.h"

#include <cstdlib>
#include <fstream>

#include "engine/base/path_resolver.h"
#include "engine/resources/armature_data_manager.h"
#include "engine/resources/file_system.h"
#include "engine/resources/loader_thread.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"
#include "engine/services/host_bridge.h"
#include "game/core/loading_scene.h"
#include "game/core/manager.h"

namespace startup_test {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "startup-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) path_ = made;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::write(const std::string& name, const std::string& content) const {
    std::filesystem::path file = std::filesystem::path(path_) / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file.string();
}

void StartupTest::SetUp() {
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
    engine::FileSystem& files = engine::FileSystem::instance();
    files.setRoot(std::string(ASSET_PACK_DIR) + "/");
    files.setSearchPaths({});
    engine::setPathResolver(
        [](const std::string& name) { return engine::FileSystem::instance().fullPathFor(name); });
    engine::setTextureLoader(
        [](const std::string& name) { return engine::TextureCache::instance().addImage(name); });
    LoadingScene::setAsyncLoads({});
    Manager::resetRunState();
}

void StartupTest::TearDown() {
    engine::SceneRunner::instance().reset();
    // Loads still in flight must not complete into the next test.
    engine::TextureCache::instance().waitForPendingLoads();
    engine::LoaderThread::instance().waitUntilIdle();
    engine::SceneRunner::instance().reset();
    LoadingScene::setAsyncLoads({});
    engine::SpriteFrameCache::instance().removeAllSpriteFrames();
    engine::TextureCache::instance().removeAllTextures();
    engine::ArmatureDataManager::instance().removeAll();
    Manager::resetRunState();
    engine::HostBridge::setInstance(nullptr);
    engine::AudioEngine::setCurrent(nullptr);
    engine::WallClock::setSource(nullptr);
    engine::KeyValueStore::setCurrent(nullptr);
    engine::FileSystem::instance().setSearchPaths({});
    engine::FileSystem::instance().setRoot("");
}

void StartupTest::addPackSearchPaths() {
    for (const char* path : kSearchPaths) engine::FileSystem::instance().addSearchPath(path);
}

}  // namespace startup_test
