// Large textured quads must map their texture without shearing along the triangles' shared
// diagonal: the software rasteriser's precision is not enough for triangles hundreds of
// pixels wide, so the drawing splits them (or copies unrotated quads exactly).

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/draw_context.h"
#include "engine/render/headless_display.h"
#include "engine/render/texture.h"

using namespace engine;

namespace {

/// Columns of 60 pixels alternating red and blue, 540 x 960.
std::shared_ptr<Texture2D> Stripes() {
    std::vector<Color32> pixels(540 * 960);
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x)
            pixels[y * 540 + x] = (x / 60) % 2 ? Color32{0, 0, 255, 255} : Color32{255, 0, 0, 255};
    return Texture2D::FromPixels(540, 960, std::move(pixels));
}

struct QuadCase {
    const char* name;
    // Screen corners for uv (0,0), (1,0), (1,1), (0,1).
    Vector2 corners[4];
    bool mirrored;  // x on screen runs against u
};

}  // namespace

TEST(LargeQuadTest, StripesStayStraightAcrossTheDiagonal) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const QuadCase cases[] = {
        {"upright", {{0, 0}, {540, 0}, {540, 960}, {0, 960}}, false},
        // Mirrored horizontally: not a plain copy, so it goes through the triangles.
        {"mirrored", {{540, 0}, {0, 0}, {0, 960}, {540, 960}}, true},
    };
    auto texture = Stripes();
    for (const auto& c : cases) {
        HeadlessDisplay display(540, 960);
        ASSERT_TRUE(display.ok());
        DrawContext ctx = display.BeginDraw();
        ctx.Clear(Color::black());
        std::vector<DrawVertex> v;
        Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) v.push_back({c.corners[i], Color::white(), uvs[i]});
        ctx.DrawTriangles(texture.get(), v, {0, 1, 2, 0, 2, 3}, BlendMode::Alpha);
        display.EndDraw();
        // Sample the middle of each stripe on rows spread over the whole height, including
        // near the diagonal from corner to corner.
        for (int y = 20; y < 960; y += 47) {
            for (int stripe = 0; stripe < 9; ++stripe) {
                int x = stripe * 60 + 30;
                int u = c.mirrored ? 539 - x : x;
                bool blue = (u / 60) % 2 == 1;
                Color32 got = display.ReadPixel(x, y);
                EXPECT_EQ(got.b > 128, blue) << c.name << " at " << x << "," << y;
            }
        }
    }
}
