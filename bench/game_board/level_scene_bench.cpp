// Costs of the level scene: setting a level up from the real asset pack (every level of the
// catalogue in turn; the figure is per level), and the turn cycle's two board-wide steps on a
// full 9 x 9 board: the move test and one gravity and refill pass.

#include <benchmark/benchmark.h>

#include "engine/resources/armature_data_manager.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/scene.h"
#include "engine/testing/headless_engine.h"
#include "engine/testing/test_platform.h"
#include "game/board/board_grid.h"
#include "game/board/level_game.h"
#include "game/core/asset_folders.h"
#include "game/core/loading_scene.h"
#include "game/core/manager.h"
#include "game/core/upper_layers.h"
#include "game/levels/lt_reservoir.h"

namespace {

// The engine with the pack registered as the loading scene leaves it.
struct PackedEngine {
    PackedEngine() {
        platform.useFiles(ASSET_PACK_DIR, kAssetSearchPaths);
        for (const char* base : LoadingScene::materialNames) {
            engine::SpriteFrameCache::instance().addSpriteFramesWithFile(std::string(base) +
                                                                         "plist");
        }
        for (const char* file : LoadingScene::armatureFileNames) {
            engine::ArmatureDataManager::instance().addArmatureFileInfo(file);
        }
        UpperLayers layers;
        layers.levelDetail = [](int level) {
            return LTReservoir::getInstance()->getLevelDetail(level);
        };
        setUpperLayers(std::move(layers));
        engine::HeadlessEngine::seedRandom(1);
    }
    ~PackedEngine() { setUpperLayers({}); }

    engine::HeadlessEngine engine;
    engine::TestPlatform platform;
};

void BM_LevelSetUp(benchmark::State& state) {
    PackedEngine packed;
    int level = 0;
    for (auto _ : state) {
        level = level % 120 + 1;
        engine::Scene* scene = LevelGame::createScene(level);
        benchmark::DoNotOptimize(scene);
        state.PauseTiming();
        packed.engine.runScene(scene);
        packed.engine.stepFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LevelSetUp)->Unit(benchmark::kMillisecond);

// A level scene whose board is then replaced by a full 9 x 9 board of random colours.
LevelGame* openFullBoard(PackedEngine& packed) {
    engine::Scene* scene = LevelGame::createScene(5);
    packed.engine.runScene(scene);
    packed.engine.stepFrames(1);
    auto* game = dynamic_cast<LevelGame*>(scene->getChildren().front());
    for (int row = 0; row < mMaxRow; ++row) {
        for (int col = 0; col < mMaxCol; ++col) {
            if (Monster* monster = getBlock({row, col})) monster->removeFromParent();
        }
    }
    createBoardGrid({9, 9}, 2, 0);
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            game->createBlock({row, col})->setPosition(getDefaultPos(RowCol{row, col}));
        }
    }
    return game;
}

void BM_CheckCanRemove(benchmark::State& state) {
    PackedEngine packed;
    LevelGame* game = openFullBoard(packed);
    state.counters["cells"] = mMaxRow * mMaxCol;
    for (auto _ : state) benchmark::DoNotOptimize(game->checkCanRemove(false));
}
BENCHMARK(BM_CheckCanRemove);

// One pass over a board whose top row has just been emptied: every column drops one cell's
// worth and the top row refills.
void BM_CompletionPass(benchmark::State& state) {
    PackedEngine packed;
    LevelGame* game = openFullBoard(packed);
    for (auto _ : state) {
        state.PauseTiming();
        for (int col = 0; col < mMaxCol; ++col) {
            Monster* monster = getBlock({mMaxRow - 1, col});
            if (!IsNoEmpty(monster)) continue;
            setBlock({mMaxRow - 1, col}, nullptr);
            monster->removeFromParent();
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(game->completion());
        state.PauseTiming();
        while (!game->completionImmediately({})) {
        }
        packed.engine.stepFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CompletionPass)->Unit(benchmark::kMicrosecond);

}  // namespace
