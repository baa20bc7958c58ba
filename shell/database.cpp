/*
 * Holds the stored record in memory while the game runs and writes it back whole. Awake loads it
 * through ReadData, which also sets the loaded_ flag that SaveData checks, so loading has to come
 * before any save.
 */
#include "shell/database.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/prefs/player_prefs.h"
#include "shell/play_clock.h"
#include "shell/play_time_report.h"
#include "shell/record_store.h"
#include "shell/start_date.h"

void Database::Awake() {
    if (!instance) instance = this;
    ReadData();
}

void Database::ReadData() {
    LoadedRecord loaded = LoadOrCreateRecord();
    database = loaded.data;
    isFirstSession = loaded.created;
    loaded_ = true;
    SetStartDate();
}

void Database::SaveData() {
    // Without this check, a pause before ReadData would store a default record.
    if (!loaded_) return;
    StoreRecord(database);
}

void Database::SetStartDate() {
    dayActive = ReadOrStoreFirstStart().dayActive;
}

void Database::SetDiamond(int32_t amout) {
    database.diamond += amout;
}

void Database::UnlockSkinHop(int32_t skin) {
    // With the fresh list of 27 entries, 0 to 26 pass; -1 or 27 changes nothing and saves nothing.
    if (skin < 0 || static_cast<size_t>(skin) >= database.hopSkins.size()) {
        engine::Debug::LogWarning("UnlockSkinHop: no skin " + std::to_string(skin) +
                                  " (there are " + std::to_string(database.hopSkins.size()) + ")");
        return;
    }
    database.hopSkins[static_cast<size_t>(skin)] = true;
    database.curHop = skin;
    SaveData();
}

void Database::OnApplicationPause(bool paused) {
    if (!paused) return;
    // Added before the save so the stored text includes these seconds.
    AddPlayTime();
    SaveData();
    ReportTimePlay(database.timePlay);
}

void Database::OnApplicationQuit() {
    SaveData();
}

void Database::AddPlayTime() {
    double now = engine::Time::time;
    database.timePlay =
        engine::SaturatingAdd(database.timePlay, WholeSecondsBetween(lastTimePlay, now));
    // Moving the mark stops the next pause from counting the same seconds twice.
    lastTimePlay = static_cast<float>(now);
}
