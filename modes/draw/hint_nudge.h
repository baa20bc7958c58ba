#pragma once
/// When a player who keeps missing a Draw level is pointed, gently, at the hint button.

namespace drawmode {

/// Failed tries on one level before the first nudge.
inline constexpr int kFailuresBeforeNudge = 2;
/// Failed tries between one nudge and the next, so a player still trying is not nagged.
inline constexpr int kFailuresBetweenNudges = 3;

/// Whether the failure that brought the level's count to `failures` earns a nudge: the second,
/// then every third one after it.
constexpr bool NudgeAfterFailure(int failures) {
    return failures >= kFailuresBeforeNudge &&
           (failures - kFailuresBeforeNudge) % kFailuresBetweenNudges == 0;
}

}  // namespace drawmode
