#pragma once
/// Engine time. The frame loop writes these; the game reads them (and sets timeScale).

#include <string>

namespace engine {

struct Time {
    static inline double time = 0;          // scaled seconds since start
    static inline double unscaledTime = 0;  // real seconds since start
    static inline float deltaTime = 0;      // scaled length of this frame
    static inline float unscaledDeltaTime = 0;
    static inline float timeScale = 1;
    static inline float fixedDeltaTime = 0.02f;
    static inline long long frameCount = 0;
    static void Reset() {
        time = unscaledTime = 0;
        deltaTime = unscaledDeltaTime = 0;
        timeScale = 1;
        fixedDeltaTime = 0.02f;
        frameCount = 0;
    }
};

/// Settings the platform honours: frame rate of the window loop, screen sleep.
struct Application {
    static inline int targetFrameRate = -1;
    static inline bool isPlaying = true;
    /// Opens a web or store page; recorded in device.jsonl. Defined in engine/device (link
    /// engine_device to call it).
    static void OpenURL(const std::string& url);
};

struct Screen {
    static inline int width = 1080;
    static inline int height = 1920;
    /// -1 never sleeps, -2 system setting.
    static inline int sleepTimeout = -2;
};

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

}  // namespace engine
