#pragma once
// A headless engine with the game-state service's platform pointed at test doubles: a key-value
// store in a fresh temporary folder, a wall clock that moves only by hand, an audio engine with
// the recording backend, the recording host, and the asset pack behind the file system. The run
// state starts as at a process start.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/services/audio_engine.h"
#include "engine/services/host_activity.h"
#include "engine/services/key_value_store.h"
#include "engine/services/recording_audio_backend.h"
#include "engine/services/wall_clock.h"
#include "engine/testing/engine_test.h"

namespace game_core_test {

// A folder under the system's temporary directory, removed with its content at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

class ManagerTest : public engine::EngineTest {
protected:
    // 1 January 2027, 06:00:00.250 UTC.
    static constexpr std::int64_t kStartMilliseconds = 1798783200250;

    void SetUp() override;
    void TearDown() override;

    // Closes the store and opens it again from its file, and forgets the run state: what a
    // restart of the process keeps and loses.
    void restartProcess();

    // Runs an empty scene, the one toasts and overlays are added to.
    engine::Scene* runEmptyScene();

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

}  // namespace game_core_test
