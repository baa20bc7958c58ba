#pragma once
/// Names of the stored keys and ad placements that more than one part of the game uses.
/// Chapter-suffixed keys take the chapter's enum name: ChapterKey(MAXLEVEL_CHAPTER, Human) is
/// "MaxLevel_Chapter_Human", never "..._1".

#include <string>

#include "shell/game_types.h"

class Constant {
  public:
    // Presence flags and progress.
    static constexpr const char* FIRSTOPEN = "FirstOpen";
    static constexpr const char* CURRENTLEVEL = "CurrentLevel";
    static constexpr const char* MAXLEVEL = "MaxLevel";
    static constexpr const char* CURRENTLEVEL_CHAPTER = "CurrentLevel_Chapter_";
    static constexpr const char* MAXLEVEL_CHAPTER = "MaxLevel_Chapter_";
    static constexpr const char* UnlockChapter = "Unlock_Chapter_";
    static constexpr const char* FIRSTTUT_LV1 = "FirstTutLv1";
    static constexpr const char* FIRSTTUT_LV2 = "FirstTutLv2";
    static constexpr const char* FIRSTTUT_LV3 = "FirstTutLv3";
    static constexpr const char* FIRSTTUT_LV7 = "FirstTutLv7";
    static constexpr const char* FIRSTTUT_Drag = "FIRSTTUT_Drag";

    // Switches.
    static constexpr const char* MusicMute = "MusicMute";
    static constexpr const char* SoundMute = "SoundMute";
    static constexpr const char* VibrateOff = "VibrateOff";
    static constexpr const char* KeyStar = "KeyStar";

    // Counters and once-only event guards.
    static constexpr const char* FIREBASE_USER_TIME_PLAY = "time_play";
    static constexpr const char* CountRewardAds = "count_rewardads";
    static constexpr const char* FB_EVENT_REWARD3 = "FB_Event_Success_Reward_3";
    static constexpr const char* FB_EVENT_REWARD5 = "FB_Event_Success_Reward_5";
    static constexpr const char* FB_EVENT_LEVEL90 = "FB_Event_Completed_Level_90";
    static constexpr const char* FB_EVENT_DAY3 = "FB_Event_Login_Day_3";
    static constexpr const char* FB_EVENT_DAY5 = "FB_Event_Login_Day_5";
    static constexpr const char* LOGIN7DAY_COUNT = "count_login";
    static constexpr const char* LOGIN7DAY_LAST_DAY_PLAY = "last_day_play";
    static constexpr const char* LOGIN7DAY_CLAIMED = "login_7_claimed";
    static constexpr const char* CPA_COUNT_SESSION = "cpa_count_sesion";

    // Ad placements.
    static constexpr const char* FORCEADS_NEXT_LEVEL = "fa_next_level";
    static constexpr const char* FORCEADS_OPEN_GAME = "fa_open_game";
    static constexpr const char* REWARDADS_HINT = "ra_hint";
    static constexpr const char* REWARDADS_UNLOCK_CHAPTER = "ra_unlock_chapter";

    /// A chapter-suffixed key: prefix followed by the chapter's enum name.
    static std::string ChapterKey(const char* prefix, Chapter chapter) {
        return std::string(prefix) + std::string(engine::EnumName(chapter));
    }
};
