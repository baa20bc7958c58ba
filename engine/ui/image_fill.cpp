/*
 * Builds the outline of a partly filled rectangle as points that pair a local position with a
 * picture coordinate. FillPolygon clamps the amount and hands it to a straight band or a radial
 * sweep. Both return their points in fan order, and the radial one starts at the rectangle's
 * centre.
 */
#include "engine/ui/image_fill.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Points are computed in the unit square [-1, 1]^2 and then stretched over the rectangle, so
// a radial fill reaches a corner at every eighth turn whatever the rectangle's shape.
FillPoint FromUnit(const Rect& rect, Vector2 unit) {
    Vector2 uv{(unit.x + 1) * 0.5f, (unit.y + 1) * 0.5f};
    return {{rect.x + uv.x * rect.width, rect.y + uv.y * rect.height}, uv};
}

FillPoint FromFraction(const Rect& rect, float u, float v) {
    return {{rect.x + u * rect.width, rect.y + v * rect.height}, {u, v}};
}

std::vector<FillPoint> Linear(const Rect& rect, const FillSpec& fill, float amount) {
    float lo = 0, hi = amount;
    // Filling from the far side keeps the high end fixed: an amount of 0.25 covers 0.75 to 1.
    if (fill.origin == 1) lo = 1 - amount, hi = 1;
    if (fill.method == FillMethod::Horizontal)
        return {FromFraction(rect, lo, 0), FromFraction(rect, hi, 0), FromFraction(rect, hi, 1),
                FromFraction(rect, lo, 1)};
    return {FromFraction(rect, 0, lo), FromFraction(rect, 1, lo), FromFraction(rect, 1, hi),
            FromFraction(rect, 0, hi)};
}

Vector2 OnSquare(float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    Vector2 d{std::cos(r), std::sin(r)};
    // Dividing by the larger component pushes the circle point out to the square's edge: 45
    // degrees goes from about (0.707, 0.707) to (1, 1).
    float t = 1 / std::max(std::fabs(d.x), std::fabs(d.y));
    return d * t;
}

float StartAngle(int origin) {
    static constexpr float starts[] = {-90, 0, 90, 180};
    return starts[origin >= 0 && origin < 4 ? origin : 0];
}

// From the bottom, clockwise, with amount 0.5, the start is -90 and the sweep 180. The lower-left
// corner lies 45 along and the upper-left 135, so the points are centre, bottom, those two corners
// and top: the left half.
std::vector<FillPoint> Radial(const Rect& rect, const FillSpec& fill, float amount) {
    float start = StartAngle(fill.origin);
    float sign = fill.clockwise ? -1.0f : 1.0f;
    float sweep = amount * 360;
    std::vector<FillPoint> out{FromUnit(rect, {0, 0}), FromUnit(rect, OnSquare(start))};
    // The corners passed on the way, in the order the sweep reaches them.
    std::vector<float> corners;
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        float along = std::fmod(sign * (corner - start), 360.0f);
        if (along < 0) along += 360;
        // The comparison is strict because a corner exactly at the sweep's end is added by the
        // final point below.
        if (along > 0 && along < sweep) corners.push_back(along);
    }
    std::sort(corners.begin(), corners.end());
    for (float along : corners) out.push_back(FromUnit(rect, OnSquare(start + sign * along)));
    out.push_back(FromUnit(rect, OnSquare(start + sign * sweep)));
    return out;
}

}  // namespace

std::vector<FillPoint> FillPolygon(const Rect& rect, const FillSpec& fill) {
    float amount = Mathf::Clamp01(fill.amount);
    if (amount <= 0) return {};
    if (fill.method == FillMethod::Radial360) return Radial(rect, fill, amount);
    return Linear(rect, fill, amount);
}

float FanArea(const std::vector<FillPoint>& polygon) {
    float twice = 0;
    for (size_t i = 1; i + 1 < polygon.size(); ++i) {
        Vector2 a = polygon[i].position - polygon[0].position;
        Vector2 b = polygon[i + 1].position - polygon[0].position;
        // Taking the absolute value per triangle makes the area the same for clockwise and
        // counter-clockwise fans.
        twice += std::fabs(a.x * b.y - a.y * b.x);
    }
    return twice / 2;
}

}  // namespace engine
