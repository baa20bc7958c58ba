#pragma once
/// The social channel as the game uses it: named app events for the social network's app-event
/// service, behind a ready gate the channel owns. The service is activated at start and again
/// on every resume. An event sent before the service has finished initialising waits for it
/// and goes out as soon as it has (in the order sent), so the first event of a run is not
/// lost; `onSent` runs right after its event was handed to the service.

#include <functional>
#include <string>

namespace services {

class SocialChannel {
  public:
    /// At start: an initialised service gets an app activation; otherwise it is initialised,
    /// and activated (and the waiting events sent) when that completes.
    static void Activate();
    /// On resume: an initialised service gets an app activation; otherwise it is initialised
    /// again and activated when that completes, whatever the outcome.
    static void Reactivate();
    /// Sends `name` now when the service is ready, else once it is (starting its
    /// initialisation if nothing has). A name already waiting is not queued twice.
    static void Send(const std::string& name, std::function<void()> onSent = {});
    /// The service has finished initialising: an event sent now goes out at once.
    static bool IsReady();
    /// Events waiting for the service.
    static size_t Waiting();
    static bool IsWaiting(const std::string& name);
    /// A fresh run: nothing waits, nothing is initialising.
    static void ResetRun();
};

}  // namespace services
