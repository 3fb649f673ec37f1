// The key-value store's cost on the paths the game hits every frame: a double that changes on
// each write (a countdown stored every frame) and a read.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

}  // namespace
