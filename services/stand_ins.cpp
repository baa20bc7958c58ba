/*
 * Turns the command-line options into settings of the ad network, network flag, remote source,
 * dependency check and worker. The options are checked before the first setter runs, so a refused
 * set changes nothing. Script steps can later change the ads mode and the network flag alone.
 */
#include "services/stand_ins.h"

#include "engine/core/bounded_file.h"
#include "services/ad_network.h"
#include "services/dependency_check.h"
#include "services/http_fetch.h"
#include "services/network.h"
#include "services/remote_config_service.h"
#include "services/services_system.h"
#include "services/worker.h"

namespace services {
namespace {

// Only a file or an https URL can be refused here; a plain http URL passes without being
// contacted, so its failure shows up at the first fetch.
std::string CheckRemote(const RemoteSource& source) {
    if (source.kind == RemoteSource::Kind::File) {
        const engine::BoundedRead file =
            engine::CheckBoundedFile(source.location, kRemoteAnswerMaxBytes);
        if (file.problem == engine::BoundedRead::Problem::Unreadable)
            return "--remote: cannot read file '" + source.location + "'";
        if (!file.ok()) return "--remote: " + source.Describe() + " " + file.error;
    }
    if (source.kind == RemoteSource::Kind::Url && source.location.rfind("https://", 0) == 0 &&
        !HttpsSupported())
        return "--remote: this build cannot fetch https:// URLs";
    return "";
}

std::string UnknownMode(const std::string& mode) {
    return "unknown ads mode '" + mode + "' (ready, unavailable, show-fail, close-early)";
}

}  // namespace

std::string CheckStandInOptions(const StandInOptions& options) {
    if (!AdsModeFromName(options.ads)) return "--ads: " + UnknownMode(options.ads);
    return CheckRemote(RemoteSource::FromOption(options.remote));
}

std::string ConfigureStandIns(const StandInOptions& options) {
    if (auto error = CheckStandInOptions(options); !error.empty()) return error;
    // The check above has refused unknown modes, so this holds a value when dereferenced below.
    const auto mode = AdsModeFromName(options.ads);
    const RemoteSource asked = RemoteSource::FromOption(options.remote);
    // A recorded failure turns the source off but keeps the description of what was asked, so the
    // fetch warning still names it.
    const RemoteSource source = options.remoteUnanswered.empty()
                                    ? asked
                                    : RemoteSource::Unanswered(asked, options.remoteUnanswered);

    AdNetwork::SetMode(*mode);
    AdNetwork::SetOverlayEnabled(options.videoOverlay);
    Network::SetReachable(options.network);
    RemoteConfigService::SetSource(source);
    ServicesPlatform::SetCheckPasses(options.servicesOk);
    Worker::SetThreaded(options.threadedWorker);
    ServicesSystem::Install();
    return "";
}

std::string SetAdsMode(const std::string& mode) {
    const auto parsed = AdsModeFromName(mode);
    if (!parsed) return UnknownMode(mode);
    AdNetwork::SetMode(*parsed);
    return "";
}

void SetNetwork(bool on) {
    Network::SetReachable(on);
}

void Shutdown() {
    // A fetch in flight must not hold up quitting: cancelled ones end at once.
    CancelHttpFetches();
    // The cancellation stays in force until the jobs have ended; lifting it earlier could let a
    // fetch still in flight run on and delay quitting.
    Worker::WaitAll();
    ResumeHttpFetches();
}

}  // namespace services
