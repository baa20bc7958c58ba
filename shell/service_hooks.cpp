/*
 * Installs the callbacks through which the ad manager reads the session number and login day and
 * reports a reward. Each looks up its source when it is called, so this may run before the
 * components exist.
 */
#include "shell/service_hooks.h"

#include "engine/prefs/player_prefs.h"
#include "services/ads_manager.h"
#include "shell/constant.h"
#include "shell/database.h"
#include "shell/login_7day.h"

void HandGameToServices() {
    AdsManager::rewardCounting.sessionNumber = [] {
        return engine::PlayerPrefs::GetInt(Constant::CPA_COUNT_SESSION, 1);
    };
    // The live counter's day; the stored count when the boot scene's counter is not there.
    AdsManager::rewardCounting.loginDay = [] {
        if (UILogin7Day* counter = UILogin7Day::instance.get()) return counter->countLogin;
        return engine::PlayerPrefs::GetInt(Constant::LOGIN7DAY_COUNT, 0);
    };
    // Without a live Database the reward goes uncounted. The sum stops at the type's maximum
    // instead of wrapping, and nothing is written to storage here.
    AdsManager::rewardCounting.countReward = [] {
        if (Database* db = Database::instance.get())
            db->database.countRewardAds = engine::SaturatingAdd(db->database.countRewardAds, 1);
    };
}
