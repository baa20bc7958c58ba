#include "shell/milestone_events.h"

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "services/fixed_name_channel.h"
#include "services/social_channel.h"
#include "shell/facebook_event_manager.h"
#include "shell/game_manager.h"

namespace {

using Channel = Progress::Channel;

// The shell object whose routine waits for the channels; empty when none waits.
engine::Ref<GameManager> g_waitingOn;

bool Ready(Channel channel) {
    if (channel == Channel::Social) return services::SocialChannel::IsReady();
    return static_cast<bool>(services::FixedNameChannel::Ready());
}

// The event leaves the queue before it goes, as the mark is set before it goes: a kill between
// the two must not send it a second time in the next run.
void Deliver(Channel channel) {
    for (const std::string& event : Progress::MilestonesWaiting(channel)) {
        Progress::MilestoneDelivered(channel, event);
        if (channel == Channel::Social)
            FacebookEventManager::Instance()->LogEventFacebook(event);
        else
            GameManager::Instance()->LogEventFirebase(event);
    }
}

// Ready gates only ever open, so a channel delivered to is done with: later milestones reach
// it straight from SendMilestoneOnce.
engine::Routine AwaitChannels() {
    bool analyticsDue = true;
    bool socialDue = true;
    while (analyticsDue || socialDue) {
        co_await engine::NextFrame();
        if (analyticsDue && Ready(Channel::Analytics)) {
            Deliver(Channel::Analytics);
            analyticsDue = false;
        }
        if (socialDue && Ready(Channel::Social)) {
            Deliver(Channel::Social);
            socialDue = false;
        }
    }
    g_waitingOn = nullptr;
}

}  // namespace

void SendMilestoneOnce(Progress::Once mark, const std::string& eventName) {
    if (Progress::TakeMilestone(mark, eventName)) DeliverMilestones();
}

void DeliverMilestones() {
    bool waiting = false;
    for (Channel channel : {Channel::Analytics, Channel::Social}) {
        if (Ready(channel))
            Deliver(channel);
        else if (!Progress::MilestonesWaiting(channel).empty())
            waiting = true;
    }
    if (!waiting || g_waitingOn) return;
    // Made now, so that the social service starts initialising (the boot scene normally holds
    // it already).
    FacebookEventManager::Instance();
    GameManager* shell = GameManager::Instance();
    g_waitingOn = shell;
    shell->StartCoroutine(AwaitChannels());
}
