// Cost of one durable preference write (WAL, synchronous=FULL, one transaction per write).
// Goal: well under 1 ms per write, so saving progress inside a frame never shows as a hitch.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/prefs/prefs_store.h"

namespace {

void BM_PrefsStoreSetInt(benchmark::State& state) {
    std::string dir =
        (std::filesystem::temp_directory_path() / "hunch-prefs-bench-XXXXXX").string();
    if (mkdtemp(dir.data()) == nullptr) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    std::string error;
    auto store = engine::PrefsStore::Open(dir, &error);
    if (!store) {
        state.SkipWithError(error.c_str());
    } else {
        int value = 0;
        for (auto _ : state) {
            if (!store->SetInt("Coins", value++)) {
                state.SkipWithError(store->lastError().c_str());
                break;
            }
        }
    }
    store.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
BENCHMARK(BM_PrefsStoreSetInt)->Unit(benchmark::kMicrosecond);

}  // namespace
