// The soak run: 1,000 levels played in one process by the automated player (levels 1 to 120 in
// turn), the resident memory sampled before the first level and after every 100th. The samples
// are the counters rss_mb_0, rss_mb_100, ... rss_mb_1000; the memory should stay flat after the
// first round of levels has warmed the caches. The harness's records (the log, the effects the
// recording sound device was asked to play, the host's calls) are emptied after each level so
// that the figures are the game's own; the scripted social agent's list of requests (about 0.6 KB
// a won level) has no way to be emptied and stays in them.
//
//   build/release/bench/autoplayer/soak_bench              (about half a minute)

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/base/log.h"
#include "engine/testing/headless_engine.h"
#include "engine/testing/test_platform.h"
#include "game/core/manager.h"
#include "tests/autoplayer/auto_player.h"
#include "tests/autoplayer/headless_game.h"

namespace {

constexpr int kSampleEvery = 100;

// Resident memory in MiB from /proc/self/statm (its second field counts pages); -1 when the
// file cannot be read.
double residentMegabytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return -1;
    unsigned long size = 0;
    unsigned long resident = 0;
    const int read = std::fscanf(statm, "%lu %lu", &size, &resident);
    std::fclose(statm);
    if (read != 2) return -1;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

void BM_SoakThousandLevels(benchmark::State& state) {
    for (auto _ : state) {
        engine::HeadlessEngine engine;
        engine::TestPlatform platform;
        engine::Log::setEcho(false);
        autoplayer::setUpGameOnPack(platform, ASSET_PACK_DIR);
        engine::HeadlessEngine::seedRandom(1);
        autoplayer::AutoPlayer player(engine);

        state.counters["rss_mb_0"] = residentMegabytes();
        int won = 0;
        int faults = 0;
        const auto levels = static_cast<int>(state.range(0));
        for (int played = 1; played <= levels; ++played) {
            Manager::setHeartNumber(5);
            // Enough diamonds that the shop's offer to players short of them (every third
            // start) stays shut: the player does not answer it.
            Manager::setDiamondNumber(10);
            Manager::goScene((played - 1) % 120 + 1);
            const autoplayer::LevelResult result = player.playRunningLevel();
            won += result.won ? 1 : 0;
            faults += result.fault.empty() ? 0 : 1;
            engine::Log::clear();
            // The test doubles for the sound device and the host record every effect played and
            // every call made.
            platform.audio().clear();
            platform.host().clearCalls();
            if (played % kSampleEvery == 0) {
                state.counters["rss_mb_" + std::to_string(played)] = residentMegabytes();
            }
        }
        state.counters["won"] = won;
        state.counters["faults"] = faults;
    }
}
BENCHMARK(BM_SoakThousandLevels)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
