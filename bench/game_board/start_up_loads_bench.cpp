// The start-up loads of the loading scene, from the real asset pack: its 29 pictures and 7
// armature files, started at once as the scene starts them, until every completion has run on
// the main thread. Wall time: the decoding runs on the loader's workers.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/main_queue.h"
#include "engine/resources/armature_data_manager.h"
#include "engine/resources/loader_thread.h"
#include "engine/resources/texture_cache.h"
#include "engine/testing/headless_engine.h"
#include "engine/testing/test_platform.h"
#include "game/core/asset_folders.h"
#include "game/core/loading_scene.h"

namespace {

void BM_TheStartUpLoads(benchmark::State& state) {
    engine::HeadlessEngine engine;
    engine::TestPlatform platform;
    platform.useFiles(ASSET_PACK_DIR, kAssetSearchPaths);
    int completed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::TextureCache::instance().removeAllTextures();
        engine::ArmatureDataManager::instance().removeAll();
        completed = 0;
        state.ResumeTiming();
        auto onTexture = [&completed](engine::Texture*) { ++completed; };
        for (const char* base : LoadingScene::materialNames) {
            engine::TextureCache::instance().addImageAsync(std::string(base) + "png", onTexture);
        }
        for (const char* file : LoadingScene::armatureFileNames) {
            engine::ArmatureDataManager::instance().addArmatureFileInfoAsync(
                file, [&completed](float) { ++completed; });
        }
        for (const char* file : LoadingScene::backgroundFileNames) {
            engine::TextureCache::instance().addImageAsync(file, onTexture);
        }
        engine::LoaderThread::instance().waitUntilIdle();
        engine::MainQueue::instance().drain();
    }
    if (completed != LoadingScene::kLoadCount) state.SkipWithError("a load did not complete");
    state.counters["loads"] = LoadingScene::kLoadCount;
}
BENCHMARK(BM_TheStartUpLoads)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
