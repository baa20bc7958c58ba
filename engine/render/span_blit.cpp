#include "engine/render/span_blit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// x * y / 255, rounded, for 8-bit channels.
inline uint32_t Mul255(uint32_t x, uint32_t y) {
    uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// Two pixels mixed by f/256 of the second, all four channels at once (two per multiply).
inline uint32_t Mix(uint32_t p, uint32_t q, uint32_t f) {
    const uint32_t g = 256 - f;
    const uint32_t rb = (((p & 0x00FF00FFu) * g + (q & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    const uint32_t ga = (((p >> 8) & 0x00FF00FFu) * g + ((q >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
    return rb | ga;
}

// Alpha blending of one texel already in the target's channel order (alpha in the top byte)
// onto a 32-bit target pixel whose channels sit in bytes 0-2: two channels per multiply.
inline uint32_t OverPacked(uint32_t s, uint32_t d, bool keepTop) {
    const uint32_t a = s >> 24, a1 = a + (a >> 7), na = 256 - a1;  // 0..256
    const uint32_t rb = (((s & 0x00FF00FFu) * a1 + (d & 0x00FF00FFu) * na) >> 8) & 0x00FF00FFu;
    const uint32_t g = (((s & 0x0000FF00u) * a1 + (d & 0x0000FF00u) * na) >> 8) & 0x0000FF00u;
    const uint32_t top = keepTop ? (d & 0xFF000000u) : (a + (((d >> 24) * na) >> 8)) << 24;
    return rb | g | top;
}

struct Layout {
    int rs, gs, bs, as;
    uint32_t keep;  // bits of the target pixel that are no channel (kept as they are)
    bool alpha;
};

// One texel colour (RGBA32 in memory: r in the low byte) onto one target pixel.
inline uint32_t Blend(uint32_t s, uint32_t d, const Layout& L, BlendMode mode) {
    uint32_t sr = s & 255, sg = (s >> 8) & 255, sb = (s >> 16) & 255, sa = s >> 24;
    uint32_t dr = (d >> L.rs) & 255, dg = (d >> L.gs) & 255, db = (d >> L.bs) & 255;
    uint32_t da = L.alpha ? (d >> L.as) & 255 : 255;
    switch (mode) {
        case BlendMode::Alpha: {
            const uint32_t keep = 255 - sa;
            dr = Mul255(sr, sa) + Mul255(dr, keep);
            dg = Mul255(sg, sa) + Mul255(dg, keep);
            db = Mul255(sb, sa) + Mul255(db, keep);
            da = sa + Mul255(da, keep);
            break;
        }
        case BlendMode::Additive:
            dr = std::min<uint32_t>(255, dr + Mul255(sr, sa));
            dg = std::min<uint32_t>(255, dg + Mul255(sg, sa));
            db = std::min<uint32_t>(255, db + Mul255(sb, sa));
            break;
        case BlendMode::Multiply:
            dr = Mul255(sr, dr);
            dg = Mul255(sg, dg);
            db = Mul255(sb, db);
            break;
        case BlendMode::Opaque:
            dr = sr, dg = sg, db = sb, da = sa;
            break;
    }
    uint32_t out = (d & L.keep) | (dr << L.rs) | (dg << L.gs) | (db << L.bs);
    if (L.alpha) out |= da << L.as;
    return out;
}

struct Source {
    const uint8_t* pixels;
    int pitch;
    int x0, y0, x1, y1;  // inclusive texel bounds of the source rectangle
    const uint32_t* row(int y) const {
        return reinterpret_cast<const uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * pitch);
    }
};

// One row's span: texture position (16.16 texels) at its first pixel and its step per pixel.
// kPacked: plain alpha blending onto a target with green in byte 1 and red and blue in bytes 2
// and 0 (kSwap) or 0 and 2, the frame formats this game draws into: two channels a multiply.
// kClamp: the span reaches the picture's edge, so the four texels are kept inside it.
template <bool kLinear, bool kPacked, bool kSwap, bool kClamp>
void SpanOf(uint32_t* out, int count, int64_t u, int64_t v, int64_t du, int64_t dv,
            const Source& src, const Layout& L, SDL_Color tint, BlendMode mode) {
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    for (int i = 0; i < count; ++i, u += du, v += dv) {
        uint32_t s;
        if constexpr (kLinear) {
            const int64_t uu = u - 32768, vv = v - 32768;  // from texel centres
            int tx = static_cast<int>(uu >> 16), ty = static_cast<int>(vv >> 16);
            const uint32_t fx = static_cast<uint32_t>((uu >> 8) & 255);
            const uint32_t fy = static_cast<uint32_t>((vv >> 8) & 255);
            int tx1 = tx + 1, ty1 = ty + 1;
            if constexpr (kClamp) {
                tx1 = std::clamp(tx1, src.x0, src.x1), ty1 = std::clamp(ty1, src.y0, src.y1);
                tx = std::clamp(tx, src.x0, src.x1), ty = std::clamp(ty, src.y0, src.y1);
            }
            const uint32_t* top = src.row(ty);
            const uint32_t* bottom = src.row(ty1);
            const uint32_t c00 = top[tx], c10 = top[tx1], c01 = bottom[tx], c11 = bottom[tx1];
            if (((c00 | c10 | c01 | c11) >> 24) == 0 && mode != BlendMode::Opaque &&
                mode != BlendMode::Multiply)
                continue;  // wholly transparent: nothing to add
            // Inside a flat patch of colour, as most of a drawn picture is, there is nothing
            // to mix.
            s = (c00 == c10 && c01 == c11 && c00 == c01)
                    ? c00
                    : Mix(Mix(c00, c10, fx), Mix(c01, c11, fx), fy);
        } else {
            const int tx = std::clamp(static_cast<int>(u >> 16), src.x0, src.x1);
            const int ty = std::clamp(static_cast<int>(v >> 16), src.y0, src.y1);
            s = src.row(ty)[tx];
        }
        if (tinted)
            s = Mul255(s & 255, tint.r) | Mul255((s >> 8) & 255, tint.g) << 8 |
                Mul255((s >> 16) & 255, tint.b) << 16 | Mul255(s >> 24, tint.a) << 24;
        const uint32_t sa = s >> 24;
        if constexpr (kPacked) {
            if (sa == 0) continue;
            const uint32_t t =
                kSwap ? (s & 0xFF00FF00u) | ((s >> 16) & 255) | ((s & 255) << 16) : s;
            out[i] = sa == 255 ? (L.alpha ? t : (out[i] & 0xFF000000u) | (t & 0x00FFFFFFu))
                               : OverPacked(t, out[i], !L.alpha);
            continue;
        }
        if (mode == BlendMode::Alpha || mode == BlendMode::Additive) {
            if (sa == 0) continue;
            if (mode == BlendMode::Alpha && sa == 255) {
                uint32_t o = (out[i] & L.keep) | ((s & 255) << L.rs) | (((s >> 8) & 255) << L.gs) |
                             (((s >> 16) & 255) << L.bs);
                if (L.alpha) o |= 255u << L.as;
                out[i] = o;
                continue;
            }
        }
        out[i] = Blend(s, out[i], L, mode);
    }
}

// The texture position moves in a straight line along a span, so when both ends sample whole
// texel squares inside the picture every pixel between does, and nothing needs clamping.
template <bool kLinear, bool kPacked, bool kSwap>
void Span(uint32_t* out, int count, int64_t u, int64_t v, int64_t du, int64_t dv, const Source& src,
          const Layout& L, SDL_Color tint, BlendMode mode) {
    auto inside = [&](int64_t pu, int64_t pv) {
        const int64_t uu = kLinear ? pu - 32768 : pu, vv = kLinear ? pv - 32768 : pv;
        const int64_t last = kLinear ? 1 : 0;
        return (uu >> 16) >= src.x0 && (uu >> 16) + last <= src.x1 && (vv >> 16) >= src.y0 &&
               (vv >> 16) + last <= src.y1;
    };
    if (count > 0 && inside(u, v) && inside(u + du * (count - 1), v + dv * (count - 1)))
        SpanOf<kLinear, kPacked, kSwap, false>(out, count, u, v, du, dv, src, L, tint, mode);
    else
        SpanOf<kLinear, kPacked, kSwap, true>(out, count, u, v, du, dv, src, L, tint, mode);
}

}  // namespace

bool BlitTurnedQuad(SDL_Surface* target, const SDL_Rect& clip, SDL_Texture* texture,
                    const SDL_Rect& source, const TurnedQuad& quad, SDL_Color tint,
                    BlendMode blend) {
    if (!target || !target->format || target->format->BytesPerPixel != 4) return false;
    const SDL_PixelFormat& f = *target->format;
    Uint32 format = 0;
    int access = 0, tw = 0, th = 0;
    if (SDL_QueryTexture(texture, &format, &access, &tw, &th) != 0) return false;
    if (format != SDL_PIXELFORMAT_RGBA32 || access != SDL_TEXTUREACCESS_STREAMING) return false;
    SDL_Rect src;
    SDL_Rect whole{0, 0, tw, th};
    if (!SDL_IntersectRect(&source, &whole, &src)) return true;
    SDL_Rect area{0, 0, target->w, target->h};
    if (!SDL_IntersectRect(&clip, &area, &area)) return true;

    const float ex = quad.across.x, ey = quad.across.y, fx = quad.down.x, fy = quad.down.y;
    const float det = ex * fy - ey * fx;
    if (std::fabs(det) < 1e-6f) return true;  // no area: nothing shows
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(texture, &scale);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;

    const Layout layout{
        f.Rshift,    f.Gshift, f.Bshift, f.Ashift, ~(f.Rmask | f.Gmask | f.Bmask | f.Amask),
        f.Amask != 0};
    const Source texels{static_cast<const uint8_t*>(pixels),
                        pitch,
                        src.x,
                        src.y,
                        src.x + src.w - 1,
                        src.y + src.h - 1};
    // Channels in bytes 0-2 with green in the middle and any alpha on top.
    const bool rgbLow = f.Gshift == 8 && (f.Amask == 0 || f.Ashift == 24);
    const bool swapped = rgbLow && f.Rshift == 16 && f.Bshift == 0;
    const bool packed =
        blend == BlendMode::Alpha && (swapped || (rgbLow && f.Rshift == 0 && f.Bshift == 16));
    const float ox = quad.origin.x, oy = quad.origin.y;
    // a, b: how far across and down the quad a point is (0 to 1 inside), linear in x and y.
    const float dadx = fy / det, dbdx = -ey / det;
    const float xs[4] = {ox, ox + ex, ox + fx, ox + ex + fx};
    const float ys[4] = {oy, oy + ey, oy + fy, oy + ey + fy};
    const float top = *std::min_element(ys, ys + 4), bottom = *std::max_element(ys, ys + 4);
    const float left = *std::min_element(xs, xs + 4), right = *std::max_element(xs, xs + 4);
    const int y0 = std::max(area.y, static_cast<int>(std::ceil(top - 0.5f)));
    const int y1 = std::min(area.y + area.h, static_cast<int>(std::ceil(bottom - 0.5f)));
    const int xmin = std::max(area.x, static_cast<int>(std::ceil(left - 0.5f)));
    const int xmax = std::min(area.x + area.w, static_cast<int>(std::ceil(right - 0.5f)));
    const double uScale = 65536.0 * src.w, vScale = 65536.0 * src.h;
    for (int y = y0; y < y1; ++y) {
        const float py = y + 0.5f - oy;
        // At x = 0 (pixel centre 0.5 handled below).
        const float a0 = (-ox * fy - py * fx) / det, b0 = (py * ex + ox * ey) / det;
        // Pixel centres x + 0.5 where 0 <= a < 1 and 0 <= b < 1.
        double lo = xmin + 0.5, hi = xmax + 0.5;
        auto within = [&](float start, float step) {
            if (std::fabs(step) < 1e-9f) {
                if (start < 0 || start >= 1) hi = lo;
                return;
            }
            double p = -start / step, q = (1 - start) / step;
            if (step < 0) std::swap(p, q);
            lo = std::max(lo, p);
            hi = std::min(hi, q);
        };
        within(a0, dadx);
        within(b0, dbdx);
        const int xa = std::max(xmin, static_cast<int>(std::ceil(lo - 0.5)));
        const int xb = std::min(xmax, static_cast<int>(std::ceil(hi - 0.5)));
        if (xb <= xa) continue;
        const double pa = a0 + (xa + 0.5) * dadx, pb = b0 + (xa + 0.5) * dbdx;
        const int64_t u = std::llround((src.x + pa * src.w) * 65536.0);
        const int64_t v = std::llround((src.y + pb * src.h) * 65536.0);
        const int64_t du = std::llround(dadx * uScale), dv = std::llround(dbdx * vScale);
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) +
                                                static_cast<ptrdiff_t>(y) * target->pitch) +
                    xa;
        const int n = xb - xa;
        const bool linear = scale != SDL_ScaleModeNearest;
        if (packed && swapped && linear)
            Span<true, true, true>(row, n, u, v, du, dv, texels, layout, tint, blend);
        else if (packed && linear)
            Span<true, true, false>(row, n, u, v, du, dv, texels, layout, tint, blend);
        else if (linear)
            Span<true, false, false>(row, n, u, v, du, dv, texels, layout, tint, blend);
        else
            Span<false, false, false>(row, n, u, v, du, dv, texels, layout, tint, blend);
    }
    SDL_UnlockTexture(texture);
    return true;
}

}  // namespace engine
