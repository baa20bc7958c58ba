/*
 * Passes named events to SocialService, queueing them while it is not initialised. Sending,
 * activating and resuming can each start the initialisation, whose completion activates the app
 * and then sends the queue in order. The queue and the initialising flag are shared by these
 * calls, and a reset clears both.
 */
#include "services/social_channel.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "services/social_service.h"

namespace services {
namespace {

struct WaitingEvent {
    std::string name;
    std::function<void()> onSent;
};

// A handful of milestones exist; a caller that keeps sending while the service never comes up
// must not grow the queue without end.
constexpr size_t kMaxWaiting = 32;

std::vector<WaitingEvent> g_waiting;
bool g_initialising = false;

void SendNow(const std::string& name, const std::function<void()>& onSent) {
    SocialService::LogAppEvent(name);
    if (onSent) onSent();
}

void SendWaiting() {
    // Taken first: a callback may send again.
    std::vector<WaitingEvent> due = std::move(g_waiting);
    g_waiting.clear();
    for (const WaitingEvent& event : due) SendNow(event.name, event.onSent);
}

void Initialise(bool activateWhateverTheOutcome) {
    g_initialising = true;
    SocialService::Init([activateWhateverTheOutcome] {
        // Cleared first, so that after an unsuccessful attempt the next Send can start another;
        // the queued events stay for it.
        g_initialising = false;
        const bool ready = SocialService::IsInitialized();
        // Activation comes before the waiting events, so the service hears of the app's activation
        // ahead of them.
        if (ready || activateWhateverTheOutcome) SocialService::ActivateApp();
        if (ready)
            SendWaiting();
        else if (!activateWhateverTheOutcome)
            engine::Debug::Log("Failed to Initialize the Facebook SDK");
    });
}

}  // namespace

void SocialChannel::Activate() {
    if (SocialService::IsInitialized()) {
        SocialService::ActivateApp();
        return;
    }
    Initialise(false);
}

void SocialChannel::Reactivate() {
    if (SocialService::IsInitialized()) {
        SocialService::ActivateApp();
        return;
    }
    Initialise(true);
}

void SocialChannel::Send(const std::string& name, std::function<void()> onSent) {
    if (SocialService::IsInitialized()) {
        SendNow(name, onSent);
        return;
    }
    // The second call's `onSent` is dropped along with its event. Once the first has gone out, the
    // same name can be sent again.
    if (IsWaiting(name)) return;
    if (g_waiting.size() >= kMaxWaiting) {
        engine::Debug::LogWarning("social: too many events waiting for the service; dropped " +
                                  name);
        return;
    }
    // Queued before initialisation starts, so the completion finds the event. While an attempt is
    // already running, that attempt's completion sends it.
    g_waiting.push_back({name, std::move(onSent)});
    if (!g_initialising) Initialise(false);
}

bool SocialChannel::IsReady() {
    return SocialService::IsInitialized();
}

size_t SocialChannel::Waiting() {
    return g_waiting.size();
}

bool SocialChannel::IsWaiting(const std::string& name) {
    return std::any_of(g_waiting.begin(), g_waiting.end(),
                       [&](const WaitingEvent& e) { return e.name == name; });
}

void SocialChannel::ResetRun() {
    g_waiting.clear();
    g_initialising = false;
}

}  // namespace services
