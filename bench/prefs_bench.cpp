// Cost of one durable preference write (WAL, synchronous=FULL, one transaction per write).
// Goal: well under 1 ms per write, so saving progress inside a frame never shows as a hitch.
// And the cost of a game write while another program holds the store's write lock: the game
// keeps the change in memory; only the first write of such a spell, and one try a second after
// it, wait for the lock (10 ms at most, where a write used to wait 2 s). Same goal.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/prefs/player_prefs.h"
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

void BM_PlayerPrefsSetIntWhileLocked(benchmark::State& state) {
    std::string dir =
        (std::filesystem::temp_directory_path() / "hunch-prefs-bench-XXXXXX").string();
    if (mkdtemp(dir.data()) == nullptr) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    std::string error;
    auto store = engine::PrefsStore::Open(dir, &error);
    sqlite3* other = nullptr;
    if (!store) {
        state.SkipWithError(error.c_str());
    } else if (sqlite3_open((dir + "/prefs.sqlite3").c_str(), &other) != SQLITE_OK ||
               sqlite3_exec(other, "BEGIN IMMEDIATE; DELETE FROM prefs WHERE key = ''", nullptr,
                            nullptr, nullptr) != SQLITE_OK) {
        state.SkipWithError("cannot take the lock");
    } else {
        engine::PlayerPrefs::Use(store.get());
        int value = 0;
        for (auto _ : state) engine::PlayerPrefs::SetInt("Coins", value++);
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        engine::PlayerPrefs::Use(nullptr);
    }
    sqlite3_close(other);
    store.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
BENCHMARK(BM_PlayerPrefsSetIntWhileLocked)->Unit(benchmark::kMicrosecond);

}  // namespace
