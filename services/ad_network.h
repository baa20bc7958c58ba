#pragma once
/// The ad mediation network as the game sees it: initialise with an application key and ad
/// units, network-state tracking, an integration self-check, rewarded-video availability and
/// show, the app's pause state, and events. Events always arrive on the main thread, never
/// inside the call that caused them.
///
/// This build's network is a stand-in that records every call in ads.jsonl. A rewarded video
/// lasts kVideoSeconds of unscaled time (it stands still while the app is paused), then
/// rewards and closes. Its behaviour follows the AdsMode; a video is available only once
/// initialised with a valid key, while the device has a network, in every mode but
/// Unavailable. Each shown video makes one impression, with revenue kImpressionRevenue, or
/// none in CloseEarly mode.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/ads_mode.h"

namespace services {

enum class AdUnit { RewardedVideo, Interstitial, Banner };

struct ImpressionData {
    std::string adNetwork;
    std::string placement;
    std::string instanceName;
    std::optional<double> revenue;  // USD
};

/// What a subscriber hears; any member may be empty.
struct AdNetworkEvents {
    std::function<void(const std::string& placement)> onRewarded;
    std::function<void(const std::string& error)> onShowFailed;
    std::function<void(const std::optional<ImpressionData>& data)> onImpression;
    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void()> onStarted;
    std::function<void()> onEnded;
    std::function<void(bool available)> onAvailabilityChanged;
};

class AdNetwork {
  public:
    static constexpr float kVideoSeconds = 5.0f;
    static constexpr float kCloseEarlySeconds = 2.0f;
    static constexpr double kImpressionRevenue = 0.0085;
    static constexpr const char* kPlacement = "DefaultRewardedVideo";

    // The calls of the game.
    static void Init(const std::string& appKey, const std::vector<AdUnit>& units);
    static void ShouldTrackNetworkState(bool track);
    /// Writes what it finds to the debug log.
    static void ValidateIntegration();
    static bool IsRewardedVideoAvailable();
    static void ShowRewardedVideo();
    static void OnApplicationPause(bool paused);
    /// Replaces the subscriber.
    static void Subscribe(AdNetworkEvents events);

    // The stand-in's own controls.
    static void SetMode(AdsMode mode);
    static AdsMode Mode();
    /// Windowed runs show the video as a full-screen overlay with a close button.
    static void SetOverlayEnabled(bool enabled);
    /// The viewer closes the video (the overlay's close button): no reward unless it has
    /// already been earned.
    static void CloseVideo();
    static bool IsShowing();
    /// Seconds left of the video being shown (0 when none).
    static float SecondsLeft();
    /// Advances a video being shown; once per frame on the main thread (ServicesSystem).
    static void Tick(float unscaledDelta);
    /// Forgets initialisation, subscriber and any video (a fresh run); keeps the mode.
    static void ResetRun();
};

}  // namespace services
