// What the game-state service costs on the paths that run every frame or every screen: the
// timer update that the level map calls each frame (one store write of the time at least), and
// the star total that walks every passed level.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/services/key_value_store.h"
#include "engine/services/wall_clock.h"
#include "game/core/manager.h"

namespace {

class StoreInTempFolder {
public:
    StoreInTempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "game-core-bench-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) path_ = made;
        store_ = engine::KeyValueStore::open(path_);
        engine::KeyValueStore::setCurrent(store_.get());
    }
    ~StoreInTempFolder() {
        engine::KeyValueStore::setCurrent(nullptr);
        store_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

private:
    std::string path_;
    std::unique_ptr<engine::KeyValueStore> store_;
};

// One frame of the level map: 1/60 s later, the waits and the time are brought up to date.
void BM_CalculateTimeEachFrame(benchmark::State& state) {
    StoreInTempFolder store;
    engine::ManualWallClock clock(1798783200000);
    engine::WallClock::setSource(&clock);
    Manager::setHeartNumber(state.range(0));
    Manager::setLastDialNeedTime(900);
    Manager::calculateTime();
    for (auto _ : state) {
        clock.advanceMilliseconds(16);
        Manager::calculateTime();
    }
    engine::WallClock::setSource(nullptr);
}
BENCHMARK(BM_CalculateTimeEachFrame)->Arg(5)->Arg(2);

void BM_TotalStarNumber(benchmark::State& state) {
    StoreInTempFolder store;
    const int levels = static_cast<int>(state.range(0));
    for (int level = 1; level <= levels; ++level) Manager::setLevelMaxRecord(level, {1000, 3});
    Manager::setPassMaxLevel(levels);
    for (auto _ : state) benchmark::DoNotOptimize(Manager::getTotalStarNumber());
}
BENCHMARK(BM_TotalStarNumber)->Arg(120);

}  // namespace
