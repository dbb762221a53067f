// User settings store: gets and sets per second with 500 keys.
// Reads must not touch the disk (disk_reads stays 0); writes are written through at most once per
// frame (file_writes_per_frame stays at or below 1).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"

namespace {

constexpr int kKeys = 500;

// A store of 500 keys shaped like the game's enciphered entries, in a temporary folder.
class BenchStore {
public:
    BenchStore() {
        char pattern[] = "/tmp/corvatta-bench-XXXXXX";
        dir_ = mkdtemp(pattern) ? pattern : "/tmp";
        engine::FileUtils::getInstance().setWritablePath(dir_);
        store().reload();
        for (int i = 0; i < kKeys; ++i) {
            keys_.push_back("KALPMBNC" + std::to_string(100000 + i) + "KAKAKAKAKAKAKAKA");
            store().setIntegerForKey(keys_.back(), i);
        }
        store().flush();
    }
    ~BenchStore() {
        store().clearAll();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    static engine::UserDefault& store() { return engine::UserDefault::getInstance(); }
    const std::string& key(size_t i) const { return keys_[i % kKeys]; }

private:
    std::string dir_;
    std::vector<std::string> keys_;
};

void BM_SettingsGet(benchmark::State& state) {
    BenchStore bench;
    auto& store = BenchStore::store();
    const auto reads = store.fileReads();
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.getIntegerForKey(bench.key(i++)));
    state.SetItemsProcessed(state.iterations());
    state.counters["disk_reads"] = static_cast<double>(store.fileReads() - reads);
}
BENCHMARK(BM_SettingsGet);

// One iteration is one set; a frame ends after every `range(0)` sets (0: once, after the loop),
// writing the file through.
void BM_SettingsSet(benchmark::State& state) {
    BenchStore bench;
    auto& store = BenchStore::store();
    const auto writes = store.fileWrites();
    const int64_t setsPerFrame = state.range(0);
    int64_t frames = 0;
    size_t i = 0;
    int value = 0;
    for (auto _ : state) {
        store.setIntegerForKey(bench.key(i++), ++value);
        if (setsPerFrame > 0 && static_cast<int64_t>(i) % setsPerFrame == 0) {
            engine::runEndOfFrameHooks();
            ++frames;
        }
    }
    engine::runEndOfFrameHooks();
    ++frames;
    state.SetItemsProcessed(state.iterations());
    state.counters["file_writes_per_frame"] =
        static_cast<double>(store.fileWrites() - writes) / static_cast<double>(frames);
}
BENCHMARK(BM_SettingsSet)->Arg(0)->Arg(1)->Arg(kKeys);

}  // namespace
