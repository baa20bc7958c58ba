#pragma once
/// Geometry of a partly filled image (progress bars, radial timers), in the element's local
/// space (y up). Pure math, shared by drawing and tests.

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/math.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

template <>
struct EnumTraits<FillMethod> {
    static constexpr std::array<std::string_view, 3> names{"Horizontal", "Vertical", "Radial360"};
};

/// Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
/// Radial360: 0 bottom, 1 right, 2 top, 3 left.
struct FillSpec {
    FillMethod method = FillMethod::Horizontal;
    int origin = 0;
    float amount = 1;  // clamped to [0, 1]
    bool clockwise = true;
};

struct FillPoint {
    Vector2 position;  // local space
    Vector2 uv;        // fractions of the picture, (0, 0) its lower-left corner
};

/// A convex (horizontal, vertical) or star-shaped around its first point (radial) polygon,
/// to be drawn as a triangle fan from the first point; empty when nothing is filled.
std::vector<FillPoint> FillPolygon(const Rect& rect, const FillSpec& fill);

/// Area enclosed by a fan polygon (for checks).
float FanArea(const std::vector<FillPoint>& polygon);

}  // namespace engine
