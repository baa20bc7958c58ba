// A sprite whose transparency comes from a second texture ("_AlphaTex") at the same texture
// coordinates. SDL has no second texture unit, so the product is made on the CPU into a
// cached picture, redone only where the alpha texture last changed.
#include <algorithm>
#include <cmath>

#include "engine/render/material_cache.h"
#include "engine/render/render_texture.h"
#include "engine/render/shaders.h"

namespace engine::shaders {
namespace {

// The part of the main picture (top-down pixels) that a change of the alpha texture affects.
PixelRect MapChange(const PixelRect& alphaRect, const Texture& alpha, const Texture& main) {
    // Scales the rectangle and widens it by a pixel against rounding. With main 100 and alpha 50
    // wide, x 10 to 20 becomes 19 to 41.
    float sx = static_cast<float>(main.width()) / alpha.width();
    float sy = static_cast<float>(main.height()) / alpha.height();
    PixelRect r{static_cast<int>(std::floor(alphaRect.x0 * sx)) - 1,
                static_cast<int>(std::floor(alphaRect.y0 * sy)) - 1,
                static_cast<int>(std::ceil(alphaRect.x1 * sx)) + 1,
                static_cast<int>(std::ceil(alphaRect.y1 * sy)) + 1};
    return r.Intersect({0, 0, main.width(), main.height()});
}

// Writes main's colour with the product of both alphas, for the given rows and columns only; the
// rest of the picture keeps its earlier result.
void Compose(Texture2D& out, const PixelView& main, const PixelView& alpha,
             const PixelRect& topDown) {
    int h = out.height();
    // The edit rectangle counts rows from the bottom: at height 10, top-down rows 2 to 5 become 5
    // to 8.
    Color32* pixels = out.EditPixels({topDown.x0, h - topDown.y1, topDown.x1, h - topDown.y0});
    for (int y = topDown.y0; y < topDown.y1; ++y) {
        // Samples at the pixel centre: with 100 main rows over 50 alpha rows, y = 99 gives 49.75,
        // so row 49.
        int ay =
            std::min(alpha.height - 1, static_cast<int>((y + 0.5f) * alpha.height / main.height));
        Color32* row = pixels + static_cast<size_t>(h - 1 - y) * out.width();
        for (int x = topDown.x0; x < topDown.x1; ++x) {
            int ax =
                std::min(alpha.width - 1, static_cast<int>((x + 0.5f) * alpha.width / main.width));
            Color32 c = main.at(x, y);
            // Adding 127 rounds to nearest: 128 and 128 give 16511 / 255 = 64.
            c.a = static_cast<uint8_t>((c.a * alpha.at(ax, ay).a + 127) / 255);
            row[x] = c;
        }
    }
    out.Apply();
}

// An empty result means the cached picture can be used as it is.
PixelRect StalePart(Material::DerivedCache& cache, Texture& main, Texture& alpha) {
    PixelRect whole{0, 0, main.width(), main.height()};
    bool sameInputs = cache.picture && cache.source == &main && cache.secondary == &alpha &&
                      cache.sourceVersion == main.contentVersion();
    if (!sameInputs) return whole;
    if (cache.secondaryVersion == alpha.contentVersion()) return {};
    auto* rt = dynamic_cast<RenderTexture*>(&alpha);
    // lastChange covers the latest change alone, so it is enough only when the cache is exactly
    // one version behind. Cached at 5 with the texture now at 7, the whole picture is redone.
    if (rt && cache.secondaryVersion + 1 == alpha.contentVersion())
        return MapChange(rt->lastChange(), alpha, main);
    return whole;
}

}  // namespace

void DrawSpriteExternalAlpha(DrawContext& target, const DrawBatch& batch,
                             const Material& material) {
    Texture* main = batch.texture ? batch.texture : material.mainTexture();
    Texture* alpha = material.GetTexture("_AlphaTex");
    if (!main || !alpha) return DrawSprite(target, batch, &material);
    auto& cache = material.derived();
    // Must run before the cache fields below are overwritten, since it compares against them.
    PixelRect stale = StalePart(cache, *main, *alpha);
    // A new source may differ in size. StalePart has then returned the whole picture, so the fresh
    // one is filled completely.
    if (!cache.picture || cache.source != main)
        cache.picture = std::make_shared<Texture2D>(main->width(), main->height());
    if (!stale.empty()) Compose(*cache.picture, main->view(), alpha->view(), stale);
    cache.source = main;
    cache.sourceVersion = main->contentVersion();
    cache.secondary = alpha;
    cache.secondaryVersion = alpha->contentVersion();
    target.DrawTriangles(cache.picture.get(), Placed(batch, material.color()), batch.indices,
                         batch.blend);
}

}  // namespace engine::shaders
