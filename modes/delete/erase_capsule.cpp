#include "modes/delete/erase_capsule.h"

#include <algorithm>

namespace erase {

PixelBox PixelBox::Union(const PixelBox& o) const {
    if (o.empty()) return *this;
    if (empty()) return o;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

// A radius beyond the picture's size reaches no further pixel; holding it there keeps the box
// arithmetic inside int whatever radius a level asks for.
PixelBox VisitedBox(Vector2Int from, Vector2Int to, int r, int w, int h) {
    r = std::clamp(r, 0, std::max(w, h));
    return {
        std::clamp(std::min(to.x, from.x) - r, 0, w), std::clamp(std::min(to.y, from.y) - r, 0, h),
        std::clamp(std::max(to.x, from.x) + r, 0, w), std::clamp(std::max(to.y, from.y) + r, 0, h)};
}

namespace {

/// Squared distance from a pixel to the nearest point of the segment. The arithmetic is the
/// one the levels' ratios were tuned with, step for step (a division, not a multiplication by
/// the inverse), so that pixels exactly r away fall on the same side every time.
struct Segment {
    float ax, ay, dx, dy, len2;
    bool point;
    Segment(Vector2Int a, Vector2Int b)
        : ax(static_cast<float>(a.x)),
          ay(static_cast<float>(a.y)),
          dx(static_cast<float>(b.x - a.x)),
          dy(static_cast<float>(b.y - a.y)),
          len2(dx * dx + dy * dy),
          point(b == a) {}
    float SquaredDistance(float px, float py) const {
        float lx = ax, ly = ay;
        if (!point) {
            float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0f, 1.0f);
            lx = ax + dx * t;
            ly = ay + dy * t;
        }
        float ex = px - lx, ey = py - ly;
        return ex * ex + ey * ey;
    }
};

}  // namespace

StepResult EraseCapsule(engine::Color32* pixels, int w, int h, Vector2Int from, Vector2Int to,
                        int r) {
    StepResult result;
    if (!pixels || w <= 0 || h <= 0 || r < 0) return result;
    r = std::min(r, std::max(w, h));
    const PixelBox box = VisitedBox(from, to, r, w, h);
    const Segment segment(from, to);
    const float r2 = static_cast<float>(r) * static_cast<float>(r);
    int minX = box.x1, maxX = box.x0 - 1, minY = box.y1, maxY = box.y0 - 1;
    for (int y = box.y0; y < box.y1; ++y) {
        engine::Color32* row = pixels + static_cast<size_t>(y) * w;
        const float fy = static_cast<float>(y);
        int rowCleared = 0;
        for (int x = box.x0; x < box.x1; ++x) {
            engine::Color32& px = row[x];
            if (px.a < kErasableAlpha) continue;
            if (segment.SquaredDistance(static_cast<float>(x), fy) > r2) continue;
            px = engine::Color32{};
            ++rowCleared;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
        }
        if (rowCleared == 0) continue;
        result.cleared += rowCleared;
        minY = std::min(minY, y);
        maxY = y;
    }
    if (result.cleared > 0) result.changed = {minX, minY, maxX + 1, maxY + 1};
    return result;
}

int CountVisible(const engine::Color32* pixels, int count) {
    int visible = 0;
    for (int i = 0; i < count; ++i) visible += pixels[i].a >= kCountedAlpha;
    return visible;
}

}  // namespace erase
