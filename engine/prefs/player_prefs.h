#pragma once
/// The preferences the game reads and writes, by key: integers and strings, as in the store.
///
/// Calls go to the store given to Use(), or, with none, to an in-memory map with the same
/// rules, so unit tests of game code need no files. The rules are the store's: a key holds
/// one kind at a time, reading the other kind gives the default, HasKey reports either kind.
///
/// Main thread only.

#include <cstdint>
#include <limits>
#include <string>

namespace engine {

/// `value + delta` held to the 32-bit range: a stored counter at the limit (written by another
/// tool, or counted up for years) stays there instead of wrapping to the other end.
inline int32_t SaturatingAdd(int32_t value, int64_t delta) {
    const int64_t sum = static_cast<int64_t>(value) + delta;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

class PrefsStore;

class PlayerPrefs {
  public:
    static int GetInt(const std::string& key, int def = 0);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static bool HasKey(const std::string& key);
    /// With a store, durable when it returns; a failure shows in the store's lastError().
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    /// Nothing to do: every write is already durable. Kept so game code can say where it
    /// expects its writes to be safe.
    static void Save();

    /// The store to use from now on; it is not owned and must outlive its use (call
    /// Use(nullptr) before destroying it). Null switches to a fresh, empty in-memory map, which
    /// also gives each test a clean slate.
    static void Use(PrefsStore* store);
};

}  // namespace engine
