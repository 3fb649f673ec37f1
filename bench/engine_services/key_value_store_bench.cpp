// The key-value store's cost on the paths the game hits every frame: a double that changes on
// each write (a countdown stored every frame) and a read; and the worst single writes of a long
// run, where the journal's periodic fold into the database (its checkpoint, with a sync) falls;
// and opening the store, as every start does.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/services/key_value_store.h"

namespace {

class StoreDirectory {
public:
    StoreDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kv-bench-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) path_ = made;
    }
    ~StoreDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void SetChangingDouble(benchmark::State& state) {
    StoreDirectory dir;
    auto store = engine::KeyValueStore::open(dir.path());
    double value = 0.0;
    for (auto _ : state) {
        value += 0.016;
        store->setDouble("__bench__seconds__key", value);
    }
}
BENCHMARK(SetChangingDouble)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Each iteration is one run of changing writes; the counters give the slowest single writes of
// the run in microseconds (the 99.9th percentile and the maximum), the frame drops a player would
// see. Paced: a write every 8 ms, twice the rate of a write a frame, over 2,000 writes (two folds
// of the journal). Back to back: 20,000 writes with no pause, where the journal's fold cannot
// keep up.
void worstWrites(benchmark::State& state, int writes, std::chrono::microseconds gap) {
    std::vector<double> micros(static_cast<std::size_t>(writes));
    double p999 = 0, worst = 0;
    for (auto _ : state) {
        StoreDirectory dir;
        auto store = engine::KeyValueStore::open(dir.path());
        double value = 0.0;
        for (double& spent : micros) {
            value += 0.016;
            auto start = std::chrono::steady_clock::now();
            store->setDouble("__bench__seconds__key", value);
            auto end = std::chrono::steady_clock::now();
            spent = std::chrono::duration<double, std::micro>(end - start).count();
            if (gap.count() > 0) std::this_thread::sleep_until(start + gap);
        }
        std::sort(micros.begin(), micros.end());
        p999 = std::max(p999, micros[micros.size() * 999 / 1000]);
        worst = std::max(worst, micros.back());
    }
    state.counters["p99.9_us"] = p999;
    state.counters["max_us"] = worst;
}

void WorstWritesPaced(benchmark::State& state) {
    worstWrites(state, 2000, std::chrono::milliseconds(8));
}
void WorstWritesBackToBack(benchmark::State& state) {
    worstWrites(state, 20000, std::chrono::microseconds(0));
}
BENCHMARK(WorstWritesPaced)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WorstWritesBackToBack)->Iterations(3)->Unit(benchmark::kMillisecond);

void SetUnchangedInt(benchmark::State& state) {
    StoreDirectory dir;
    auto store = engine::KeyValueStore::open(dir.path());
    store->setInt("__bench__int__key", 5);
    for (auto _ : state) store->setInt("__bench__int__key", 5);
}
BENCHMARK(SetUnchangedInt)->Unit(benchmark::kNanosecond);

void ReadValue(benchmark::State& state) {
    StoreDirectory dir;
    auto store = engine::KeyValueStore::open(dir.path());
    for (int i = 0; i < 300; ++i) store->setInt("__level" + std::to_string(i) + "__max__score", i);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->getInt("__level120__max__score", 0));
    }
}
BENCHMARK(ReadValue)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kNanosecond);

// Opening a store whose file is there already, as every start but the first does, and closing
// it. The peer, in the same run: SQLite alone opening the same file in WAL mode and reading its
// first page, the floor of any store kept in it.
void OpenStore(benchmark::State& state) {
    StoreDirectory dir;
    engine::KeyValueStore::open(dir.path())->setInt("__bench__int__key", 5);
    for (auto _ : state) {
        auto store = engine::KeyValueStore::open(dir.path());
        benchmark::DoNotOptimize(store.get());
    }
}
BENCHMARK(OpenStore)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void PeerOpenSqlite(benchmark::State& state) {
    StoreDirectory dir;
    const std::string path = engine::KeyValueStore::open(dir.path())->path();
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(db, "PRAGMA journal_mode=WAL; SELECT count(*) FROM sqlite_master", nullptr,
                     nullptr, nullptr);
        sqlite3_close(db);
    }
}
BENCHMARK(PeerOpenSqlite)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
