/*
 * Turns a polyline into triangles in three stages: the points are thinned and given a width and
 * colour, each neighbouring pair becomes a quad, and pie slices fill the corners and ends. Every
 * piece appends its own vertices to one mesh through the builder, so quads and slices share none
 * and may overlap on the inner side of a corner.
 */
#include "engine/render/line_geometry.h"

#include <cmath>

namespace engine {
namespace {

struct Sample {
    Vector2 p;
    float t;     // share of the length travelled, 0 to 1
    float half;  // half width
    Color color;
};

// Points within 1e-6 of the last kept one are dropped: a zero-length segment has no direction, and
// a total length of zero would break the division below.
std::vector<Sample> Samples(const std::vector<Vector2>& points, const LineStyle& style) {
    std::vector<Vector2> kept;
    for (Vector2 p : points)
        if (kept.empty() || (p - kept.back()).sqrMagnitude() > 1e-12f) kept.push_back(p);
    // Repeating the first point makes the closing side an ordinary segment. Input that already
    // ends at its start is left as it is.
    if (style.loop && kept.size() > 2 && (kept.front() - kept.back()).sqrMagnitude() > 1e-12f)
        kept.push_back(kept.front());
    if (kept.size() < 2) return {};
    std::vector<float> along(kept.size(), 0.0f);
    for (size_t i = 1; i < kept.size(); ++i)
        along[i] = along[i - 1] + Vector2::Distance(kept[i - 1], kept[i]);
    std::vector<Sample> out;
    for (size_t i = 0; i < kept.size(); ++i) {
        // Points at 0, 1 and 4 along x get t = 0, 0.25 and 1; widths from 2 to 4 then give the
        // middle one 2.5.
        float t = along[i] / along.back();
        float width = style.startWidth + (style.endWidth - style.startWidth) * t;
        out.push_back({kept[i], t, width * 0.5f, Color::Lerp(style.startColor, style.endColor, t)});
    }
    return out;
}

// A quarter turn counter-clockwise, so the left side of travel: (1, 0) gives (0, 1).
Vector2 Normal(Vector2 d) {
    return {-d.y, d.x};
}

class Builder {
  public:
    explicit Builder(LineMesh& mesh) : mesh_(mesh) {}

    int Add(Vector2 p, Color c, Vector2 uv) {
        mesh_.vertices.push_back({p, c, uv});
        return static_cast<int>(mesh_.vertices.size()) - 1;
    }
    void Triangle(int a, int b, int c) { mesh_.indices.insert(mesh_.indices.end(), {a, b, c}); }

    void Segment(const Sample& a, const Sample& b) {
        Vector2 n = Normal((b.p - a.p).normalized());
        int a0 = Add(a.p + n * a.half, a.color, {a.t, 0});
        int a1 = Add(a.p - n * a.half, a.color, {a.t, 1});
        int b0 = Add(b.p + n * b.half, b.color, {b.t, 0});
        int b1 = Add(b.p - n * b.half, b.color, {b.t, 1});
        Triangle(a0, a1, b0);
        Triangle(a1, b1, b0);
    }

    // A pie slice around the sample's point, from the direction `from` turning by `sweep` radians.
    void Fan(const Sample& s, Vector2 from, float sweep, int steps) {
        int centre = Add(s.p, s.color, {s.t, 0.5f});
        float start = std::atan2(from.y, from.x);
        int previous = Add(s.p + from * s.half, s.color, {s.t, 0});
        for (int k = 1; k <= steps; ++k) {
            float a = start + sweep * static_cast<float>(k) / static_cast<float>(steps);
            int next = Add(s.p + Vector2(std::cos(a), std::sin(a)) * s.half, s.color, {s.t, 0});
            Triangle(centre, previous, next);
            previous = next;
        }
    }

    // Fills the outer side of the corner between two directions.
    void Join(const Sample& s, Vector2 dirIn, Vector2 dirOut, int cornerVertices) {
        // Positive for a left turn, whose gap opens on the right. Going (1, 0) then (0, 1), turn
        // is +90 degrees and the slice sweeps from (0, -1) to (1, 0), the right side of the next
        // segment.
        float cross = dirIn.x * dirOut.y - dirIn.y * dirOut.x;
        float turn = std::atan2(cross, Vector2::Dot(dirIn, dirOut));
        if (std::fabs(turn) < 1e-4f) return;
        Vector2 outer = turn > 0 ? -Normal(dirIn) : Normal(dirIn);
        Fan(s, outer, turn, cornerVertices + 1);
    }

  private:
    LineMesh& mesh_;
};

}  // namespace

LineMesh BuildLineMesh(const std::vector<Vector2>& points, const LineStyle& style) {
    LineMesh mesh;
    auto s = Samples(points, style);
    if (s.empty()) return mesh;
    Builder b(mesh);
    size_t n = s.size();
    for (size_t i = 0; i + 1 < n; ++i) b.Segment(s[i], s[i + 1]);
    auto dir = [&](size_t i) { return (s[i + 1].p - s[i].p).normalized(); };
    for (size_t i = 1; i + 1 < n; ++i) b.Join(s[i], dir(i - 1), dir(i), style.cornerVertices);
    // A closed triangle has four samples, its first point counted twice; with fewer the line is
    // capped like an open one.
    bool closed = style.loop && n > 3;
    if (closed) {
        b.Join(s[n - 1], dir(n - 2), dir(0), style.cornerVertices);
    } else if (style.capVertices > 0) {
        // Both half circles turn counter-clockwise: from the left side round the back at the
        // start, from the right side round the front at the end.
        b.Fan(s[0], Normal(dir(0)), Mathf::PI, style.capVertices + 1);
        b.Fan(s[n - 1], -Normal(dir(n - 2)), Mathf::PI, style.capVertices + 1);
    }
    return mesh;
}

}  // namespace engine
