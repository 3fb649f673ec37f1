/*
 * Checks that a folder holds the asset pack, and sets up and takes down the engine services of one
 * run. The file system's folders are set first, because the store, the settings file and the audio
 * engine's name lookup depend on them. The store, audio engine, host and social agent are members
 * that the engine reaches through its current pointers, so this object must outlive their use.
 */
#include "desktop/game_services.h"

#include <filesystem>
#include <system_error>

#include "desktop/game_social_agent.h"
#include "engine/base/log.h"
#include "engine/resources/file_system.h"
#include "engine/resources/resource_hooks.h"
#include "engine/services/device_audio_backend.h"
#include "engine/services/host_bridge.h"
#include "engine/services/http_client.h"
#include "engine/services/settings.h"
#include "game/core/native_callbacks.h"

namespace desktop {

// An empty result means the pack was found. The error_code overloads do not throw, so a path that
// cannot be examined counts as absent.
std::string assetPackProblem(const std::string& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return "the asset folder " + folder + " does not exist";
    }
    const std::filesystem::path settings =
        std::filesystem::path(folder) / GameServices::kSettingsFile;
    if (!std::filesystem::is_regular_file(settings, error)) {
        return folder + " is not the game's asset pack: it has no " + GameServices::kSettingsFile;
    }
    return "";
}

GameServices::GameServices(const GameOptions& options, bool useSoundDevice) {
    engine::FileSystem& files = engine::FileSystem::instance();
    std::string root = options.assetDirectory;
    // File names are appended to the root as plain text, so "pack" must become "pack/". An empty
    // root stays empty, since a lone slash would point at the top of the file system.
    if (!root.empty() && root.back() != '/') root += '/';
    files.setRoot(root);
    files.setWritableDirectory(options.dataDirectory);
    engine::log("desktop: assets from %s, state in %s", root.c_str(),
                files.writableDirectory().c_str());
    engine::installResourceHooks();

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

    // The agent is built from the current settings, so this has to come after they are loaded
    // above.
    social_ = createGameSocialAgent(engine::Settings::current(), engine::HttpClient::shared());
    engine::SocialAgent::setCurrent(social_.get());
}

GameServices::~GameServices() {
    // Loads still in flight would complete into a torn-down game.
    engine::waitForResourceLoads();
    // The pointers are cleared in the reverse of the order they were set. Members are destroyed
    // only after this body ends, so none of these pointers is left referring to a destroyed
    // service.
    engine::SocialAgent::setCurrent(nullptr);
    engine::HostBridge::setPurchaseHandler(nullptr);
    engine::HostBridge::setVideoWatchedHandler(nullptr);
    engine::HostBridge::setInstance(nullptr);
    engine::AudioEngine::setCurrent(nullptr);
    engine::KeyValueStore::setCurrent(nullptr);
}

}  // namespace desktop
