/*
 * Keeps the stored day count and the date it was last counted. The claimed flag links the two:
 * CheckClaimedLogin compares dates only when the flag is 1 and clears it as it counts a new day,
 * and SetCountLogin sets it again once it has read the count.
 */
#include <string>

#include "engine/device/date_time.h"
#include "engine/prefs/player_prefs.h"
#include "shell/constant.h"
#include "shell/login_7day.h"
#include "shell/unreadable_backup.h"

namespace {

using engine::PlayerPrefs;

void StoreToday(const engine::DateTime& now) {
    PlayerPrefs::SetString(Constant::LOGIN7DAY_LAST_DAY_PLAY, now.ToString());
}

int32_t NextCount(int32_t count) {
    // 13 gives 14, then 14 gives 8, so the count stays within 8 to 14 from there on.
    return count == UILogin7Day::kLastCount ? UILogin7Day::kWrapCount
                                            : engine::SaturatingAdd(count, 1);
}

}  // namespace

bool UILogin7Day::CheckClaimedLogin() {
    engine::DateTime now = engine::DateTime::Now();
    if (!PlayerPrefs::HasKey(Constant::LOGIN7DAY_LAST_DAY_PLAY)) {
        StoreToday(now);
        PlayerPrefs::SetInt(Constant::LOGIN7DAY_COUNT, 1);
        PlayerPrefs::SetInt(Constant::LOGIN7DAY_CLAIMED, 0);
        return false;
    }
    // A flag still at 0 marks a count not yet claimed, so neither date nor count moves.
    if (PlayerPrefs::GetInt(Constant::LOGIN7DAY_CLAIMED, 0) != 1) return false;
    std::string text = PlayerPrefs::GetString(Constant::LOGIN7DAY_LAST_DAY_PLAY);
    auto last = engine::DateTime::Parse(text);
    if (!last) {
        // Which day it was is lost; counting today as that day never adds a day by mistake.
        KeepUnreadable(Constant::LOGIN7DAY_LAST_DAY_PLAY, text,
                       "is not a readable date; today counts as the day last counted");
        // Replaces the unreadable text, so the next check has a date to compare with.
        StoreToday(now);
        return true;
    }
    if (last->day() == now.day()) return true;
    PlayerPrefs::SetInt(Constant::LOGIN7DAY_CLAIMED, 0);
    StoreToday(now);
    PlayerPrefs::SetInt(Constant::LOGIN7DAY_COUNT,
                        NextCount(PlayerPrefs::GetInt(Constant::LOGIN7DAY_COUNT, 0)));
    return false;
}

int32_t UILogin7Day::GetCountDayLogin() {
    return PlayerPrefs::GetInt(Constant::LOGIN7DAY_COUNT, 0);
}
