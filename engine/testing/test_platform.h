#pragma once
// The platform services of a headless run pointed at test doubles, for tests of code that
// persists state, plays sound, reads the time of day or calls the host:
//
//   - a key-value store in a fresh temporary folder, which is also the writable directory;
//   - a wall clock that moves only by hand (ManualWallClock, UTC calendar);
//   - an audio engine on the recording backend (every sound name is its own file, unless a pack
//     is in use, when names resolve through the file system);
//   - the recording host and no purchase or video handlers;
//   - the scripted social agent.
//
// Creating one installs all of these; destroying it puts back the defaults and empties the
// resource caches. Pair it with a HeadlessEngine, created first and destroyed last (as
// EngineTest's fixture member is).

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>

#include "engine/services/audio_engine.h"
#include "engine/services/host_activity.h"
#include "engine/services/key_value_store.h"
#include "engine/services/recording_audio_backend.h"
#include "engine/services/scripted_social_agent.h"
#include "engine/services/wall_clock.h"
#include "engine/testing/temp_folder.h"

namespace engine {

class TestPlatform {
public:
    // 1 January 2027, 06:00:00.250 UTC: day 0 of year 127 since 1900.
    static constexpr std::int64_t kStartMilliseconds = 1798783200250;

    TestPlatform();
    ~TestPlatform();
    TestPlatform(const TestPlatform&) = delete;
    TestPlatform& operator=(const TestPlatform&) = delete;

    // Makes `root` the file system's root with the given search paths, and routes the font and
    // picture look-ups of labels and sound names through it.
    void useFiles(const std::string& root, std::initializer_list<const char*> searchPaths);
    void useFiles(const std::string& root, std::span<const char* const> searchPaths);
    // Closes the store and opens it again from its file: what a restart of the process keeps.
    void reopenStore();

    KeyValueStore& store() { return *store_; }
    RecordingAudioBackend& audio() { return *audioBackend_; }
    ManualWallClock& clock() { return clock_; }
    RecordingHost& host() { return host_; }
    ScriptedSocialAgent& social() { return social_; }
    const TempFolder& folder() const { return folder_; }

private:
    TempFolder folder_{"game-test"};
    ManualWallClock clock_{kStartMilliseconds};
    RecordingHost host_;
    ScriptedSocialAgent social_;
    std::unique_ptr<KeyValueStore> store_;
    RecordingAudioBackend* audioBackend_ = nullptr;
    std::unique_ptr<AudioEngine> audioEngine_;
    bool filesInUse_ = false;
    std::string previousWritableDirectory_;
};

}  // namespace engine
