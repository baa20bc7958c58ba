#include "shell/milestone_events.h"

#include "services/social_channel.h"
#include "shell/facebook_event_manager.h"
#include "shell/game_manager.h"

void SendMilestoneOnce(Progress::Once mark, const std::string& eventName) {
    // Already on its way: a second trigger before the service answered sends nothing more.
    if (Progress::Done(mark) || services::SocialChannel::IsWaiting(eventName)) return;
    GameManager::Instance()->LogEventFirebase(eventName);
    FacebookEventManager::Instance()->LogEventFacebook(eventName,
                                                       [mark] { Progress::MarkDone(mark); });
}
