#include "desktop/game_services.h"

#include "engine/base/log.h"
#include "engine/base/path_resolver.h"
#include "engine/resources/file_system.h"
#include "engine/resources/loader_thread.h"
#include "engine/resources/texture_cache.h"
#include "engine/services/device_audio_backend.h"
#include "engine/services/host_bridge.h"
#include "engine/services/settings.h"
#include "game/core/native_callbacks.h"

namespace desktop {
namespace {

void installResourceLookups() {
    engine::setPathResolver(
        [](const std::string& name) { return engine::FileSystem::instance().fullPathFor(name); });
    engine::setTextureLoader(
        [](const std::string& name) { return engine::TextureCache::instance().addImage(name); });
}

}  // namespace

GameServices::GameServices(const GameOptions& options, bool useSoundDevice) {
    engine::FileSystem& files = engine::FileSystem::instance();
    std::string root = options.assetDirectory;
    if (!root.empty() && root.back() != '/') root += '/';
    files.setRoot(root);
    files.setWritableDirectory(options.dataDirectory);
    engine::log("desktop: assets from %s, state in %s", root.c_str(),
                files.writableDirectory().c_str());
    installResourceLookups();

    store_ = engine::KeyValueStore::open(files.writableDirectory());
    engine::KeyValueStore::setCurrent(store_.get());
    engine::Settings::setCurrent(engine::Settings::fromFile(root + kSettingsFile));

    audio_ = std::make_unique<engine::AudioEngine>(
        engine::createAudioBackend(useSoundDevice),
        [](const std::string& name) { return engine::FileSystem::instance().fullPathFor(name); });
    engine::AudioEngine::setCurrent(audio_.get());

    host_.setNetworking(!options.offline);
    host_.setAnswerRequests(options.answerRequests);
    engine::HostBridge::setInstance(&host_);
    registerNativeCallbacks();
}

GameServices::~GameServices() {
    // Loads still in flight would complete into a torn-down game.
    engine::TextureCache::instance().waitForPendingLoads();
    engine::LoaderThread::instance().waitUntilIdle();
    engine::HostBridge::setPurchaseHandler(nullptr);
    engine::HostBridge::setVideoWatchedHandler(nullptr);
    engine::HostBridge::setInstance(nullptr);
    engine::AudioEngine::setCurrent(nullptr);
    engine::KeyValueStore::setCurrent(nullptr);
}

}  // namespace desktop
