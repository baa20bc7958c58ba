#pragma once
/// Which logical screen a window or a page of a given size shows: the output's own shape when
/// the game is laid out for it, else the nearest shape it is laid out for (the rest becomes
/// letterbox, see Letterbox). The logical width stays what the run began with, so pictures keep
/// their resolution and a resize changes only how much the screen holds upright.
/// Pure arithmetic, shared by the window loop and tests.

#include <algorithm>
#include <cmath>

namespace engine {

/// Width over height of the narrowest and the widest screens a game is laid out for.
struct ScreenShapes {
    float narrowest = 0;
    float widest = 0;

    /// The same range, widened to take in `width` x `height` (the size a run was started at,
    /// which stays reachable whatever the range says).
    ScreenShapes Including(int width, int height) const {
        const float shape = static_cast<float>(width) / static_cast<float>(std::max(1, height));
        return {std::min(narrowest, shape), std::max(widest, shape)};
    }
};

struct ScreenSize {
    int width = 0;
    int height = 0;
    bool operator==(const ScreenSize&) const = default;
};

/// The logical screen, `logicalWidth` pixels across, for an output of outputWidth x
/// outputHeight pixels. An empty output (a minimised window) keeps the shape at its widest.
inline ScreenSize FitScreen(int outputWidth, int outputHeight, int logicalWidth,
                            ScreenShapes shapes) {
    const float widest = std::max(shapes.widest, shapes.narrowest);
    float shape = outputWidth > 0 && outputHeight > 0
                      ? static_cast<float>(outputWidth) / static_cast<float>(outputHeight)
                      : widest;
    if (shapes.narrowest > 0) shape = std::clamp(shape, shapes.narrowest, widest);
    const int width = std::max(1, logicalWidth);
    if (!(shape > 0)) return {width, width};  // no output and no range: nothing to follow
    const long height = std::lround(static_cast<double>(width) / static_cast<double>(shape));
    return {width, static_cast<int>(std::clamp(height, 1L, 65536L))};
}

}  // namespace engine
