// Turned pictures drawn by row spans must come out byte for byte the same whichever way the
// spans are walked (the vector loop here, the plain loop the browser runs) and however a frame
// is cut into bands and shared over threads, compared with drawing each call at once.
#include "engine/render/span_blit.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>

#include "engine/render/band_workers.h"
#include "engine/render/draw_context.h"
#include "engine/render/headless_display.h"
#include "engine/render/texture.h"

using namespace engine;

namespace {

constexpr int kPic = 40;

/// A picture with what the loops treat differently: a see-through margin, flat opaque patches
/// (two colours meeting along a slant, a corner), a soft edge of every alpha, and noisy texels.
std::shared_ptr<Texture2D> MixedPicture(uint32_t seed, FilterMode filter = FilterMode::Bilinear) {
    std::mt19937 random(seed);
    std::vector<Color32> pixels(kPic * kPic);
    for (int y = 0; y < kPic; ++y)
        for (int x = 0; x < kPic; ++x) {
            Color32 c{0, 0, 0, 0};
            const float d = std::hypot(x - 19.5f, y - 19.5f);
            if (d < 12)
                c = x + y < 40 ? Color32{230, 40, 20, 255} : Color32{20, 90, 220, 255};
            else if (d < 17)
                c = {static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
                     static_cast<uint8_t>(random()), static_cast<uint8_t>((17 - d) / 5 * 255)};
            if (x < 6 && y < 6) c = {250, 220, 0, 255};  // opaque up to a corner
            pixels[static_cast<size_t>(y) * kPic + x] = c;
        }
    auto texture = Texture2D::FromPixels(kPic, kPic, std::move(pixels));
    texture->filterMode = filter;
    return texture;
}

std::vector<DrawVertex> Corners(float cx, float cy, float degrees, float scale, bool mirrored,
                                Color tint) {
    const float r = degrees * 3.14159265f / 180, c = std::cos(r), s = std::sin(r);
    const float h = kPic * scale / 2;
    auto at = [&](float u, float v) {
        const float x = (mirrored ? 1 - 2 * u : 2 * u - 1) * h, y = (2 * v - 1) * h;
        return Vector2{cx + x * c - y * s, cy + x * s + y * c};
    };
    return {{at(0, 0), tint, {0, 0}},
            {at(1, 0), tint, {1, 0}},
            {at(1, 1), tint, {1, 1}},
            {at(0, 1), tint, {0, 1}}};
}

const std::vector<int> kQuad = {0, 1, 2, 0, 2, 3};

std::vector<uint8_t> Bytes(SDL_Surface* s) {
    std::vector<uint8_t> out;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        out.insert(out.end(), row, row + s->w * 4);
    }
    return out;
}

struct Surfaces {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    Surfaces(int w, int h, Uint32 format) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Surfaces() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

}  // namespace

TEST(SpanBlitTest, VectorAndPlainLoopsDrawTheSameBytes) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    struct Case {
        const char* name;
        Uint32 format;  // the headless frame's, and a render texture's (with alpha)
        float degrees, scale;
        bool mirrored;
        SDL_Color tint;
        BlendMode blend;
    };
    const Case cases[] = {
        {"frame, slight turn",
         SDL_PIXELFORMAT_RGB888,
         9,
         1.0f,
         false,
         {255, 255, 255, 255},
         BlendMode::Alpha},
        {"frame, mirrored, enlarged",
         SDL_PIXELFORMAT_RGB888,
         145,
         2.7f,
         true,
         {255, 255, 255, 255},
         BlendMode::Alpha},
        {"frame, shrunk, tinted",
         SDL_PIXELFORMAT_RGB888,
         -63,
         0.6f,
         false,
         {200, 120, 255, 140},
         BlendMode::Alpha},
        {"alpha target, turned",
         SDL_PIXELFORMAT_RGBA32,
         33,
         1.4f,
         false,
         {255, 255, 255, 255},
         BlendMode::Alpha},
        {"alpha target, tinted, mirrored",
         SDL_PIXELFORMAT_RGBA32,
         251,
         1.1f,
         true,
         {90, 255, 30, 200},
         BlendMode::Alpha},
        {"swapped alpha target",
         SDL_PIXELFORMAT_ARGB8888,
         71,
         1.7f,
         false,
         {255, 255, 255, 255},
         BlendMode::Alpha},
        {"added",
         SDL_PIXELFORMAT_RGB888,
         200,
         1.2f,
         false,
         {255, 200, 255, 255},
         BlendMode::Additive},
    };
    auto picture = MixedPicture(5);
    HeadlessDisplay owner(8, 8);  // a software renderer for the picture's texture
    SDL_Texture* texture = picture->sdlTexture(owner.BeginDraw().sdl());
    ASSERT_NE(texture, nullptr);
    const SDL_Rect source{0, 0, kPic, kPic};
    for (const Case& c : cases) {
        std::vector<uint8_t> drawn[2];
        for (int simd = 0; simd < 2; ++simd) {
            SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 120, 110, 32, c.format);
            ASSERT_NE(target, nullptr);
            // A background of every value, so the blend is seen over more than one colour.
            auto* p = static_cast<uint8_t*>(target->pixels);
            for (int i = 0; i < target->pitch * target->h; ++i) p[i] = static_cast<uint8_t>(i * 7);
            UseSimdSpans(simd == 1);
            for (int k = 0; k < 3; ++k) {  // overlapping, one half off the target's edge
                auto v = Corners(20.3f + 45 * k, 50.7f + 9 * k, c.degrees + 40 * k, c.scale,
                                 c.mirrored, Color::white());
                engine::TurnedQuad quad{
                    {v[0].position.x, v[0].position.y},
                    {v[1].position.x - v[0].position.x, v[1].position.y - v[0].position.y},
                    {v[3].position.x - v[0].position.x, v[3].position.y - v[0].position.y}};
                const SDL_Rect clip{0, 0, target->w, target->h};
                ASSERT_TRUE(BlitTurnedQuad(target, clip, texture, source, quad, c.tint, c.blend));
            }
            drawn[simd] = Bytes(target);
            SDL_FreeSurface(target);
        }
        UseSimdSpans(true);
        size_t differ = 0;
        for (size_t i = 0; i < drawn[0].size(); ++i) differ += drawn[0][i] != drawn[1][i];
        EXPECT_EQ(differ, 0u) << c.name;
    }
}

// A frame of many turned pictures with SDL's own drawing between them (a flat triangle), as a
// level with its interface looks: the headless display draws its own calls in
// bands over threads, which must give what drawing every call at once gives.
TEST(SpanBlitTest, BandsOnAnyThreadsDrawWhatEachCallDrawsAtOnce) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    constexpr int kW = 300, kH = 460;
    auto smooth = MixedPicture(1), sharp = MixedPicture(2, FilterMode::Point);
    auto frame = [&](DrawContext& ctx) {
        ctx.Clear(Color(0.1f, 0.6f, 0.3f, 1));
        std::mt19937 random(11);
        std::uniform_real_distribution<float> x(-20, kW + 20), y(-20, kH + 20), turn(0, 360),
            size(0.5f, 3.0f);
        for (int i = 0; i < 60; ++i) {
            const Color tint = i % 5 == 0 ? Color(1, 0.7f, 0.4f, 0.6f) : Color::white();
            ctx.DrawTriangles(
                i % 3 == 0 ? sharp.get() : smooth.get(),
                Corners(x(random), y(random), turn(random), size(random), i % 4 == 0, tint), kQuad,
                i % 7 == 0 ? BlendMode::Additive : BlendMode::Alpha);
            if (i == 20)  // upright and large, over many bands
                ctx.DrawTriangles(smooth.get(), Corners(150, 230, 0, 4, false, Color::white()),
                                  kQuad);
            if (i == 40)
                ctx.DrawTriangles(static_cast<Texture*>(nullptr),
                                  {{{10, 10}, Color(1, 1, 0, 0.5f), {}},
                                   {{290, 200}, Color(1, 1, 0, 0.5f), {}},
                                   {{40, 450}, Color(1, 1, 0, 0.5f), {}}},
                                  {0, 1, 2});
        }
        // Quarter turns at whole and half pixels: texel edges fall exactly on pixel centres.
        for (int k = 0; k < 4; ++k)
            ctx.DrawTriangles(smooth.get(),
                              Corners(60 + 50 * k + 0.5f * (k % 2), 400, 90.0f * k, 1 + k % 2,
                                      k == 3, Color::white()),
                              kQuad);
    };

    // Each call drawn as it comes, straight into the pixels.
    Surfaces once(kW, kH, SDL_PIXELFORMAT_RGB888);
    {
        DrawContext ctx(once.renderer, kW, kH);
        ctx.SetSoftwareSurface(once.surface);
        frame(ctx);
        SDL_RenderFlush(once.renderer);
    }
    const std::vector<uint8_t> expected = Bytes(once.surface);

    for (int threads : {1, 2, 4, 8}) {
        SetBandThreads(threads);
        HeadlessDisplay display(kW, kH);
        ASSERT_TRUE(display.ok());
        DrawContext ctx = display.BeginDraw();
        frame(ctx);
        display.EndDraw();
        size_t differ = 0, covered = 0;
        const Color32 background{26, 153, 77, 255};  // the clear colour
        for (int py = 0; py < kH; ++py)
            for (int px = 0; px < kW; ++px) {
                const uint8_t* e = &expected[(static_cast<size_t>(py) * kW + px) * 4];
                const Color32 got = display.ReadPixel(px, py);
                // RGB888 keeps blue in byte 0, red in byte 2.
                differ += got.r != e[2] || got.g != e[1] || got.b != e[0];
                covered += got != background;
            }
        EXPECT_EQ(differ, 0u) << threads << " threads";
        EXPECT_GT(covered, static_cast<size_t>(kW * kH / 3)) << "the frame must show pictures";
    }
    SetBandThreads(0);
}
