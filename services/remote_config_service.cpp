/*
 * Keeps the service's state in one static object and moves values through it in stages: an answer
 * is parsed into `fetched`, activation moves that into `active`, and lookups try `active` before
 * the defaults. A throttle window, a recent success or a missing network answers a fetch without
 * asking the source. Outcomes end in Finish, which records them and then calls back. Deferred
 * steps carry the run number, so a reset silences those still pending.
 */
#include "services/remote_config_service.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/log.h"
#include "services/http_fetch.h"
#include "services/main_thread.h"
#include "services/network.h"
#include "services/remote_answer.h"
#include "services/worker.h"

namespace services {
namespace {

// Longest throttle we honour; a server asking for more is treated as asking for this.
constexpr double kMaxThrottleSeconds = 30.0 * 24 * 3600;

struct State {
    RemoteSource source;
    std::function<RemoteSource()> arriving;
    std::map<std::string, int> defaults;
    std::map<std::string, double> active;
    std::optional<std::map<std::string, double>> fetched;  // not yet activated
    std::optional<engine::DateTime> lastSuccess;
    ConfigInfo info;
    int run = 0;  // completions of an earlier run are dropped
};

State& S() {
    static State state;
    return state;
}

using Done = std::function<void(const FetchTask&)>;

// The outcome is recorded before `done` runs, so a callback that reads Info sees this fetch's
// result. Success carries the reason Invalid, and a throttled fetch counts as faulted like any
// other failure.
void Finish(LastFetchStatus status, FetchFailureReason reason, const Done& done) {
    ConfigInfo& info = S().info;
    info.lastFetchStatus = status;
    info.lastFetchFailureReason = reason;
    FetchTask task;
    task.IsCompleted = true;
    task.IsFaulted = status != LastFetchStatus::Success;
    if (done) done(task);
}

void Fail(const std::string& why, const Done& done) {
    engine::Debug::LogWarning("remote config: fetch from " + S().source.Describe() +
                              " failed: " + why);
    Finish(LastFetchStatus::Failure, FetchFailureReason::Error, done);
}

/// Posts the completion for the next frame unless the run has been reset by then.
void Later(std::function<void()> step) {
    // Taken when posting and compared at delivery: a step posted in run 3 does nothing once a
    // reset has made it run 4, and its `done` is not called.
    const int run = S().run;
    MainThread::Post([run, step = std::move(step)] {
        if (run == S().run) step();
    });
}

void Throttle(double seconds, const Done& done) {
    // Rounded up so the window is not shorter than asked: 0.2 becomes 1 second. The cap of 2592000
    // seconds is applied before the cast, so a huge number cannot overflow the integer.
    const auto whole = static_cast<int64_t>(std::ceil(std::min(seconds, kMaxThrottleSeconds)));
    S().info.throttledEndTime = engine::DateTime::Now().AddSeconds(whole);
    Finish(LastFetchStatus::Failure, FetchFailureReason::Throttled, done);
}

/// Applies a server's answer text (main thread).
void Complete(const std::string& text, const Done& done) {
    auto parsed = ParseRemoteAnswer(text);
    if (const auto* why = std::get_if<std::string>(&parsed)) return Fail(*why, done);
    const RemoteAnswer& answer = std::get<RemoteAnswer>(parsed);
    // A throttle answer wins over any values that came with it: they are not stored, and the
    // earlier ones stay.
    if (answer.throttleSeconds) return Throttle(*answer.throttleSeconds, done);
    State& s = S();
    // Replaces a fetched set not yet activated instead of merging with it. Readers see no change
    // until ActivateAsync.
    s.fetched = answer.values;
    s.lastSuccess = engine::DateTime::Now();
    s.info.fetchTime = *s.lastSuccess;
    Finish(LastFetchStatus::Success, FetchFailureReason::Invalid, done);
}

void AskUrl(const std::string& url, const Done& done) {
    const int run = S().run;
    HttpGetAsync(url, {kRemoteFetchTimeoutSeconds, kRemoteAnswerMaxBytes},
                 [run, done](const HttpResult& result) {
                     if (run != S().run) return;
                     if (!result.ok) return Fail(result.error, done);
                     Complete(result.body, done);
                 });
}

void AskSource(const Done& done) {
    // The exchange empties `arriving` before the call, so it runs for one fetch only; later
    // fetches reuse the source it returned.
    if (auto arrive = std::exchange(S().arriving, nullptr)) S().source = arrive();
    const RemoteSource& source = S().source;
    switch (source.kind) {
        case RemoteSource::Kind::Off:
            return Later([done, why = source.unanswered] {
                Fail(why.empty() ? "the service is switched off" : why, done);
            });
        case RemoteSource::Kind::Url:
            return AskUrl(source.location, done);
        case RemoteSource::Kind::Bundled:
        case RemoteSource::Kind::File: {
            // Local answers are read now but delivered next frame, like a real answer.
            SourceText read = ReadLocalSource(source);
            return Later([read = std::move(read), done] {
                if (!read.ok) return Fail(read.error, done);
                Complete(read.text, done);
            });
        }
    }
}

}  // namespace

void RemoteConfigService::SetDefaultsAsync(
    const std::vector<std::pair<std::string, int>>& defaults) {
    State& s = S();
    s.defaults.clear();
    for (const auto& [key, value] : defaults) s.defaults[key] = value;
}

void RemoteConfigService::FetchAsync(double cacheExpirationSeconds, Done done) {
    State& s = S();
    const engine::DateTime now = engine::DateTime::Now();
    // Tested before the cache, so inside the window even a fetch the cache could have answered
    // fails as Throttled.
    if (now < s.info.throttledEndTime)
        return Later(
            [done] { Finish(LastFetchStatus::Failure, FetchFailureReason::Throttled, done); });
    // With an expiration of 3600, a success 3599 seconds ago is answered from the cache and one
    // 3600 seconds ago asks again. Nothing new is put in `fetched` on this path.
    if (s.lastSuccess &&
        static_cast<double>((now - *s.lastSuccess).TotalSeconds()) < cacheExpirationSeconds)
        return Later(
            [done] { Finish(LastFetchStatus::Success, FetchFailureReason::Invalid, done); });
    if (!Network::IsReachable()) return Later([done] { Fail("the device has no network", done); });
    // Set only when the source is asked; the local answers above leave the previous status
    // standing until their posted step runs.
    s.info.lastFetchStatus = LastFetchStatus::Pending;
    AskSource(done);
}

const ConfigInfo& RemoteConfigService::Info() {
    return S().info;
}

bool RemoteConfigService::ActivateAsync() {
    State& s = S();
    if (!s.fetched) return false;
    // The whole set is replaced, so a key absent from the new answer falls back to its default,
    // not to its earlier remote value. The reset that follows makes a second call return false.
    s.active = std::move(*s.fetched);
    s.fetched.reset();
    return true;
}

ConfigValue RemoteConfigService::GetValue(const std::string& key) {
    const State& s = S();
    if (auto it = s.active.find(key); it != s.active.end())
        return {it->second, ValueSource::Remote};
    if (auto it = s.defaults.find(key); it != s.defaults.end())
        return {static_cast<double>(it->second), ValueSource::Default};
    return {0, ValueSource::Static};
}

void RemoteConfigService::SetSource(const RemoteSource& source) {
    S().source = source;
    S().arriving = nullptr;
}

void RemoteConfigService::SetSourceArriving(std::function<RemoteSource()> arrive) {
    S().arriving = std::move(arrive);
}
const RemoteSource& RemoteConfigService::Source() {
    return S().source;
}

void RemoteConfigService::ResetRun() {
    State& s = S();
    RemoteSource source = s.source;
    auto arriving = std::move(s.arriving);
    // State() would set the counter back to 0, and a step posted in run 0 would then pass the run
    // check after the reset; counting on from the old number prevents that.
    const int run = s.run + 1;
    s = State();
    s.source = std::move(source);
    s.arriving = std::move(arriving);
    s.run = run;
}

}  // namespace services
