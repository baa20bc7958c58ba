#include "shell/login_7day.h"

#include <string>

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "shell/constant.h"
#include "shell/milestone_events.h"

void UILogin7Day::Awake() {
    if (!instance) instance = this;
}

void UILogin7Day::Start() {
    SetCountLogin();
}

void UILogin7Day::SetCountLogin() {
    CheckClaimedLogin();
    countLogin = GetCountDayLogin();
    engine::PlayerPrefs::SetInt(Constant::LOGIN7DAY_CLAIMED, 1);
    engine::Debug::Log("count login :" + std::to_string(countLogin));
    if (countLogin == 3) SendOnce(Progress::Once::LoginDay3Event);
    if (countLogin == 5) SendOnce(Progress::Once::LoginDay5Event);
}

void UILogin7Day::SendOnce(Progress::Once mark) {
    // The day is counted at boot, before the analytics channel is ready; the milestone waits
    // for each channel in the queue that SendMilestoneOnce writes with the mark.
    SendMilestoneOnce(mark, Progress::Name(mark));
}
