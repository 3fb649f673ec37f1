#pragma once
// A headless engine with the platform the game starts on pointed at test doubles: a key-value
// store in a fresh temporary folder, a wall clock that moves only by hand, an audio engine with
// the recording backend, the recording host and the asset pack as the file system's root (with
// no search paths: the application's launch adds them). The game's run state starts as at a
// process start.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/services/audio_engine.h"
#include "engine/services/host_activity.h"
#include "engine/services/key_value_store.h"
#include "engine/services/recording_audio_backend.h"
#include "engine/services/wall_clock.h"
#include "engine/testing/engine_test.h"

namespace startup_test {

// A folder under the system's temporary directory, removed with its content at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }
    // Writes a file under the folder and returns its full path.
    std::string write(const std::string& name, const std::string& content) const;

private:
    std::string path_;
};

class StartupTest : public engine::EngineTest {
protected:
    // 1 January 2027, 06:00:00.250 UTC: day 0 of year 127 since 1900.
    static constexpr std::int64_t kStartMilliseconds = 1798783200250;
    static constexpr const char* kSearchPaths[] = {"particle", "fonts", "tilemap", "plist", "res",
                                                   "animate",  "csb",   "texture", "music"};

    void SetUp() override;
    void TearDown() override;

    // Adds the nine pack folders as search paths, as the launch does.
    static void addPackSearchPaths();
    // The layer of the running scene (its only child) as a T, or nullptr.
    template <class T>
    T* runningLayer() const {
        engine::Scene* scene = engine.runningScene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<T*>(scene->getChildren()[0]);
    }

    engine::KeyValueStore& store() { return *store_; }
    engine::RecordingAudioBackend& audioBackend() { return *backend_; }

    TempFolder folder;
    engine::ManualWallClock clock{kStartMilliseconds};
    engine::RecordingHost host;

private:
    std::unique_ptr<engine::KeyValueStore> store_;
    engine::RecordingAudioBackend* backend_ = nullptr;
    std::unique_ptr<engine::AudioEngine> audio_;
};

}  // namespace startup_test
