#pragma once
/// The "DATABASE" key: the record is read once at start and written back whole.

#include "shell/game_data.h"

inline constexpr const char* kDatabaseKey = "DATABASE";

struct LoadedRecord {
    GameData data;
    /// True when no readable record was stored and a fresh one had to be made.
    bool created = false;
};

/// Reads the stored record. With none stored, a fresh record is made and stored at once. A
/// stored text that is not a record at all is kept under a backup key and replaced by a fresh
/// record; members missing from an older record take their fresh values; a malformed member
/// takes its fresh value and the original text is backed up too.
LoadedRecord LoadOrCreateRecord();

/// Writes the record under "DATABASE".
void StoreRecord(const GameData& data);
