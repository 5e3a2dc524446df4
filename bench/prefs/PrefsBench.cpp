// Durable preference writes and mirror reads against a store holding 10k keys shaped like
// the game's, read in random order; a plain unordered_map of the same keys is the baseline
// for reads (the ratio prints at the end).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/support/RatioReporter.h"
#include "engine/data/Prefs.h"

namespace {

constexpr int keyCount = 10000;

struct StoreFile {
    StoreFile() {
        folder = std::filesystem::temp_directory_path() / ("bench-prefs-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        engine::Prefs::OpenFile(folder / "prefs.sqlite");
        const char* shapes[] = {"FEATURE_UNLOCKED_", "item_quantity_coin", "LEVEL_STARS_", "skin_owned_"};
        for (int i = 0; i < keyCount; ++i) {
            keys.push_back(shapes[i % 4] + std::to_string(i / 4));
            engine::Prefs::SetInt(keys.back(), i);
            plain[keys.back()] = i;
        }
        std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
    }
    ~StoreFile() {
        engine::Prefs::UseInMemoryStore();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::vector<std::string> keys;  // in random order
    std::unordered_map<std::string, int> plain;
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

void PlainMapReads(benchmark::State& state) {
    StoreFile& store = Store();
    int i = 0;
    for (auto _ : state) {
        auto found = store.plain.find(store.keys[i % keyCount]);
        benchmark::DoNotOptimize(found == store.plain.end() ? 0 : found->second);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PlainMapReads);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"Reads", "MirrorReads", "PlainMapReads", "unordered_map", 1.0}});
}
