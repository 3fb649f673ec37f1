#pragma once
// A headless engine with the platform the game starts on pointed at test doubles (the harness's
// TestPlatform) and the asset pack as the file system's root, with no search paths: the
// application's launch adds them. The game's run state starts as at a
// process start.

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/testing/engine_test.h"
#include "engine/testing/test_platform.h"
#include "game/core/asset_folders.h"

namespace startup_test {

class StartupTest : public engine::EngineTest {
protected:
    // 1 January 2027, 06:00:00.250 UTC: day 0 of year 127 since 1900.
    static constexpr std::int64_t kStartMilliseconds = engine::TestPlatform::kStartMilliseconds;
    static constexpr const auto& kSearchPaths = kAssetSearchPaths;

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

    engine::KeyValueStore& store() { return platform.store(); }
    engine::RecordingAudioBackend& audioBackend() { return platform.audio(); }

    engine::TestPlatform platform;
    const engine::TempFolder& folder = platform.folder();
    engine::ManualWallClock& clock = platform.clock();
    engine::RecordingHost& host = platform.host();
};

}  // namespace startup_test
