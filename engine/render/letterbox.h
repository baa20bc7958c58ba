#pragma once
/// Fitting the logical screen into a window of another shape: as large as fits, centred, with
/// bars on the two sides that are left over. Pure arithmetic, shared by the window and tests.

#include <algorithm>

#include "engine/core/math.h"

namespace engine {

struct Letterbox {
    float x = 0, y = 0;  // top-left of the logical screen in output pixels
    float scale = 1;     // output pixels per logical pixel

    static Letterbox Fit(int outputWidth, int outputHeight, int logicalWidth, int logicalHeight) {
        float scale = std::min(static_cast<float>(outputWidth) / std::max(1, logicalWidth),
                               static_cast<float>(outputHeight) / std::max(1, logicalHeight));
        return {(outputWidth - logicalWidth * scale) * 0.5f,
                (outputHeight - logicalHeight * scale) * 0.5f, scale};
    }
    /// An output pixel as a logical screen pixel (outside the screen inside the bars).
    Vector2 ToScreen(Vector2 output) const {
        return {(output.x - x) / scale, (output.y - y) / scale};
    }
};

}  // namespace engine
