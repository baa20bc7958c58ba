#pragma once
/// The social network's app-event service: initialise, report an app activation, log an app
/// event. This build's service records each call in social.jsonl of the data dir. Its
/// initialisation completes on the main thread at the next frame and always succeeds.

#include <functional>
#include <string>

namespace services {

class SocialService {
  public:
    static bool IsInitialized();
    /// Starts initialising; `onInitComplete` runs on the main thread once it has finished.
    static void Init(std::function<void()> onInitComplete);
    static void ActivateApp();
    /// An app event with no value to sum and no parameters.
    static void LogAppEvent(const std::string& name);
    /// Forgets the initialisation (a fresh run).
    static void ResetRun();
};

}  // namespace services
