// Cost of one durable set and of one read, on a store in a temporary file.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/storage/settings_store.h"
#include "support/metric_reporter.h"

namespace {

constexpr int kKeys = 64;

// mkdtemp overwrites the six X characters in place, which is why it gets the string's own writable
// buffer. The directory is new for each call, so no store from an earlier run is opened.
std::filesystem::path FreshStoreFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lifetrail-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return std::filesystem::path(pattern) / "settings.db";
}

std::string Key(int i) { return "setting-" + std::to_string(i); }

void Set(benchmark::State& state) {
    const std::filesystem::path file = FreshStoreFile();
    {
        // The inner scope ends the store's lifetime before its directory is deleted below.
        auto store = lt::SettingsStore::Open(file);
        int i = 0;
        for (auto _ : state) {
            // kKeys is even, so a key keeps its value type on every pass: i = 65 writes setting-1,
            // a string, just as i = 1 did.
            bool stored = (i % 2 == 0) ? store->SetInt(Key(i % kKeys), i) : store->SetString(Key(i % kKeys), "value-" + std::to_string(i));
            benchmark::DoNotOptimize(stored);
            ++i;
        }
    }
    state.counters["storage.set_us"] = lt::bench::PerItem(1);
    std::filesystem::remove_all(file.parent_path());
}

void Get(benchmark::State& state) {
    const std::filesystem::path file = FreshStoreFile();
    {
        auto store = lt::SettingsStore::Open(file);
        // Fills each key before timing, even ones with integers and odd ones with strings, the
        // same split by which the timed loop picks its getter.
        for (int i = 0; i < kKeys; ++i) (i % 2 == 0) ? store->SetInt(Key(i), i) : store->SetString(Key(i), "value-" + std::to_string(i));
        int i = 0;
        for (auto _ : state) {
            if (i % 2 == 0) benchmark::DoNotOptimize(store->GetInt(Key(i % kKeys)));
            else benchmark::DoNotOptimize(store->GetString(Key(i % kKeys)));
            ++i;
        }
    }
    state.counters["storage.get_us"] = lt::bench::PerItem(1);
    std::filesystem::remove_all(file.parent_path());
}

BENCHMARK(Set);
BENCHMARK(Get);

}  // namespace
