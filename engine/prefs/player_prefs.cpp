/*
 * Routes each preference call to the PrefsStore set by Use, or to an in-memory map when there is
 * none. Both sit in one static Backend shared by all callers, and the choice is made afresh on
 * each call.
 */
#include "engine/prefs/player_prefs.h"

#include <map>
#include <variant>

#include "engine/prefs/prefs_store.h"

namespace engine {

namespace {

using MemoryValue = std::variant<int, std::string>;

struct Backend {
    PrefsStore* store = nullptr;
    std::map<std::string, MemoryValue> memory;
};

Backend& Current() {
    static Backend backend;
    return backend;
}

const MemoryValue* FindInMemory(const std::string& key) {
    const auto& memory = Current().memory;
    const auto it = memory.find(key);
    return it == memory.end() ? nullptr : &it->second;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int def) {
    if (PrefsStore* store = Current().store) return store->GetInt(key, def);
    const MemoryValue* value = FindInMemory(key);
    // get_if gives null when the key holds the other kind, so a stored string "5" read as an int
    // returns def, not 5.
    const int* number = value ? std::get_if<int>(value) : nullptr;
    return number ? *number : def;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
    if (PrefsStore* store = Current().store) return store->GetString(key, def);
    const MemoryValue* value = FindInMemory(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : def;
}

bool PlayerPrefs::HasKey(const std::string& key) {
    if (PrefsStore* store = Current().store) return store->HasKey(key);
    return FindInMemory(key) != nullptr;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    if (PrefsStore* store = Current().store) {
        store->SetInt(key, value);
        return;
    }
    // Replaces the old value whatever its kind, so a string under this key is gone afterwards.
    Current().memory[key] = value;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    if (PrefsStore* store = Current().store) {
        store->SetString(key, value);
        return;
    }
    Current().memory[key] = value;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    if (PrefsStore* store = Current().store) {
        store->DeleteKey(key);
        return;
    }
    Current().memory.erase(key);
}

void PlayerPrefs::Save() {}

void PlayerPrefs::Use(PrefsStore* store) {
    Current().store = store;
    // Cleared even when a store is given, so in-memory values are neither copied into the store
    // nor seen again after a later Use(nullptr).
    Current().memory.clear();
}

}  // namespace engine
