/*
 * Measures and reshapes paths held as lists of points: even spacing, smoothing, sideways shifts,
 * direction of travel and centres. The functions keep no state and return new values, leaving
 * their input alone. Resample and StationsAlong turn a spacing into a whole number of equal steps,
 * then look each one up with PointAtLength, which walks from the first point every time.
 */
#include "modes/draw/stroke_path.h"

#include <algorithm>
#include <cmath>

namespace drawmode {

namespace {

using engine::Vector2;

Vector2 LeftNormal(Vector2 d) {
    Vector2 n = d.normalized();
    return {-n.y, n.x};
}

}  // namespace

float PathLength(const Path& points) {
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += Vector2::Distance(points[i - 1], points[i]);
    return total;
}

// The spacing is a target: a length of 1 at 0.3 rounds to 3 steps of 0.333, so 4 points. A path
// without length collapses to one point.
Path Resample(const Path& points, float spacing) {
    if (points.empty() || !(spacing > 0)) return points;
    float total = PathLength(points);
    if (total <= 0) return {points.front()};
    int steps = std::max(1, static_cast<int>(std::lround(total / spacing)));
    Path out;
    out.reserve(static_cast<size_t>(steps) + 1);
    for (int i = 0; i < steps; ++i)
        out.push_back(
            PointAtLength(points, total * static_cast<float>(i) / static_cast<float>(steps)));
    // Copied rather than computed, so rounding cannot shift the end.
    out.push_back(points.back());
    return out;
}

Path Smooth(const Path& points, int passes) {
    Path out = points;
    if (out.size() < 3) return out;
    Path next = out;
    for (int p = 0; p < passes; ++p) {
        // Reads `out` and writes `next`, so a pass never mixes in points it has already moved.
        // Both ends stay fixed; a point at height 1 between two at 0 drops to 0.5.
        for (size_t i = 1; i + 1 < out.size(); ++i)
            next[i] = (out[i - 1] + out[i] * 2 + out[i + 1]) / 4;
        out.swap(next);
        next = out;
    }
    return out;
}

Path Offset(const Path& points, float distance) {
    Path out;
    out.reserve(points.size());
    Vector2 normal{0, 0};
    for (size_t i = 0; i < points.size(); ++i) {
        Vector2 before = i > 0 ? points[i] - points[i - 1] : Vector2{};
        Vector2 after = i + 1 < points.size() ? points[i + 1] - points[i] : Vector2{};
        Vector2 d = before.normalized() + after.normalized();
        // Where the two directions cancel out, as in a sharp turn back, the previous point's
        // normal carries on. A positive distance shifts to the left of travel.
        if (d.sqrMagnitude() > 1e-12f) normal = LeftNormal(d);
        out.push_back(points[i] + normal * distance);
    }
    return out;
}

// Lengths outside the path clamp to its ends. On (0,0), (2,0), (2,3), length 3 uses up the first 2
// and lands a third of the way up the second stretch, at (2,1).
Vector2 PointAtLength(const Path& points, float length) {
    if (points.empty()) return {};
    if (length <= 0) return points.front();
    for (size_t i = 1; i < points.size(); ++i) {
        float seg = Vector2::Distance(points[i - 1], points[i]);
        if (length <= seg && seg > 0) return Vector2::Lerp(points[i - 1], points[i], length / seg);
        length -= seg;
    }
    return points.back();
}

// Exactly on a joint the earlier stretch's direction wins; past the end the last one holds, and a
// path without length gives zero.
Vector2 DirectionAtLength(const Path& points, float length) {
    Vector2 last{0, 0};
    for (size_t i = 1; i < points.size(); ++i) {
        Vector2 d = points[i] - points[i - 1];
        float seg = d.magnitude();
        if (seg <= 0) continue;
        last = d / seg;
        if (length <= seg) return last;
        length -= seg;
    }
    return last;
}

std::vector<Station> StationsAlong(const Path& points, float spacing) {
    std::vector<Station> out;
    float total = PathLength(points);
    if (total <= 0 || !(spacing > 0)) return out;
    // A hair short of a whole number of spacings (resampling rounds) still counts as whole.
    int count = std::max(1, static_cast<int>(total / spacing + 1e-3f));
    // The gap stretches to fill the path, with half a gap left at each end: a length of 1 at 0.4
    // gives 2 stations, at 0.25 and 0.75.
    float gap = total / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        float s = gap * (static_cast<float>(i) + 0.5f);
        out.push_back({PointAtLength(points, s), DirectionAtLength(points, s)});
    }
    return out;
}

Path StartingNear(const Path& points, Vector2 start) {
    if (points.size() < 2) return points;
    if (Vector2::Distance(points.back(), start) < Vector2::Distance(points.front(), start))
        return Path(points.rbegin(), points.rend());
    return points;
}

// Only the two ends are compared, so a path that doubles back between them keeps its order.
Path LeftToRight(const Path& points) {
    if (points.size() >= 2 && points.back().x < points.front().x)
        return Path(points.rbegin(), points.rend());
    return points;
}

float SignedArea(const Path& points) {
    float twice = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2& a = points[i];
        const Vector2& b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice;
}

// Uses just the sign of the area, with the last point joined to the first; a path enclosing
// nothing keeps its order.
Path CounterClockwise(const Path& points) {
    if (SignedArea(points) < 0) return Path(points.rbegin(), points.rend());
    return points;
}

Vector2 Centre(const Path& points) {
    if (points.empty()) return {};
    // The middle of the line as a wire: each stretch counts by its length, so bunched finger
    // points and a loop's doubled start do not pull the centre their way.
    Vector2 sum{0, 0};
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        float seg = Vector2::Distance(points[i - 1], points[i]);
        sum += (points[i - 1] + points[i]) * (seg / 2);
        total += seg;
    }
    return total > 0 ? sum / total : points.front();
}

// The earliest point wins a tie. An empty path also gives 0, so callers must rule that out before
// indexing, as RouteOf does.
size_t NearestIndex(const Path& points, Vector2 to) {
    size_t best = 0;
    for (size_t i = 1; i < points.size(); ++i)
        if ((points[i] - to).sqrMagnitude() < (points[best] - to).sqrMagnitude()) best = i;
    return best;
}

}  // namespace drawmode
