#include "modes/glass/lens_cover.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "modes/glass/glass_lens.h"

using engine::Color32;

void LensCover::Start() {
    if (!MakeWorkingCopy()) return;
    LateUpdate();
}

bool LensCover::MakeWorkingCopy() {
    renderer_ = GetComponent<engine::SpriteRenderer>();
    const std::string where = "LensCover '" + gameObject().Path() + "': ";
    if (!renderer_ || !renderer_->sprite) {
        engine::Debug::LogError(where + "needs a SpriteRenderer with a sprite");
        return false;
    }
    const std::shared_ptr<engine::Sprite> sprite = renderer_->sprite;
    engine::Texture2D* source = sprite->texture2D();
    if (!source) {
        engine::Debug::LogError(where + "its sprite's texture has no readable pixels");
        return false;
    }
    w_ = source->width();
    h_ = source->height();
    original_ = source->GetPixels32();
    // The shown texture is the one working copy: holes are cut into it and restored from
    // original_, row by row.
    texture_ = engine::Texture2D::FromPixels(w_, h_, original_);
    texture_->filterMode = source->filterMode;
    texture_->name = source->name + " (lens)";
    renderer_->sprite =
        engine::Sprite::Create(texture_, sprite->rect(), sprite->pivot(), sprite->pixelsPerUnit());
    return true;
}

bool LensCover::LensOnPicture(Circle& out) const {
    const GlassLens* lens = GlassLens::Shown();
    if (!lens || !renderer_ || !renderer_->sprite) return false;
    const engine::Sprite& sprite = *renderer_->sprite;
    const engine::Vector2 local = transform().InverseTransformPoint(lens->worldCenter());
    const engine::Rect bounds = sprite.localBounds();
    const float ppu = sprite.pixelsPerUnit();
    const engine::Vector3 scale = transform().lossyScale();
    const float localPerWorld = 1.0f / std::max(1e-4f, std::fabs(scale.x));
    out.x = sprite.rect().x + (local.x - bounds.x) * ppu;
    out.y = sprite.rect().y + (local.y - bounds.y) * ppu;
    out.radius = lens->radius * localPerWorld * ppu;
    out.soft = std::max(0.0f, lens->softEdge) * localPerWorld * ppu;
    return out.radius > 0;
}

void LensCover::LateUpdate() {
    if (!texture_) return;
    Circle circle;
    const bool shown = LensOnPicture(circle);
    if (shown && hasLast_ && circle == last_) return;
    if (!shown && hole_.empty()) return;
    Restore(hole_);
    hole_ = shown ? Cut(circle) : erase::PixelBox{};
    last_ = circle;
    hasLast_ = shown;
    texture_->Apply();
}

void LensCover::Restore(const erase::PixelBox& box) {
    if (box.empty()) return;
    Color32* pixels = texture_->EditPixels({box.x0, box.y0, box.x1, box.y1});
    const size_t bytes = static_cast<size_t>(box.x1 - box.x0) * sizeof(Color32);
    for (int y = box.y0; y < box.y1; ++y) {
        const size_t at = static_cast<size_t>(y) * w_ + box.x0;
        std::memcpy(pixels + at, original_.data() + at, bytes);
    }
}

namespace {

/// The run [x0, x1) of a row's pixels whose centres pass `inside`, a convex test along the
/// row: estimated from the circle, then settled on the exact test at both ends so the run
/// holds exactly the pixels that the test passes.
template <class Inside>
std::pair<int, int> RunOf(const Inside& inside, float centre, float half, int lo, int hi) {
    int a = std::clamp(static_cast<int>(std::ceil(centre - 0.5f - half)), lo, hi);
    int b = std::clamp(static_cast<int>(std::floor(centre - 0.5f + half)) + 1, lo, hi);
    if (b < a) b = a;
    while (a > lo && inside(a - 1)) --a;
    while (a < b && !inside(a)) ++a;
    while (b < hi && inside(b)) ++b;
    while (b > a && !inside(b - 1)) --b;
    return {a, b};
}

// A value in [0, 255] to the nearest whole alpha, in float as the four-at-a-time rim below
// does it, so both give the same bytes.
uint8_t RoundAlpha(float v) {
    return static_cast<uint8_t>(static_cast<int>(v + 0.5f));
}

// The soft rim of one row: pixels [from, to) keep their own alpha times how far across the rim
// they lie (0 at its inner edge, 1 at the outer). Four at a time where SSE2 is there, with the
// same float operations in the same order as the plain loop, so the bytes do not depend on it.
void FadeRim(Color32* row, const Color32* original, int from, int to, float cx, float dy2,
             float inner, float perRim) {
    int x = from;
#ifdef __SSE2__
    const __m128 half = _mm_set1_ps(0.5f), zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f);
    const __m128 centre = _mm_set1_ps(cx), rowDy2 = _mm_set1_ps(dy2);
    const __m128 innerEdge = _mm_set1_ps(inner), across = _mm_set1_ps(perRim);
    const __m128i colour = _mm_set1_epi32(0x00FFFFFF);  // Color32's r, g, b bytes
    for (; x + 4 <= to; x += 4) {
        const __m128 px = _mm_cvtepi32_ps(_mm_setr_epi32(x, x + 1, x + 2, x + 3));
        const __m128 dx = _mm_sub_ps(_mm_add_ps(px, half), centre);
        const __m128 d = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(dx, dx), rowDy2));
        const __m128 keep =
            _mm_min_ps(_mm_max_ps(_mm_mul_ps(_mm_sub_ps(d, innerEdge), across), zero), one);
        const __m128i was = _mm_loadu_si128(reinterpret_cast<const __m128i*>(original + x));
        const __m128 alpha = _mm_cvtepi32_ps(_mm_srli_epi32(was, 24));
        const __m128i faded = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(alpha, keep), half));
        auto* out = reinterpret_cast<__m128i*>(row + x);
        const __m128i now = _mm_and_si128(_mm_loadu_si128(out), colour);
        _mm_storeu_si128(out, _mm_or_si128(now, _mm_slli_epi32(faded, 24)));
    }
#endif
    for (; x < to; ++x) {
        const float dx = static_cast<float>(x) + 0.5f - cx;
        const float keep = (std::sqrt(dx * dx + dy2) - inner) * perRim;
        row[x].a = RoundAlpha(original[x].a * std::clamp(keep, 0.0f, 1.0f));
    }
}

// Clears the alpha of n pixels as whole words, which the compiler can do many at a time.
void ClearAlpha(Color32* pixels, int n) {
    using Word = uint32_t __attribute__((may_alias));
    static_assert(sizeof(Color32) == sizeof(Word));
    constexpr Word kKeepColour =
        std::endian::native == std::endian::little ? 0x00FFFFFFu : 0xFFFFFF00u;
    auto* words = reinterpret_cast<Word*>(pixels);
    for (int i = 0; i < n; ++i) words[i] &= kKeepColour;
}

}  // namespace

// Inside the rim the cover is fully see-through; across the rim its own alpha comes back
// linearly, so the lens has a soft edge instead of a jagged one. Each row is cut as spans: the
// clear middle at once, only the rim pixel by pixel.
erase::PixelBox LensCover::Cut(const Circle& c) {
    const erase::PixelBox box{std::clamp(static_cast<int>(std::floor(c.x - c.radius)), 0, w_),
                              std::clamp(static_cast<int>(std::floor(c.y - c.radius)), 0, h_),
                              std::clamp(static_cast<int>(std::ceil(c.x + c.radius)) + 1, 0, w_),
                              std::clamp(static_cast<int>(std::ceil(c.y + c.radius)) + 1, 0, h_)};
    if (box.empty()) return box;
    Color32* pixels = texture_->EditPixels({box.x0, box.y0, box.x1, box.y1});
    const float r2 = c.radius * c.radius;
    const float inner = std::max(0.0f, c.radius - c.soft);
    const float inner2 = inner * inner;
    const float perRim = 1.0f / std::max(1e-4f, c.radius - inner);
    for (int y = box.y0; y < box.y1; ++y) {
        const float dy = static_cast<float>(y) + 0.5f - c.y;
        const float dy2 = dy * dy;
        if (dy2 >= r2) continue;
        auto distance2 = [&](int x) {
            const float dx = static_cast<float>(x) + 0.5f - c.x;
            return dx * dx + dy2;
        };
        const auto [o0, o1] = RunOf([&](int x) { return distance2(x) < r2; }, c.x,
                                    std::sqrt(r2 - dy2), box.x0, box.x1);
        int i0 = o0, i1 = o0;
        if (dy2 <= inner2)
            std::tie(i0, i1) = RunOf([&](int x) { return distance2(x) <= inner2; }, c.x,
                                     std::sqrt(inner2 - dy2), o0, o1);
        if (i1 <= i0) i0 = i1 = o1;
        Color32* row = pixels + static_cast<size_t>(y) * w_;
        ClearAlpha(row + i0, i1 - i0);
        const Color32* original = original_.data() + static_cast<size_t>(y) * w_;
        FadeRim(row, original, o0, i0, c.x, dy2, inner, perRim);
        FadeRim(row, original, i1, o1, c.x, dy2, inner, perRim);
    }
    return box;
}
