#pragma once
// Stepping the engine in tests: every test folder steps frames of the same length, so a figure
// in seconds means the same in each of them.
#include <functional>

#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace test_support {

/// The frame length the tests step by (50 frames a second).
inline constexpr float kFrameSeconds = 0.02f;

inline void RunFrames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Get().Frame(kFrameSeconds, 1);
}

inline void RunSeconds(float seconds) {
    RunFrames(static_cast<int>(seconds / kFrameSeconds + 0.5f));
}

/// Runs frames until `done` holds; false when it never did within `maxFrames`.
inline bool RunUntilFrames(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        RunFrames(1);
    }
    return done();
}

/// Runs frames until `done` holds or `seconds` of engine time pass; the engine time then.
inline double RunUntilSeconds(const std::function<bool()>& done, double seconds) {
    const double end = engine::Time::unscaledTime + seconds;
    while (!done() && engine::Time::unscaledTime < end) RunFrames(1);
    return engine::Time::unscaledTime;
}

}  // namespace test_support
