#pragma once
/// The screen-shape factor of the shell: tall screens (narrower than 0.56) get 0.9.

#include <cstdio>
#include <string>

inline float ScreenRatio(int width, int height) {
    return height != 0 ? static_cast<float>(width) / static_cast<float>(height) : 0.0f;
}

inline float RatioScaleFor(float ratio) {
    return ratio < 0.56f ? 0.9f : 1.0f;
}

/// "ratio :" followed by the ratio, with the seven significant digits a float carries.
inline std::string RatioLogLine(float ratio) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(ratio));
    return std::string("ratio :") + buf;
}
