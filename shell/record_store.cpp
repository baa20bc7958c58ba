/*
 * Keeps the game record in PlayerPrefs as one text value. Loading parses that text and branches on
 * the outcome: text that is unreadable or has malformed members is copied to a backup key before
 * the load goes on. A fresh record is written during the load itself, while a repaired or filled
 * one exists just in memory until StoreRecord is called.
 */
#include "shell/record_store.h"

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "shell/unreadable_backup.h"

namespace {

// The separator is left out while the result is still empty, so {"a", "b"} gives "a, b".
std::string JoinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

LoadedRecord MakeFresh() {
    LoadedRecord fresh;
    fresh.created = true;
    StoreRecord(fresh.data);
    return fresh;
}

}  // namespace

void StoreRecord(const GameData& data) {
    engine::PlayerPrefs::SetString(kDatabaseKey, GameDataToText(data));
}

LoadedRecord LoadOrCreateRecord() {
    using engine::PlayerPrefs;
    if (!PlayerPrefs::HasKey(kDatabaseKey)) return MakeFresh();
    std::string text = PlayerPrefs::GetString(kDatabaseKey);
    GameDataParse parsed = GameDataFromText(text);
    switch (parsed.outcome) {
        case GameDataParse::Outcome::Unreadable:
            // The copy must come first, because MakeFresh overwrites the same key.
            KeepUnreadable(kDatabaseKey, text, "is not a readable record; a fresh record is used");
            return MakeFresh();
        case GameDataParse::Outcome::Repaired:
            KeepUnreadable(kDatabaseKey, text,
                           "had malformed members (" + JoinNames(parsed.malformed) +
                               ") that took their fresh values");
            break;
        case GameDataParse::Outcome::Filled:
            engine::Debug::Log(
                "DATABASE: members missing from the stored record took their fresh values: " +
                JoinNames(parsed.missing));
            break;
        case GameDataParse::Outcome::Read:
            break;
    }
    return LoadedRecord{parsed.data, false};
}
