#pragma once
// A headless engine with the game-state service's platform pointed at test doubles (the
// harness's TestPlatform) and the asset pack behind the file system. The run state starts as at
// a process start.

#include "engine/testing/engine_test.h"
#include "engine/testing/test_platform.h"

namespace game_core_test {

class ManagerTest : public engine::EngineTest {
protected:
    static constexpr std::int64_t kStartMilliseconds = engine::TestPlatform::kStartMilliseconds;

    void SetUp() override;
    void TearDown() override;

    // Closes the store and opens it again from its file, and forgets the run state: what a
    // restart of the process keeps and loses.
    void restartProcess();

    // Runs an empty scene, the one toasts and overlays are added to.
    engine::Scene* runEmptyScene();

    engine::KeyValueStore& store() { return platform.store(); }
    engine::RecordingAudioBackend& audioBackend() { return platform.audio(); }

    engine::TestPlatform platform;
    engine::ManualWallClock& clock = platform.clock();
    engine::RecordingHost& host = platform.host();
};

}  // namespace game_core_test
