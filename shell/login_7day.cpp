#include "shell/login_7day.h"

#include <string>

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "shell/constant.h"
#include "shell/facebook_event_manager.h"
#include "shell/game_manager.h"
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
    if (Progress::Done(mark)) return;
    // Made now, so that the social service starts initialising while the analytics channel
    // gets ready (the boot scene normally holds it already).
    FacebookEventManager::Instance();
    StartCoroutine(SendWhenReady(mark));
}

engine::Routine UILogin7Day::SendWhenReady(Progress::Once mark) {
    // The day is counted at boot, before the analytics channel is ready, and that channel
    // drops whatever it gets early; so the milestone waits for it. A run that ends first
    // leaves the mark unset. The social channel holds its event until its service is ready.
    while (!GameManager::Instance()->firebaseIsReady) co_await engine::NextFrame();
    SendMilestoneOnce(mark, Progress::Name(mark));
}
