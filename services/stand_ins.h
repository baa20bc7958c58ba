#pragma once
/// The command-line and script controls of this build's platform services (ad network,
/// network flag, remote configuration source, services dependency check).

#include <string>

namespace services {

struct StandInOptions {
    std::string ads = "ready";  // --ads: ready, unavailable, show-fail, close-early
    bool network = true;        // --network on|off
    std::string remote;         // --remote: "" the bundled answer, "off", a URL or a file
    /// Set when `remote` was read once before the session and failed: nothing is served, and
    /// fetches fail with this reason (see RemoteSource::Unanswered).
    std::string remoteUnanswered;
    bool servicesOk = true;  // --services ok|fail
    /// Worker jobs on threads; false runs them as deferred main-thread calls, which keeps
    /// headless runs repeatable frame for frame.
    bool threadedWorker = true;
    /// Rewarded videos show a full-screen overlay (windowed runs).
    bool videoOverlay = false;
};

/// "" when the options can be applied, else a one-line error naming the option (an unknown
/// ads mode, an unreadable remote file, https without TLS). Changes nothing, so it can run
/// with the other option checks before anything is opened.
std::string CheckStandInOptions(const StandInOptions& options);

/// Applies every option and installs ServicesSystem. "" on success, else a one-line error
/// naming the option (an unknown ads mode, an unreadable remote file, https without TLS);
/// nothing is changed then.
std::string ConfigureStandIns(const StandInOptions& options);

/// The "ads" script step: "" or the error for an unknown mode.
std::string SetAdsMode(const std::string& mode);
/// The "network" script step.
void SetNetwork(bool on);

/// Cancels fetches in flight, then waits for running jobs; call before the process ends.
void Shutdown();

}  // namespace services
