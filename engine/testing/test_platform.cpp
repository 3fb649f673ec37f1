/*
 * Registers members of this object as the engine's current services and takes them out again in
 * the destructor. The constructor replaces the writable directory, opens the store in the
 * temporary folder, then installs the clock, audio, host and social agent. useFiles later switches
 * name look-ups to the file system. The destructor empties the scene and caches before it detaches
 * the services.
 */
#include "engine/testing/test_platform.h"

#include "engine/base/path_resolver.h"
#include "engine/resources/armature_data_manager.h"
#include "engine/resources/file_system.h"
#include "engine/resources/resource_hooks.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/scene_runner.h"
#include "engine/services/host_bridge.h"
#include "engine/services/social_agent.h"

namespace engine {

TestPlatform::TestPlatform() {
    // Read before the next line overwrites it; the destructor puts it back unless it was empty.
    previousWritableDirectory_ = FileSystem::instance().writableDirectory();
    FileSystem::instance().setWritableDirectory(folder_.path());
    store_ = KeyValueStore::open(folder_.path());
    KeyValueStore::setCurrent(store_.get());
    WallClock::setSource(&clock_);

    auto backend = std::make_unique<RecordingAudioBackend>();
    // The plain pointer is taken before the move below hands ownership to the audio engine;
    // audio() returns it.
    audioBackend_ = backend.get();
    // The callback reads filesInUse_ at each call, so a useFiles after construction still takes
    // effect.
    audioEngine_ =
        std::make_unique<AudioEngine>(std::move(backend), [this](const std::string& name) {
            return filesInUse_ ? FileSystem::instance().fullPathFor(name) : name;
        });
    AudioEngine::setCurrent(audioEngine_.get());

    HostBridge::setInstance(&host_);
    HostBridge::setPurchaseHandler(nullptr);
    HostBridge::setVideoWatchedHandler(nullptr);
    SocialAgent::setCurrent(&social_);
}

TestPlatform::~TestPlatform() {
    // The scene goes first: its nodes may still stop sounds or write the store as they leave.
    SceneRunner::instance().reset();
    // Loads still in flight must not complete into the next test.
    waitForResourceLoads();
    SceneRunner::instance().reset();
    SpriteFrameCache::instance().removeAllSpriteFrames();
    TextureCache::instance().removeAllTextures();
    ArmatureDataManager::instance().removeAll();

    // The members are destroyed only after this body, so no service pointer is left on them.
    // store_ then goes before folder_, which was declared first.
    SocialAgent::setCurrent(nullptr);
    HostBridge::setPurchaseHandler(nullptr);
    HostBridge::setVideoWatchedHandler(nullptr);
    HostBridge::setInstance(nullptr);
    AudioEngine::setCurrent(nullptr);
    WallClock::setSource(nullptr);
    KeyValueStore::setCurrent(nullptr);
    FileSystem& files = FileSystem::instance();
    files.setSearchPaths({});
    files.setRoot("");
    if (!previousWritableDirectory_.empty()) files.setWritableDirectory(previousWritableDirectory_);
    setPathResolver(nullptr);
    setTextureLoader(nullptr);
}

void TestPlatform::useFiles(const std::string& root,
                            std::initializer_list<const char*> searchPaths) {
    useFiles(root, std::span<const char* const>(searchPaths.begin(), searchPaths.size()));
}

void TestPlatform::useFiles(const std::string& root, std::span<const char* const> searchPaths) {
    FileSystem& files = FileSystem::instance();
    // The root gets a closing slash if it lacks one: "data" becomes "data/", while "" stays empty.
    files.setRoot(root.empty() || root.back() == '/' ? root : root + "/");
    files.setSearchPaths({});
    for (const char* path : searchPaths) files.addSearchPath(path);
    setPathResolver(
        [](const std::string& name) { return FileSystem::instance().fullPathFor(name); });
    setTextureLoader(
        [](const std::string& name) { return TextureCache::instance().addImage(name); });
    filesInUse_ = true;
}

void TestPlatform::reopenStore() {
    KeyValueStore::setCurrent(nullptr);
    // The old store is destroyed before the same folder is opened again, so two are never open
    // together.
    store_.reset();
    store_ = KeyValueStore::open(folder_.path());
    KeyValueStore::setCurrent(store_.get());
}

}  // namespace engine
