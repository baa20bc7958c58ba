#include "engine/render/span_blit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {
namespace {

bool useSimd = true;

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

#ifdef __SSE2__
// The packed bilinear span four channels of two pixels at a time, in 16-bit lanes. Every step
// is the scalar loop's arithmetic exactly (no sum exceeds 255 * 256), so both draw the same
// bytes; texels of fully transparent pairs are skipped as there.
template <bool kSwap, bool kClamp, bool kTinted>
void SpanSse2(uint32_t* out, int count, int64_t u, int64_t v, int64_t du, int64_t dv,
              const Source& src, const Layout& L, SDL_Color tint) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(256);
    const __m128i half = _mm_set1_epi16(128);
    const __m128i tints =
        kSwap ? _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b)
              : _mm_set_epi16(tint.a, tint.b, tint.g, tint.r, tint.a, tint.b, tint.g, tint.r);
    // Lane 3 of each pixel is the target's top byte: kept, or alpha composited.
    const __m128i topLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const bool keepTop = !L.alpha;
    // The two texels side by side in a row, left one low.
    auto pair = [&](const uint32_t* row, int tx, int tx1) {
        if constexpr (kClamp)
            return _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(row[tx])),
                                      _mm_cvtsi32_si128(static_cast<int>(row[tx1])));
        else
            return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + tx));
    };
    // A pixel's four texels and its weights across and down, in every 16-bit lane.
    struct Tap {
        __m128i top, bottom;
        __m128i fx, fy;
    };
    auto tap = [&](int64_t pu, int64_t pv) {
        const int64_t uu = pu - 32768, vv = pv - 32768;  // from texel centres
        int tx = static_cast<int>(uu >> 16), ty = static_cast<int>(vv >> 16);
        int tx1 = tx + 1, ty1 = ty + 1;
        if constexpr (kClamp) {
            tx1 = std::clamp(tx1, src.x0, src.x1), ty1 = std::clamp(ty1, src.y0, src.y1);
            tx = std::clamp(tx, src.x0, src.x1), ty = std::clamp(ty, src.y0, src.y1);
        }
        return Tap{pair(src.row(ty), tx, tx1), pair(src.row(ty1), tx, tx1),
                   _mm_set1_epi16(static_cast<short>((uu >> 8) & 255)),
                   _mm_set1_epi16(static_cast<short>((vv >> 8) & 255))};
    };
    // Across first ([top-left, bottom-left] against [top-right, bottom-right]), as Mix does.
    auto across = [&](const Tap& t) {
        const __m128i x = _mm_unpacklo_epi32(t.top, t.bottom);  // c00 c01 c10 c11
        const __m128i left = _mm_unpacklo_epi8(x, zero), right = _mm_unpackhi_epi8(x, zero);
        const __m128i f = t.fx;
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(left, _mm_sub_epi16(full, f)), _mm_mullo_epi16(right, f)),
            8);
    };
    auto two = [&](const Tap& a, const Tap& b, uint32_t* at, bool both) {
        const __m128i ha = across(a), hb = across(b);
        const __m128i top = _mm_unpacklo_epi64(ha, hb), bottom = _mm_unpackhi_epi64(ha, hb);
        const __m128i f = _mm_unpacklo_epi64(a.fy, b.fy);
        __m128i s = _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(top, _mm_sub_epi16(full, f)), _mm_mullo_epi16(bottom, f)),
            8);
        if constexpr (kSwap) {
            s = _mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 0, 1, 2));
            s = _mm_shufflehi_epi16(s, _MM_SHUFFLE(3, 0, 1, 2));
        }
        if constexpr (kTinted) {
            const __m128i t = _mm_add_epi16(_mm_mullo_epi16(s, tints), half);
            s = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
        }
        __m128i a16 = _mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3));
        a16 = _mm_shufflehi_epi16(a16, _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i a1 = _mm_add_epi16(a16, _mm_srli_epi16(a16, 7));
        const __m128i na = _mm_sub_epi16(full, a1);
        const __m128i dst = both ? _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at))
                                 : _mm_cvtsi32_si128(static_cast<int>(*at));
        const __m128i d = _mm_unpacklo_epi8(dst, zero);
        const __m128i dn = _mm_mullo_epi16(d, na);
        __m128i r = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(s, a1), dn), 8);
        const __m128i top8 = keepTop ? d : _mm_add_epi16(a16, _mm_srli_epi16(dn, 8));
        r = _mm_or_si128(_mm_andnot_si128(topLanes, r), _mm_and_si128(topLanes, top8));
        const __m128i packed = _mm_packus_epi16(r, r);
        if (both)
            _mm_storel_epi64(reinterpret_cast<__m128i*>(at), packed);
        else
            *at = static_cast<uint32_t>(_mm_cvtsi128_si32(packed));
    };
    auto clear = [](const Tap& t) {
        const __m128i any = _mm_or_si128(t.top, t.bottom);
        return (static_cast<uint64_t>(_mm_cvtsi128_si64(any)) & 0xFF000000FF000000ull) == 0;
    };
    // Inside a flat opaque patch, as most of a drawn picture is, the texel is the pixel.
    auto flat = [](const Tap& t, uint32_t& c) {
        const uint64_t x = static_cast<uint64_t>(_mm_cvtsi128_si64(t.top));
        c = static_cast<uint32_t>(x);
        return !kTinted && x == static_cast<uint64_t>(_mm_cvtsi128_si64(t.bottom)) &&
               c == static_cast<uint32_t>(x >> 32) && (c >> 24) == 255;
    };
    const uint32_t keep = L.alpha ? 0 : 0xFF000000u;
    auto put = [&](uint32_t c, uint32_t& d) {
        const uint32_t t = kSwap ? (c & 0xFF00FF00u) | ((c >> 16) & 255) | ((c & 255) << 16) : c;
        d = (d & keep) | (t & ~keep);
    };
    auto pixels2 = [&](const Tap& a, const Tap& b, uint32_t* at) {
        uint32_t ca, cb;
        if (flat(a, ca) && flat(b, cb)) {
            put(ca, at[0]);
            put(cb, at[1]);
        } else if (!clear(a) || !clear(b)) {  // else nothing to add
            two(a, b, at, true);
        }
    };
    int i = 0;
    if constexpr (!kClamp) {
        // Four pixels' texel addresses and weights at once: index = ty * stride + tx in one
        // multiply-add of 16-bit halves (inside the picture both are small and positive).
        const int stride = src.pitch / 4;
        const auto* base = reinterpret_cast<const uint32_t*>(src.pixels);
        const __m128i mul =
            _mm_set1_epi32(static_cast<int>((static_cast<uint32_t>(stride) << 16) | 1u));
        const __m128i low16 = _mm_set1_epi32(0xFFFF), m255 = _mm_set1_epi32(255);
        const auto u0 = static_cast<int32_t>(u - 32768), v0 = static_cast<int32_t>(v - 32768);
        const auto du1 = static_cast<int32_t>(du), dv1 = static_cast<int32_t>(dv);
        __m128i pu = _mm_setr_epi32(u0, u0 + du1, u0 + 2 * du1, u0 + 3 * du1);
        __m128i pv = _mm_setr_epi32(v0, v0 + dv1, v0 + 2 * dv1, v0 + 3 * dv1);
        const __m128i du4 = _mm_set1_epi32(4 * du1), dv4 = _mm_set1_epi32(4 * dv1);
        alignas(16) int32_t index[4];
        for (; i + 3 < count; i += 4) {
            const __m128i tx = _mm_srai_epi32(pu, 16), ty = _mm_srai_epi32(pv, 16);
            _mm_store_si128(
                reinterpret_cast<__m128i*>(index),
                _mm_madd_epi16(_mm_or_si128(_mm_slli_epi32(ty, 16), _mm_and_si128(tx, low16)),
                               mul));
            __m128i fx = _mm_and_si128(_mm_srli_epi32(pu, 8), m255);
            __m128i fy = _mm_and_si128(_mm_srli_epi32(pv, 8), m255);
            fx = _mm_or_si128(fx, _mm_slli_epi32(fx, 16));
            fy = _mm_or_si128(fy, _mm_slli_epi32(fy, 16));
            // The texels as plain integers first: a flat or see-through pair (most pixels) is
            // settled without vector work.
            auto twoAt = [&](int k, uint32_t* to, auto weights) {
                uint64_t t0, b0, t1, b1;
                std::memcpy(&t0, base + index[k], 8);
                std::memcpy(&b0, base + index[k] + stride, 8);
                std::memcpy(&t1, base + index[k + 1], 8);
                std::memcpy(&b1, base + index[k + 1] + stride, 8);
                auto flat1 = [](uint64_t t, uint64_t b) {
                    return !kTinted && t == b && static_cast<uint32_t>(t) == (t >> 32) &&
                           (t >> 56) == 255;
                };
                if (flat1(t0, b0) && flat1(t1, b1)) {
                    put(static_cast<uint32_t>(t0), to[0]);
                    put(static_cast<uint32_t>(t1), to[1]);
                    return;
                }
                if (((t0 | b0 | t1 | b1) & 0xFF000000FF000000ull) == 0) return;
                __m128i fxa, fxb, fya, fyb;
                weights(fxa, fxb, fya, fyb);
                two(Tap{_mm_cvtsi64_si128(static_cast<long long>(t0)),
                        _mm_cvtsi64_si128(static_cast<long long>(b0)), fxa, fya},
                    Tap{_mm_cvtsi64_si128(static_cast<long long>(t1)),
                        _mm_cvtsi64_si128(static_cast<long long>(b1)), fxb, fyb},
                    to, true);
            };
            twoAt(0, out + i, [&](__m128i& xa, __m128i& xb, __m128i& ya, __m128i& yb) {
                xa = _mm_shuffle_epi32(fx, 0x00), xb = _mm_shuffle_epi32(fx, 0x55);
                ya = _mm_shuffle_epi32(fy, 0x00), yb = _mm_shuffle_epi32(fy, 0x55);
            });
            twoAt(2, out + i + 2, [&](__m128i& xa, __m128i& xb, __m128i& ya, __m128i& yb) {
                xa = _mm_shuffle_epi32(fx, 0xAA), xb = _mm_shuffle_epi32(fx, 0xFF);
                ya = _mm_shuffle_epi32(fy, 0xAA), yb = _mm_shuffle_epi32(fy, 0xFF);
            });
            pu = _mm_add_epi32(pu, du4);
            pv = _mm_add_epi32(pv, dv4);
        }
        u += du * i;
        v += dv * i;
    }
    for (; i + 1 < count; i += 2, u += 2 * du, v += 2 * dv)
        pixels2(tap(u, v), tap(u + du, v + dv), out + i);
    if (i < count) {
        const Tap a = tap(u, v);
        if (!clear(a)) two(a, a, out + i, false);
    }
}
#endif

// One row's span: texture position (16.16 texels) at its first pixel and its step per pixel.
// kPacked: plain alpha blending onto a target with green in byte 1 and red and blue in bytes 2
// and 0 (kSwap) or 0 and 2, the frame formats this game draws into: two channels a multiply.
// kClamp: the span reaches the picture's edge, so the four texels are kept inside it.
template <bool kLinear, bool kPacked, bool kSwap, bool kClamp>
void SpanOf(uint32_t* out, int count, int64_t u, int64_t v, int64_t du, int64_t dv,
            const Source& src, const Layout& L, SDL_Color tint, BlendMode mode) {
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
#ifdef __SSE2__
    if constexpr (kLinear && kPacked) {
        if (useSimd) {
            if (tinted)
                SpanSse2<kSwap, kClamp, true>(out, count, u, v, du, dv, src, L, tint);
            else
                SpanSse2<kSwap, kClamp, false>(out, count, u, v, du, dv, src, L, tint);
            return;
        }
    }
#endif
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
    // Inside is where four half-planes meet, so along the span it is one run: the pixels before
    // and after it (the picture's rim, a pixel or two) are the only ones that need clamping.
    int first = 0, end = count;
    while (first < count && !inside(u + du * first, v + dv * first)) ++first;
    while (end > first && !inside(u + du * (end - 1), v + dv * (end - 1))) --end;
    if (first > 0)
        SpanOf<kLinear, kPacked, kSwap, true>(out, first, u, v, du, dv, src, L, tint, mode);
    if (end > first)
        SpanOf<kLinear, kPacked, kSwap, false>(out + first, end - first, u + du * first,
                                               v + dv * first, du, dv, src, L, tint, mode);
    if (end < count)
        SpanOf<kLinear, kPacked, kSwap, true>(out + end, count - end, u + du * end, v + dv * end,
                                              du, dv, src, L, tint, mode);
}

}  // namespace

std::shared_ptr<const AlphaRows> FindAlphaRows(const uint8_t* pixels, int pitch, int width,
                                               int height) {
    auto rows = std::make_shared<AlphaRows>();
    rows->rows.resize(static_cast<size_t>(std::max(height, 0)));
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * pitch);
        int first = 0, last = width - 1;
        while (first < width && (row[first] >> 24) == 0) ++first;
        while (last >= first && (row[last] >> 24) == 0) --last;
        rows->rows[static_cast<size_t>(y)] =
            first <= last ? AlphaRows::Row{first, last} : AlphaRows::Row{width, -1};
    }
    return rows;
}

void SetAlphaRows(TurnedBlit& blit, std::shared_ptr<const AlphaRows> rows) {
    blit.alpha = std::move(rows);
    blit.shows = {0, 0, 0, 0};
    if (!blit.alpha) return;
    const SDL_Rect& s = blit.source;
    int x0 = s.x + s.w, x1 = s.x - 1, y0 = s.y + s.h, y1 = s.y - 1;
    for (int y = s.y; y < s.y + s.h && y < static_cast<int>(blit.alpha->rows.size()); ++y) {
        const AlphaRows::Row& r = blit.alpha->rows[static_cast<size_t>(y)];
        const int first = std::max(r.first, s.x), last = std::min(r.last, s.x + s.w - 1);
        if (first > last) continue;
        x0 = std::min(x0, first), x1 = std::max(x1, last);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    if (x0 <= x1) blit.shows = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

void UseSimdSpans(bool on) {
    useSimd = on;
}

bool PrepareTurnedQuad(SDL_Texture* texture, const SDL_Rect& source, const TurnedQuad& quad,
                       SDL_Color tint, BlendMode blend, TurnedBlit& out) {
    Uint32 format = 0;
    int access = 0, tw = 0, th = 0;
    if (SDL_QueryTexture(texture, &format, &access, &tw, &th) != 0) return false;
    if (format != SDL_PIXELFORMAT_RGBA32 || access != SDL_TEXTUREACCESS_STREAMING) return false;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(texture, &scale);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    // A software renderer's streaming texture is its own pixels: they stay where they are
    // until the texture is written or destroyed, neither of which happens while a frame draws.
    SDL_UnlockTexture(texture);
    out.pixels = static_cast<const uint8_t*>(pixels);
    out.pitch = pitch;
    SDL_Rect whole{0, 0, tw, th};
    if (!SDL_IntersectRect(&source, &whole, &out.source)) out.source = {0, 0, 0, 0};
    out.quad = quad;
    out.tint = tint;
    out.blend = blend;
    out.linear = scale != SDL_ScaleModeNearest;
    const float ys[4] = {quad.origin.y, quad.origin.y + quad.across.y, quad.origin.y + quad.down.y,
                         quad.origin.y + quad.across.y + quad.down.y};
    out.top = static_cast<int>(std::floor(*std::min_element(ys, ys + 4))) - 1;
    out.bottom = static_cast<int>(std::ceil(*std::max_element(ys, ys + 4))) + 1;
    return true;
}

bool BlitTurnedQuad(SDL_Surface* target, const SDL_Rect& clip, SDL_Texture* texture,
                    const SDL_Rect& source, const TurnedQuad& quad, SDL_Color tint,
                    BlendMode blend) {
    if (!target || !target->format || target->format->BytesPerPixel != 4) return false;
    TurnedBlit blit;
    if (!PrepareTurnedQuad(texture, source, quad, tint, blend, blit)) return false;
    DrawTurnedQuad(target, clip, blit);
    return true;
}

void DrawTurnedQuad(SDL_Surface* target, const SDL_Rect& clip, const TurnedBlit& blit) {
    if (!target || !target->format || target->format->BytesPerPixel != 4) return;
    const SDL_PixelFormat& f = *target->format;
    const SDL_Rect& src = blit.source;
    if (src.w <= 0 || src.h <= 0) return;
    SDL_Rect area{0, 0, target->w, target->h};
    if (!SDL_IntersectRect(&clip, &area, &area)) return;
    const TurnedQuad& quad = blit.quad;
    const SDL_Color tint = blit.tint;
    const BlendMode blend = blit.blend;

    const float ex = quad.across.x, ey = quad.across.y, fx = quad.down.x, fy = quad.down.y;
    const float det = ex * fy - ey * fx;
    if (std::fabs(det) < 1e-6f) return;  // no area: nothing shows
    const void* pixels = blit.pixels;
    const int pitch = blit.pitch;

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
    // The part of the source with any alpha, two texels wider each way than a bilinear sample
    // can reach, as fractions of the source (see-through texels add nothing to the blends
    // that skip them).
    const bool boxed = blit.alpha && blit.shows.w > 0 &&
                       (blend == BlendMode::Alpha || blend == BlendMode::Additive);
    if (blit.alpha && blit.shows.w <= 0 &&
        (blend == BlendMode::Alpha || blend == BlendMode::Additive))
        return;  // nothing shows at all
    const double boxA0 = (blit.shows.x - 2.0 - src.x) / src.w;
    const double boxA1 = (blit.shows.x + blit.shows.w + 2.0 - src.x) / src.w;
    const double boxB0 = (blit.shows.y - 2.0 - src.y) / src.h;
    const double boxB1 = (blit.shows.y + blit.shows.h + 2.0 - src.y) / src.h;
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
        int64_t u = std::llround((src.x + pa * src.w) * 65536.0);
        int64_t v = std::llround((src.y + pb * src.h) * 65536.0);
        const int64_t du = std::llround(dadx * uScale), dv = std::llround(dbdx * vScale);
        int from = xa, to = xb;
        if (boxed) {
            // Only where the sample is near the texels that show; the texture position still
            // steps from the span's own start, so every pixel samples where it did.
            double l = xa + 0.5, h = xb + 0.5;
            auto near = [&](double start, double step, double first, double end) {
                if (std::fabs(step) < 1e-12) {
                    if (start < first || start >= end) h = l;
                    return;
                }
                double p = (first - start) / step, q = (end - start) / step;
                if (step < 0) std::swap(p, q);
                l = std::max(l, p);
                h = std::min(h, q);
            };
            near(a0, dadx, boxA0, boxA1);
            near(b0, dbdx, boxB0, boxB1);
            from = std::max(xa, static_cast<int>(std::floor(l - 0.5)));
            to = std::min(xb, static_cast<int>(std::ceil(h - 0.5)) + 1);
            if (to <= from) continue;
            u += du * (from - xa);
            v += dv * (from - xa);
        }
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) +
                                                static_cast<ptrdiff_t>(y) * target->pitch) +
                    from;
        const int n = to - from;
        const bool linear = blit.linear;
        if (packed && swapped && linear)
            Span<true, true, true>(row, n, u, v, du, dv, texels, layout, tint, blend);
        else if (packed && linear)
            Span<true, true, false>(row, n, u, v, du, dv, texels, layout, tint, blend);
        else if (linear)
            Span<true, false, false>(row, n, u, v, du, dv, texels, layout, tint, blend);
        else
            Span<false, false, false>(row, n, u, v, du, dv, texels, layout, tint, blend);
    }
}

}  // namespace engine
