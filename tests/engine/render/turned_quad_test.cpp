// A turned picture drawn headless (straight into the frame's pixels, by row spans) must look like
// SDL's own rotated copy of the same picture: the same place, turn, mirror, tint and blending.
// SDL's rotated copy is slow but independent of our drawing, so it serves as the reference.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/render/draw_context.h"
#include "engine/render/headless_display.h"
#include "engine/render/texture.h"

using namespace engine;

namespace {

constexpr int kW = 64, kH = 48, kScreen = 160;

/// Four quadrants (red, green / blue, white from the top) with a soft diagonal band of half
/// alpha, so a wrong turn, mirror, row order or blend shows.
std::shared_ptr<Texture2D> Quadrants() {
    std::vector<Color32> pixels(kW * kH);
    for (int yTop = 0; yTop < kH; ++yTop)
        for (int x = 0; x < kW; ++x) {
            const bool right = x >= kW / 2, bottom = yTop >= kH / 2;
            Color32 c = !bottom ? (right ? Color32{0, 255, 0, 255} : Color32{255, 0, 0, 255})
                                : (right ? Color32{255, 255, 255, 255} : Color32{0, 0, 255, 255});
            if (std::abs(x - yTop) < 5) c.a = 128;
            pixels[static_cast<size_t>(kH - 1 - yTop) * kW + x] = c;  // bottom row first
        }
    return Texture2D::FromPixels(kW, kH, std::move(pixels));
}

struct TurnCase {
    const char* name;
    double degrees;
    bool mirrored;
    Color tint;
    BlendMode blend;
    float scale;
};

Vector2 Turn(double degrees, float x, float y) {
    const double r = degrees * 3.14159265358979323846 / 180.0;
    return {static_cast<float>(x * std::cos(r) - y * std::sin(r)),
            static_cast<float>(x * std::sin(r) + y * std::cos(r))};
}

SDL_BlendMode Sdl(BlendMode b) {
    return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

TEST(TurnedQuadTest, LooksLikeSdlsRotatedCopy) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const TurnCase cases[] = {
        {"a slight turn", 17, false, Color::white(), BlendMode::Alpha, 1.0f},
        {"a quarter turn", 90, false, Color::white(), BlendMode::Alpha, 1.3f},
        {"upside down, mirrored", 180, true, Color::white(), BlendMode::Alpha, 1.0f},
        {"turned back, mirrored, tinted", -35, true, Color(1, 0.5f, 0.25f, 0.8f), BlendMode::Alpha,
         1.5f},
        {"shrunk and added", 123, false, Color(0.6f, 0.6f, 1, 1), BlendMode::Additive, 0.7f},
    };
    auto picture = Quadrants();
    const Color background(0.2f, 0.3f, 0.4f, 1);
    for (const TurnCase& c : cases) {
        const float w = kW * c.scale, h = kH * c.scale, cx = 80, cy = 80;
        // Where each corner of the picture lands: (u, v) in 0..1, the left side mirrored.
        auto at = [&](float u, float v) {
            const float x = (c.mirrored ? 0.5f - u : u - 0.5f) * w, y = (v - 0.5f) * h;
            Vector2 p = Turn(c.degrees, x, y);
            return Vector2{cx + p.x, cy + p.y};
        };
        std::vector<DrawVertex> quad = {{at(0, 0), c.tint, {0, 0}},
                                        {at(1, 0), c.tint, {1, 0}},
                                        {at(1, 1), c.tint, {1, 1}},
                                        {at(0, 1), c.tint, {0, 1}}};

        HeadlessDisplay ours(kScreen, kScreen);
        ASSERT_TRUE(ours.ok());
        {
            DrawContext ctx = ours.BeginDraw();
            ctx.Clear(background);
            ctx.DrawTriangles(picture.get(), quad, {0, 1, 2, 0, 2, 3}, c.blend);
            ours.EndDraw();
        }

        HeadlessDisplay sdl(kScreen, kScreen);
        {
            DrawContext ctx = sdl.BeginDraw();
            ctx.Clear(background);
            SDL_Texture* t = picture->sdlTexture(ctx.sdl());
            ASSERT_NE(t, nullptr);
            SDL_SetTextureBlendMode(t, Sdl(c.blend));
            const SDL_Color tint = {static_cast<Uint8>(std::lround(c.tint.r * 255)),
                                    static_cast<Uint8>(std::lround(c.tint.g * 255)),
                                    static_cast<Uint8>(std::lround(c.tint.b * 255)),
                                    static_cast<Uint8>(std::lround(c.tint.a * 255))};
            SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(t, tint.a);
            SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
            SDL_RenderCopyExF(ctx.sdl(), t, nullptr, &dst, c.degrees, nullptr,
                              c.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
            sdl.EndDraw();
        }

        // Inside the picture the two agree closely; they may differ along its rim, where each
        // decides differently which pixels a slanted edge covers.
        int covered = 0, far = 0;
        for (int y = 0; y < kScreen; ++y)
            for (int x = 0; x < kScreen; ++x) {
                Color32 a = ours.ReadPixel(x, y), b = sdl.ReadPixel(x, y);
                const int d =
                    std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                if (b != ours.ReadPixel(0, 0) || a != ours.ReadPixel(0, 0)) ++covered;
                if (d > 40) ++far;
            }
        const double rim = 2 * (w + h) * 1.5;
        EXPECT_GT(covered, w * h * 0.8) << c.name;
        EXPECT_LE(far, rim) << c.name << ": " << far << " pixels differ by more than 40";
        if (far > rim) {  // to look at
            const std::string base = ::testing::TempDir() + "turned_" + std::to_string(&c - cases);
            ours.SavePng(base + "_ours.png");
            sdl.SavePng(base + "_sdl.png");
        }
    }
}
