/*
 * Accumulates play time over all runs. A save adds the whole seconds since the start mark to the
 * stored total, reports the new total and moves the mark.
 */
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/prefs/player_prefs.h"
#include "shell/constant.h"
#include "shell/game_manager.h"
#include "shell/play_clock.h"
#include "shell/play_time_report.h"

void GameManager::StartPlayClock() {
    startTimePlay = WholeSeconds(engine::Time::time);
}

void GameManager::SaveTimePlay() {
    double now = engine::Time::time;
    int32_t stored = engine::PlayerPrefs::GetInt(Constant::FIREBASE_USER_TIME_PLAY, 0);
    int32_t total = engine::SaturatingAdd(stored, WholeSecondsBetween(startTimePlay, now));
    timePlay = total;
    engine::PlayerPrefs::SetInt(Constant::FIREBASE_USER_TIME_PLAY, total);
    // Without this, a quit after a pause would count the same seconds twice. Dropping the fraction
    // loses nothing: from mark 10, a save at 15.7 adds 5 and marks 15, so the 0.7 goes into the
    // next save.
    startTimePlay = WholeSeconds(now);
    engine::Debug::Log("TimePLay :" + std::to_string(total));
    ReportTimePlay(total);
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) SaveTimePlay();
}

void GameManager::OnApplicationQuit() {
    SaveTimePlay();
}
