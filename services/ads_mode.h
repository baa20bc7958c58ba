#pragma once
/// How the ad network stand-in behaves (--ads, the "ads" script step).

#include <array>
#include <optional>
#include <string_view>

namespace services {

enum class AdsMode {
    Ready,        // a video is available; it plays to the end and rewards
    Unavailable,  // no video is ever available
    ShowFail,     // a video is available but fails to show
    CloseEarly,   // a video is available; the viewer closes it before the reward
};

inline constexpr std::array<std::string_view, 4> kAdsModeNames{"ready", "unavailable", "show-fail",
                                                               "close-early"};

inline std::string_view AdsModeName(AdsMode mode) {
    return kAdsModeNames[static_cast<size_t>(mode)];
}

inline std::optional<AdsMode> AdsModeFromName(std::string_view name) {
    for (size_t i = 0; i < kAdsModeNames.size(); ++i)
        if (kAdsModeNames[i] == name) return static_cast<AdsMode>(i);
    return std::nullopt;
}

}  // namespace services
