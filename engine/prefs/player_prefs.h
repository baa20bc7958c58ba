#pragma once
/// The preferences the game reads and writes, by key: integers and strings, as in the store.
///
/// Calls go to the store given to Use(), or, with none, to an in-memory map with the same
/// rules, so unit tests of game code need no files. The rules are the store's: a key holds
/// one kind at a time, reading the other kind gives the default, HasKey reports either kind.
///
/// A store that does not take a write (locked by another program, read-only, disk full) never
/// costs the player what the write held: the change is kept in memory, every read sees it, and
/// it is stored as soon as the store takes writes again (tried at most once a second, see
/// StoreKeptWhenDue, and once more when the store is let go). The first failure of a spell is
/// logged, and so is its end. While the store is in trouble, reads it cannot answer are
/// answered from what it held when Use() was called and what the game wrote since, so a lock
/// never turns a stored level into the default. Calls never wait long for a lock: a frame is
/// not held up by another program.
///
/// Main thread only.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/prefs/prefs_store.h"

namespace engine {

/// `value + delta` held to the 32-bit range: a stored counter at the limit (written by another
/// tool, or counted up for years) stays there instead of wrapping to the other end.
inline int32_t SaturatingAdd(int32_t value, int64_t delta) {
    const int64_t sum = static_cast<int64_t>(value) + delta;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

class PlayerPrefs {
  public:
    static int GetInt(const std::string& key, int def = 0);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static bool HasKey(const std::string& key);
    /// With a healthy store, durable when it returns; otherwise kept until the store takes it.
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    /// Changes that belong together, stored in one transaction: after a kill, all or none.
    static void Write(const std::vector<PrefsStore::Change>& changes);
    /// Nothing to do: every write is already durable or kept for the store. Kept so game code
    /// can say where it expects its writes to be safe.
    static void Save();

    /// Changes the store has not taken yet.
    static size_t KeptChanges();
    /// Tries to store the kept changes now; true when none are left.
    static bool StoreKept();
    /// The same, at most once a second while the store is in trouble; for every frame.
    static void StoreKeptWhenDue();

    /// The store to use from now on; it is not owned and must outlive its use (call
    /// Use(nullptr) before destroying it). The store given gets a short busy timeout. Changes
    /// the previous store had not taken get one last try, with the store's usual patience, and
    /// are logged as lost when it fails. Null switches to a fresh, empty in-memory map, which
    /// also gives each test a clean slate.
    static void Use(PrefsStore* store);
};

}  // namespace engine
