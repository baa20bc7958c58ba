#include "engine/prefs/player_prefs.h"

#include <chrono>
#include <map>
#include <optional>
#include <variant>

#include "engine/core/log.h"

namespace engine {

namespace {

using MemoryValue = std::variant<int, std::string>;
using Clock = std::chrono::steady_clock;

// A lock held by another program costs a frame at most this long, once per try: long enough to
// ride out another program's commit, short enough to go unseen.
constexpr int kPlayBusyTimeoutMs = 10;
// The patience of the last try when the store is let go (the game is closing).
constexpr int kLastTryBusyTimeoutMs = 2000;
constexpr auto kRetryInterval = std::chrono::seconds(1);

struct Backend {
    PrefsStore* store = nullptr;
    std::map<std::string, MemoryValue> memory;  // the whole store when there is none
    // Changes the store has not taken, newest value per key; an empty value is a deletion.
    std::map<std::string, std::optional<MemoryValue>> kept;
    // What the store held when it was given, with every change made since: the answer to a
    // read the store cannot give.
    std::map<std::string, MemoryValue> known;
    bool troubled = false;  // a write or read failed and no write has succeeded since
    Clock::time_point nextTry{};
};

Backend& Current() {
    static Backend backend;
    return backend;
}

const MemoryValue* FindIn(const std::map<std::string, MemoryValue>& values,
                          const std::string& key) {
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

std::optional<MemoryValue> ValueOf(const PrefsStore::Entry& entry) {
    if (entry.isInt) return MemoryValue(entry.intValue);
    return MemoryValue(entry.stringValue);
}

void EnterTrouble(const std::string& why) {
    Backend& b = Current();
    b.nextTry = Clock::now() + kRetryInterval;
    if (b.troubled) return;
    b.troubled = true;
    if (b.store->readOnly())  // why was said when it was opened
        Debug::LogWarning("prefs: " + b.store->path() +
                          " is open read-only; the game keeps this run's changes until it closes");
    else
        Debug::LogWarning(why + "; the game keeps its changes and stores them once " +
                          b.store->path() + " takes writes again");
}

std::string WithoutPrefix(const std::string& error) {
    const std::string prefix = "prefs: ";
    return error.rfind(prefix, 0) == 0 ? error.substr(prefix.size()) : error;
}

// A store opened read-only never takes a write: one failure says so, and it is not asked again.
bool WorthTrying() {
    const Backend& b = Current();
    if (!b.troubled) return true;
    return !b.store->readOnly() && Clock::now() >= b.nextTry;
}

// The value the game should see for `key`: kept changes first, then the store, then (when the
// store cannot answer) what it was last known to hold. Empty for an absent key.
std::optional<MemoryValue> Read(const std::string& key) {
    Backend& b = Current();
    if (!b.store) {
        const MemoryValue* value = FindIn(b.memory, key);
        return value ? std::optional<MemoryValue>(*value) : std::nullopt;
    }
    if (const auto it = b.kept.find(key); it != b.kept.end()) return it->second;
    if (!b.troubled) {
        std::optional<PrefsStore::Entry> entry;
        if (b.store->Lookup(key, &entry)) return entry ? ValueOf(*entry) : std::nullopt;
        EnterTrouble(b.store->lastError());
    }
    const MemoryValue* value = FindIn(b.known, key);
    return value ? std::optional<MemoryValue>(*value) : std::nullopt;
}

PrefsStore::Change ChangeOf(const std::string& key, const std::optional<MemoryValue>& value) {
    PrefsStore::Change change;
    change.key = key;
    if (!value) {
        change.kind = PrefsStore::Change::Kind::Delete;
    } else if (const int* number = std::get_if<int>(&*value)) {
        change.kind = PrefsStore::Change::Kind::Int;
        change.intValue = *number;
    } else {
        change.kind = PrefsStore::Change::Kind::String;
        change.stringValue = std::get<std::string>(*value);
    }
    return change;
}

std::optional<MemoryValue> ValueOf(const PrefsStore::Change& change) {
    switch (change.kind) {
        case PrefsStore::Change::Kind::Int:
            return MemoryValue(change.intValue);
        case PrefsStore::Change::Kind::String:
            return MemoryValue(change.stringValue);
        case PrefsStore::Change::Kind::Delete:
            break;
    }
    return std::nullopt;
}

// Every kept change in one transaction, so changes made together are stored together.
bool StoreKeptNow() {
    Backend& b = Current();
    if (b.kept.empty()) return true;
    std::vector<PrefsStore::Change> changes;
    changes.reserve(b.kept.size());
    for (const auto& [key, value] : b.kept) changes.push_back(ChangeOf(key, value));
    if (!b.store->Write(changes)) {
        EnterTrouble(b.store->lastError());
        return false;
    }
    if (b.troubled)
        Debug::Log("prefs: " + b.store->path() + " takes writes again; stored the " +
                   std::to_string(changes.size()) + " changes kept meanwhile");
    b.troubled = false;
    b.kept.clear();
    return true;
}

void Apply(const std::vector<PrefsStore::Change>& changes) {
    Backend& b = Current();
    for (const PrefsStore::Change& change : changes) {
        std::optional<MemoryValue> value = ValueOf(change);
        if (!b.store) {
            if (value)
                b.memory[change.key] = std::move(*value);
            else
                b.memory.erase(change.key);
            continue;
        }
        if (value)
            b.known[change.key] = *value;
        else
            b.known.erase(change.key);
        b.kept[change.key] = std::move(value);
    }
    if (!b.store) return;
    // In trouble, the store is tried again only when due: a burst of writes at a win must not
    // wait on a lock once per write.
    if (WorthTrying()) StoreKeptNow();
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int def) {
    const std::optional<MemoryValue> value = Read(key);
    const int* number = value ? std::get_if<int>(&*value) : nullptr;
    return number ? *number : def;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
    const std::optional<MemoryValue> value = Read(key);
    const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? *text : def;
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Read(key).has_value();
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Apply({ChangeOf(key, MemoryValue(value))});
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Apply({ChangeOf(key, MemoryValue(value))});
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Apply({ChangeOf(key, std::nullopt)});
}

void PlayerPrefs::Write(const std::vector<PrefsStore::Change>& changes) {
    Apply(changes);
}

void PlayerPrefs::Save() {}

size_t PlayerPrefs::KeptChanges() {
    return Current().kept.size();
}

bool PlayerPrefs::StoreKept() {
    if (!Current().store) return true;
    return StoreKeptNow();
}

void PlayerPrefs::StoreKeptWhenDue() {
    const Backend& b = Current();
    if (b.store && b.troubled && WorthTrying()) StoreKeptNow();
}

void PlayerPrefs::Use(PrefsStore* store) {
    Backend& b = Current();
    if (b.store && !b.kept.empty()) {
        b.store->SetBusyTimeout(kLastTryBusyTimeoutMs);
        if (b.store->readOnly())
            Debug::LogError("prefs: " + std::to_string(b.kept.size()) +
                            " changes of this run were not stored in " + b.store->path() +
                            ", which is open read-only");
        else if (!StoreKeptNow())
            Debug::LogError("prefs: " + std::to_string(b.kept.size()) +
                            " changes of this run were not stored; the last try: " +
                            WithoutPrefix(b.store->lastError()));
        b.store->SetBusyTimeout(kPlayBusyTimeoutMs);
    }
    b = Backend{};
    b.store = store;
    if (!store) return;
    store->SetBusyTimeout(kPlayBusyTimeoutMs);
    std::vector<PrefsStore::Entry> entries;
    if (store->ReadAll(&entries))
        for (const PrefsStore::Entry& entry : entries) b.known[entry.key] = *ValueOf(entry);
}

}  // namespace engine
