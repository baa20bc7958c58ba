/*
 * Cuts a simple polygon into triangles by ear clipping. TriangulatePolygon drops repeated points,
 * turns the ring counter-clockwise and hands it to EarClipper. Run then removes one corner per
 * ClipOne call until fewer than three are left or none can be cut, and returns the triangles found
 * so far.
 */
#include "engine/physics/polygon_triangulate.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Positive when o, a, b turn counter-clockwise; for (0,0), (1,0), (0,1) it is 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float SignedArea(const std::vector<Vector2>& p) {
    float twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        Vector2 a = p[i], b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

std::vector<Vector2> WithoutRepeats(const std::vector<Vector2>& outline) {
    std::vector<Vector2> out;
    for (Vector2 p : outline)
        if (out.empty() || !(out.back() == p)) out.push_back(p);
    while (out.size() > 1 && out.front() == out.back()) out.pop_back();
    return out;
}

bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Relative tolerance so that huge and tiny outlines are judged alike.
bool Flat(Vector2 a, Vector2 b, Vector2 c) {
    float scale = std::max((b - a).sqrMagnitude(), (c - b).sqrMagnitude());
    return std::fabs(Cross(a, b, c)) <= 1e-6f * scale;
}

class EarClipper {
  public:
    explicit EarClipper(std::vector<Vector2> ring) : ring_(std::move(ring)) {}

    std::vector<std::vector<Vector2>> Run() {
        // Each successful clip shortens the ring, so the loop ends; five points give at most three
        // triangles.
        while (ring_.size() >= 3 && ClipOne()) {
        }
        return std::move(triangles_);
    }

  private:
    // For i = 0 the caller's i - 1 wraps around, and adding the size wraps it back to the last
    // point.
    Vector2 At(size_t i) const { return ring_[(i + ring_.size()) % ring_.size()]; }

    bool IsEar(size_t i) const {
        Vector2 a = At(i - 1), b = At(i), c = At(i + 1);
        if (Cross(a, b, c) <= 0) return false;
        for (size_t j = 0; j < ring_.size(); ++j) {
            Vector2 p = ring_[j];
            // Compared by value, so another ring point at the same place as a corner does not
            // block the ear.
            if (p == a || p == b || p == c) continue;
            if (InsideTriangle(p, a, b, c)) return false;
        }
        return true;
    }

    bool ClipOne() {
        // Flat corners go first and leave no triangle, since theirs would have almost no area.
        for (size_t i = 0; i < ring_.size(); ++i)
            if (Flat(At(i - 1), At(i), At(i + 1))) {
                ring_.erase(ring_.begin() + static_cast<long>(i));
                return true;
            }
        for (size_t i = 0; i < ring_.size(); ++i)
            if (IsEar(i)) {
                triangles_.push_back({At(i - 1), At(i), At(i + 1)});
                ring_.erase(ring_.begin() + static_cast<long>(i));
                return true;
            }
        return false;
    }

    std::vector<Vector2> ring_;
    std::vector<std::vector<Vector2>> triangles_;
};

}  // namespace

std::vector<std::vector<Vector2>> TriangulatePolygon(const std::vector<Vector2>& outline) {
    std::vector<Vector2> ring = WithoutRepeats(outline);
    if (ring.size() < 3) return {};
    // IsEar and InsideTriangle take a positive cross product as inward, which holds only for a
    // counter-clockwise ring.
    if (SignedArea(ring) < 0) std::reverse(ring.begin(), ring.end());
    return EarClipper(std::move(ring)).Run();
}

}  // namespace engine
