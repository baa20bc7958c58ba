// A highlight band sweeping diagonally over a picture. The band is cut out of the picture's
// triangles in two halves (brightening towards the middle, then fading), so vertex colours
// carry the soft edges exactly, and it is drawn additively with a white silhouette of the
// picture so it never spills past the picture's own shape.
#include <algorithm>

#include "engine/render/material_cache.h"
#include "engine/render/shaders.h"

namespace engine::shaders {
namespace {

constexpr float kPeakAlpha = 0.7f;

struct BandVertex {
    DrawVertex v;
    float s;  // position along the sweep, 0 at the picture's top-left corner, 1 at bottom-right
};

BandVertex Mix(const BandVertex& a, const BandVertex& b, float t) {
    BandVertex r;
    r.v.position = Vector2::Lerp(a.v.position, b.v.position, t);
    r.v.uv = Vector2::Lerp(a.v.uv, b.v.uv, t);
    r.v.color = Color::Lerp(a.v.color, b.v.color, t);
    r.s = a.s + (b.s - a.s) * t;
    return r;
}

// Keeps the part of a convex polygon on one side of s = limit.
std::vector<BandVertex> ClipBy(const std::vector<BandVertex>& poly, float limit, bool keepAbove) {
    std::vector<BandVertex> out;
    for (size_t i = 0; i < poly.size(); ++i) {
        const BandVertex& a = poly[i];
        const BandVertex& b = poly[(i + 1) % poly.size()];
        bool aIn = keepAbove ? a.s >= limit : a.s <= limit;
        bool bIn = keepAbove ? b.s >= limit : b.s <= limit;
        if (aIn) out.push_back(a);
        if (aIn != bIn) out.push_back(Mix(a, b, (limit - a.s) / (b.s - a.s)));
    }
    return out;
}

void AddPiece(const std::vector<BandVertex>& tri, float lo, float hi, bool rising, DrawBatch& out) {
    auto poly = ClipBy(ClipBy(tri, lo, true), hi, false);
    if (poly.size() < 3) return;
    int base = static_cast<int>(out.vertices.size());
    for (BandVertex& p : poly) {
        float f = (p.s - lo) / (hi - lo);
        float a = kPeakAlpha * (rising ? f : 1.0f - f);
        out.vertices.push_back({p.v.position, {1, 1, 1, a * p.v.color.a}, p.v.uv});
    }
    for (size_t i = 1; i + 1 < poly.size(); ++i) {
        out.indices.push_back(base);
        out.indices.push_back(base + static_cast<int>(i));
        out.indices.push_back(base + static_cast<int>(i) + 1);
    }
}

// White where the picture is, with the picture's alpha.
Texture2D* Silhouette(Texture& main, Material::DerivedCache& cache) {
    if (cache.picture && cache.source == &main && cache.sourceVersion == main.contentVersion())
        return cache.picture.get();
    PixelView v = main.view();
    std::vector<Color32> pixels(static_cast<size_t>(v.width) * v.height);
    for (int y = 0; y < v.height; ++y)
        for (int x = 0; x < v.width; ++x)
            pixels[static_cast<size_t>(v.height - 1 - y) * v.width + x] = {255, 255, 255,
                                                                           v.at(x, y).a};
    cache.picture = Texture2D::FromPixels(v.width, v.height, std::move(pixels));
    cache.source = &main;
    cache.sourceVersion = main.contentVersion();
    return cache.picture.get();
}

DrawBatch Band(const DrawBatch& batch, float width, float t) {
    float sMin = 1e9f, sMax = -1e9f;
    for (const DrawVertex& v : batch.vertices) {
        sMin = std::min(sMin, v.uv.x + v.uv.y);
        sMax = std::max(sMax, v.uv.x + v.uv.y);
    }
    float span = std::max(sMax - sMin, 1e-6f);
    float half = std::max(width, 1e-3f) * 0.5f;
    float centre = -half + t * (1.0f + 2.0f * half);
    DrawBatch band;
    band.toTarget = batch.toTarget;
    for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
        std::vector<BandVertex> tri;
        for (size_t k = 0; k < 3; ++k) {
            const DrawVertex& v = batch.vertices[batch.indices[i + k]];
            tri.push_back({v, (v.uv.x + v.uv.y - sMin) / span});
        }
        AddPiece(tri, centre - half, centre, true, band);
        AddPiece(tri, centre, centre + half, false, band);
    }
    return band;
}

}  // namespace

void DrawShine(DrawContext& target, const DrawBatch& batch, const Material& material) {
    DrawSprite(target, batch, &material);
    Texture* main = batch.texture ? batch.texture : material.mainTexture();
    if (!main) return;
    float t = std::clamp(material.GetFloat("_TimeController"), 0.0f, 1.0f);
    DrawBatch band = Band(batch, material.GetFloat("_Width"), t);
    if (band.indices.empty()) return;
    Texture2D* silhouette = Silhouette(*main, material.derived());
    target.DrawTriangles(silhouette, Placed(band, Color::white()), band.indices,
                         BlendMode::Additive);
}

}  // namespace engine::shaders
