// Durable preference writes and mirror reads against a store holding 10k keys.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/Prefs.h"

namespace {

constexpr int keyCount = 10000;

struct StoreFile {
    StoreFile() {
        folder = std::filesystem::temp_directory_path() / ("bench-prefs-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        engine::Prefs::OpenFile(folder / "prefs.sqlite");
        for (int i = 0; i < keyCount; ++i) {
            keys.push_back("key" + std::to_string(i));
            engine::Prefs::SetInt(keys.back(), i);
        }
    }
    ~StoreFile() {
        engine::Prefs::UseInMemoryStore();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::vector<std::string> keys;
};

// Filled once: benchmark calls each function several times while it sizes the run.
StoreFile& Store() {
    static StoreFile store;
    return store;
}

void DurableWrites(benchmark::State& state) {
    StoreFile& store = Store();
    int i = 0;
    for (auto _ : state) {
        engine::Prefs::SetInt(store.keys[i % keyCount], i);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
// Wall time: the cost is in the file system, not on this thread.
BENCHMARK(DurableWrites)->UseRealTime();

void MirrorReads(benchmark::State& state) {
    StoreFile& store = Store();
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Prefs::GetInt(store.keys[i % keyCount]));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MirrorReads);

}  // namespace
