#pragma once
// The platform services the game runs on, set up for one desktop run and taken down again when
// the run ends: the asset pack as the file system's root, the writable folder with the
// key-value store in it, the settings from the pack, the audio engine (on the sound device when
// a window is shown, silent and recording otherwise), the stand-in host with the game's native
// callbacks, the social agent (desktop/game_social_agent.h), and the resource hooks through
// which the core finds files and pictures.

#include <memory>
#include <string>

#include "desktop/desktop_host.h"
#include "desktop/game_options.h"
#include "engine/services/audio_engine.h"
#include "engine/services/key_value_store.h"
#include "engine/services/social_agent.h"

namespace desktop {

// Why a folder is not an asset pack the game can start from (it is missing, or lacks the pack's
// settings file), or "" when it is one. Checked before the start, so that a wrong --assets is one
// clear error rather than a missing asset for every file.
std::string assetPackProblem(const std::string& folder);

class GameServices {
public:
    // The pack's settings file, under its root.
    static constexpr const char* kSettingsFile = "res/settings.json";

    GameServices(const GameOptions& options, bool useSoundDevice);
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    DesktopHost& host() { return host_; }
    engine::KeyValueStore& store() { return *store_; }
    engine::AudioEngine& audio() { return *audio_; }

private:
    DesktopHost host_;
    std::unique_ptr<engine::KeyValueStore> store_;
    std::unique_ptr<engine::AudioEngine> audio_;
    std::unique_ptr<engine::SocialAgent> social_;
};

}  // namespace desktop
