/*
 * Simulates rewarded videos with one shared state, a timer and a journal. ShowRewardedVideo either
 * refuses with a reason or starts a video; Tick then advances it until EndVideo clears it and
 * announces the outcome. Events go through Deliver, which posts them to the main thread's queue,
 * so a subscriber may call back into this class without landing in the middle of a state change.
 * Init has to succeed before a video can be shown, and ResetRun starts everything over.
 */
#include "services/ad_network.h"

#include <cctype>

#include "engine/core/journal.h"
#include "engine/core/log.h"
#include "services/ad_video_overlay.h"
#include "services/main_thread.h"
#include "services/network.h"

namespace services {
namespace {

struct Video {
    // Copied when the video starts, so a SetMode call during playback affects the next video and
    // not the length or reward of this one.
    AdsMode mode = AdsMode::Ready;
    float elapsed = 0;
};

struct State {
    AdsMode mode = AdsMode::Ready;
    bool overlay = false;
    bool initCalled = false;
    bool initialized = false;
    std::string appKey;
    std::vector<AdUnit> units;
    bool trackNetwork = false;
    bool lastAvailable = false;
    bool paused = false;
    std::optional<Video> showing;
    AdNetworkEvents events;
    int run = 0;  // events of an earlier run are dropped
};

State& S() {
    static State state;
    return state;
}

void Record(nlohmann::ordered_json entry) {
    engine::Journal::Write("ads", std::move(entry));
}

/// Hands an event to the subscriber at the next frame, never inside the caller's call.
template <class Member, class... Args>
void Deliver(Member member, Args... args) {
    // The run number is taken now and compared at delivery: an event posted in run 0 is dropped if
    // ResetRun has made it run 1 by then. The handler is looked up at delivery too, so a
    // subscriber replaced in between does not get the call; its successor does.
    const int run = S().run;
    MainThread::Post([run, member, args...] {
        if (run != S().run) return;
        const auto& handler = S().events.*member;
        if (handler) handler(args...);
    });
}

// Accepts exactly eight hexadecimal digits in either case, so "12ab34CD" passes and "12ab34C" does
// not. The cast matters because isxdigit is undefined for negative char values.
bool IsValidAppKey(const std::string& key) {
    if (key.size() != 8) return false;
    for (char c : key)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

void EndVideo(bool rewarded) {
    State& s = S();
    // Cleared before anything else, so a CloseVideo call made while the overlay closes finds no
    // video and cannot end it a second time.
    s.showing.reset();
    if (s.overlay) AdVideoOverlay::Close();
    // A finished video posts ended, rewarded and closed in that order; one cut short posts closed
    // alone.
    if (rewarded) {
        Deliver(&AdNetworkEvents::onEnded);
        Record({{"type", "reward"}});
        Deliver(&AdNetworkEvents::onRewarded, std::string(AdNetwork::kPlacement));
    }
    Record({{"type", "closed"}});
    Deliver(&AdNetworkEvents::onClosed);
}

void FailToShow(const std::string& why) {
    Record({{"type", "show_failed"}});
    Deliver(&AdNetworkEvents::onShowFailed, why);
}

void StartVideo(AdsMode mode) {
    State& s = S();
    s.showing = Video{mode, 0};
    if (s.overlay) AdVideoOverlay::Open();
    Deliver(&AdNetworkEvents::onOpened);
    ImpressionData data{"hunch_stand_in", AdNetwork::kPlacement, "Rewarded Stand-in", std::nullopt};
    // In CloseEarly mode the revenue stays empty, which is written to the journal as null; the
    // impression is still sent.
    if (mode != AdsMode::CloseEarly) data.revenue = AdNetwork::kImpressionRevenue;
    Record({{"type", "impression"},
            {"revenue", data.revenue ? nlohmann::ordered_json(*data.revenue) : nullptr}});
    Deliver(&AdNetworkEvents::onImpression, std::optional<ImpressionData>(data));
    Deliver(&AdNetworkEvents::onStarted);
}

// Reports changes, not states. Starting a video makes availability false and ending it can make it
// true again, so both count as changes here, just like losing the network.
void WatchAvailability() {
    State& s = S();
    const bool available = AdNetwork::IsRewardedVideoAvailable();
    if (available == s.lastAvailable) return;
    // Updated even with tracking off, so switching tracking on later does not announce a change
    // that happened before.
    s.lastAvailable = available;
    if (s.trackNetwork) Deliver(&AdNetworkEvents::onAvailabilityChanged, available);
}

}  // namespace

void AdNetwork::Init(const std::string& appKey, const std::vector<AdUnit>& units) {
    State& s = S();
    // Written before the check for a repeated call, so ignored calls appear in the journal as
    // well.
    Record({{"type", "init"}, {"app_key", appKey}});
    if (s.initCalled) {
        engine::Debug::LogWarning("ad network: initialised twice; the second call is ignored");
        return;
    }
    // Set whether or not the key is valid: after a bad key, a second Init is ignored until
    // ResetRun.
    s.initCalled = true;
    s.appKey = appKey;
    s.units = units;
    s.initialized = IsValidAppKey(appKey);
    if (!s.initialized)
        engine::Debug::LogError("ad network: the application key '" + appKey +
                                "' is not 8 hexadecimal characters; no video will load");
}

void AdNetwork::ShouldTrackNetworkState(bool track) {
    S().trackNetwork = track;
}

void AdNetwork::ValidateIntegration() {
    const State& s = S();
    std::string line = "ad network integration: ";
    if (!s.initCalled) {
        engine::Debug::LogWarning(line + "not initialised");
        return;
    }
    line += s.initialized ? "application key valid" : "application key INVALID";
    line += ", " + std::to_string(s.units.size()) + " ad units";
    line += s.trackNetwork ? ", network tracking on" : ", network tracking off";
    line += ", mode " + std::string(AdsModeName(s.mode));
    engine::Debug::Log(line);
}

bool AdNetwork::IsRewardedVideoAvailable() {
    const State& s = S();
    return s.initialized && s.mode != AdsMode::Unavailable && Network::IsReachable() && !s.showing;
}

void AdNetwork::ShowRewardedVideo() {
    State& s = S();
    Record({{"type", "show"}, {"kind", "rewarded"}});
    // Tested before availability, which is also false during a video and would give the less exact
    // reason. Each refusal is posted as an event, so the caller learns of it later and not from
    // this call.
    if (s.showing) return FailToShow("a video is already showing");
    if (!IsRewardedVideoAvailable()) return FailToShow("no video available");
    if (s.mode == AdsMode::ShowFail) return FailToShow("the video failed to play");
    StartVideo(s.mode);
}

void AdNetwork::OnApplicationPause(bool paused) {
    S().paused = paused;
}

void AdNetwork::Subscribe(AdNetworkEvents events) {
    S().events = std::move(events);
}

void AdNetwork::SetMode(AdsMode mode) {
    S().mode = mode;
}
AdsMode AdNetwork::Mode() {
    return S().mode;
}
void AdNetwork::SetOverlayEnabled(bool enabled) {
    S().overlay = enabled;
}

void AdNetwork::CloseVideo() {
    if (S().showing) EndVideo(false);
}

bool AdNetwork::IsShowing() {
    return S().showing.has_value();
}

float AdNetwork::SecondsLeft() {
    const State& s = S();
    if (!s.showing) return 0;
    // The length follows the mode the video started with, so the countdown agrees with the moment
    // Tick ends it.
    const float length =
        s.showing->mode == AdsMode::CloseEarly ? kCloseEarlySeconds : kVideoSeconds;
    return std::max(0.0f, length - s.showing->elapsed);
}

void AdNetwork::Tick(float unscaledDelta) {
    State& s = S();
    // Comes before the early return, so network changes are noticed while paused or with no video
    // showing. A video that ends further down is therefore seen as a change on the next tick.
    WatchAvailability();
    if (!s.showing || s.paused) return;
    s.showing->elapsed += unscaledDelta;
    // A small tolerance: 250 frames of 0.02 s add up to a hair under 5 in floats.
    constexpr float kEpsilon = 1e-4f;
    if (s.showing->mode == AdsMode::CloseEarly) {
        if (s.showing->elapsed + kEpsilon >= kCloseEarlySeconds) EndVideo(false);
    } else if (s.showing->elapsed + kEpsilon >= kVideoSeconds) {
        EndVideo(true);
    }
}

void AdNetwork::ResetRun() {
    State& s = S();
    // These values are copied out first because s refers to the very state that is overwritten
    // below. The overlay setting survives along with the mode, and the run number goes up by one
    // so that events still queued no longer match.
    const AdsMode mode = s.mode;
    const bool overlay = s.overlay;
    const int run = s.run + 1;
    s = State();
    s.mode = mode;
    s.overlay = overlay;
    s.run = run;
}

}  // namespace services
