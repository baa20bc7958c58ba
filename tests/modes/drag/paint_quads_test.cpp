// The brush squares of the paint reveal.

#include "modes/drag/paint_quads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::Vector2;
using engine::Vector3;

TEST(PaintQuads, NoBrushesGiveAnEmptyMesh) {
    paint::Quads q;
    // The stale indices are there to be cleared: a build that only appended would leave 1, 2, 3 in
    // a mesh that has no vertices.
    q.triangles = {1, 2, 3};
    paint::BuildQuads({}, q);
    EXPECT_TRUE(q.vertices.empty());
    EXPECT_TRUE(q.uv.empty());
    EXPECT_TRUE(q.triangles.empty());
}

TEST(PaintQuads, TwoBrushesGiveEightVerticesAndTwelveIndices) {
    paint::Quads q;
    // A brush is its centre and half its side, so {1, 2} with 0.5 spans x 0.5 to 1.5 and y 1.5 to
    // 2.5.
    paint::BuildQuads({{{1, 2}, 0.5f}, {{-1, 0}, 0.25f}}, q);
    ASSERT_EQ(q.vertices.size(), 8u);
    ASSERT_EQ(q.uv.size(), 8u);
    // Corners run lower left, lower right, upper left, upper right. Both triangles of a square
    // turn the same way, and the second square's indices are the first's plus 4.
    EXPECT_EQ(q.triangles, (std::vector<int>{0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6}));
    const Vector3 first[] = {{0.5f, 1.5f, 0}, {1.5f, 1.5f, 0}, {0.5f, 2.5f, 0}, {1.5f, 2.5f, 0}};
    const Vector3 second[] = {
        {-1.25f, -0.25f, 0}, {-0.75f, -0.25f, 0}, {-1.25f, 0.25f, 0}, {-0.75f, 0.25f, 0}};
    const Vector2 uv[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(q.vertices[i], first[i]) << i;
        EXPECT_EQ(q.vertices[4 + i], second[i]) << i;
        EXPECT_EQ(q.uv[i], uv[i]);
        EXPECT_EQ(q.uv[4 + i], uv[i]);
    }
}

// A texture whose texels are opaque where `revealed(x, y)` holds (y counted from the top).
template <typename F>
std::vector<engine::Color32> Texels(int w, int h, F revealed, uint8_t on = 255) {
    // The width is widened before the multiplication so that the product is computed in size_t.
    // Only alpha is filled in later, so the expected shares rest on alpha alone.
    std::vector<engine::Color32> out(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out[size_t(y) * w + x].a = revealed(x, y) ? on : 0;
    return out;
}

struct ShareCase {
    std::string name;
    int w, h, samples;
    std::vector<engine::Color32> texels;
    float share;
};

TEST(PaintQuads, RevealedShareCountsTheWholeSurface) {
    const auto all = [](int, int) { return true; };
    const auto none = [](int, int) { return false; };
    const ShareCase cases[] = {
        {"nothing wiped", 64, 64, 64, Texels(64, 64, none), 0},
        {"all wiped", 64, 64, 64, Texels(64, 64, all), 1},
        {"left half", 64, 64, 64, Texels(64, 64, [](int x, int) { return x < 32; }), 0.5f},
        // The far corner counts as much as the near one: a trail there is a quarter, no more.
        {"bottom-right quarter", 512, 512, 64,
         Texels(512, 512, [](int x, int y) { return x >= 256 && y >= 256; }), 0.25f},
        {"top-left quarter", 512, 512, 64,
         Texels(512, 512, [](int x, int y) { return x < 256 && y < 256; }), 0.25f},
        {"more samples than texels", 4, 4, 64, Texels(4, 4, [](int x, int y) { return !x && !y; }),
         1.0f / 16},
        {"faint trail below the threshold", 8, 8, 8, Texels(8, 8, all, paint::kRevealedAlpha - 1),
         0},
        {"trail at the threshold", 8, 8, 8, Texels(8, 8, all, paint::kRevealedAlpha), 1},
    };
    for (const auto& c : cases) {
        // Rows are packed without gaps, so the width is also the distance from one row to the
        // next.
        const engine::PixelView view{c.texels.data(), c.w, c.h, c.w};
        // The narrow tolerance leaves no room for a stray sample: on the 512 x 512 quarters the
        // samples must split evenly at texel 256 on both axes.
        EXPECT_NEAR(paint::RevealedShare(view, c.samples), c.share, 1e-6) << c.name;
    }
}

// Squares painted and wiped away again at random over a texture, some changes not shown to the
// counter: after every step it must give what a full count gives.
TEST(PaintQuads, TheRevealCounterFollowsAFullCountThroughEveryChange) {
    struct GridCase {
        int w, h, samples;
    };
    // The grids cover a texture much larger than the sample count, one with uneven sides (37 rows
    // are fewer than the 64 samples), and one with as many texels a side as samples.
    for (const GridCase grid : {GridCase{512, 512, 64}, GridCase{100, 37, 64}, GridCase{8, 8, 8}}) {
        std::vector<engine::Color32> texels(static_cast<size_t>(grid.w) * grid.h);
        // The view is made once and sees every later change, because the texels are rewritten in
        // place and the vector is never resized.
        const engine::PixelView view{texels.data(), grid.w, grid.h, grid.w};
        std::mt19937 random(11);
        // The fixed seed and a plain remainder give the same sequence with every standard library,
        // which a standard distribution would not promise. The bound must be above zero.
        auto below = [&random](int n) {
            return static_cast<int>(random() % static_cast<unsigned>(n));
        };
        paint::RevealCounter counter;
        // The version goes up by one for each change to the texels, whether or not the counter is
        // told of its rectangle.
        uint64_t version = 1;
        // The right and bottom bounds are excluded, and the same bounds are handed to Update
        // below.
        auto paint = [&](int x0, int y0, int x1, int y1, uint8_t alpha) {
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) texels[static_cast<size_t>(y) * grid.w + x].a = alpha;
        };
        for (int step = 0; step < 300; ++step) {
            // Now and then a change passes unseen: the next read is told only of the one after.
            if (step % 11 == 5) {
                // This rectangle always reaches the bottom right corner and is never passed to
                // Update. The only sign of it is that the version then rises by two between reads.
                paint(below(grid.w / 2), below(grid.h / 2), grid.w, grid.h, 200);
                ++version;
            }
            int x0 = below(grid.w), y0 = below(grid.h);
            // The width is 1 to a third of the grid plus one, cut off at the edge. On the 8-wide
            // grid that is 1 to 3 texels, so no rectangle is empty.
            int x1 = std::min(grid.w, x0 + 1 + below(grid.w / 3 + 1));
            int y1 = std::min(grid.h, y0 + 1 + below(grid.h / 3 + 1));
            // Rubbing out makes the share fall as well as rise. The whole clear comes at steps 49,
            // 99 and so on, and brings the count back to nothing in the middle of a run.
            const bool rubOut = step % 7 == 3, wholeClear = step % 50 == 49;
            if (wholeClear) x0 = y0 = 0, x1 = grid.w, y1 = grid.h;
            // A stroke's alpha is 100 to 255 and replaces what was there, so a new stroke can also
            // make a texel fainter.
            paint(x0, y0, x1, y1,
                  wholeClear || rubOut ? 0 : static_cast<uint8_t>(100 + below(156)));
            ++version;
            // The full count is the yardstick and is taken anew at each step, so a slip in the
            // running count shows at the step that caused it.
            EXPECT_FLOAT_EQ(counter.Update(view, grid.samples, version, x0, y0, x1, y1),
                            paint::RevealedShare(view, grid.samples))
                << grid.w << "x" << grid.h << " step " << step;
        }
    }
}

TEST(PaintQuads, RevealedShareOfNothingIsZero) {
    // The single texel is fully opaque, so a zero for the last two calls comes from the sample
    // count and not from an empty picture.
    const std::vector<engine::Color32> one(1, engine::Color32{0, 0, 0, 255});
    EXPECT_EQ(paint::RevealedShare({}, 16), 0);
    EXPECT_EQ(paint::RevealedShare({one.data(), 1, 1, 1}, 0), 0);
    EXPECT_EQ(paint::RevealedShare({one.data(), 1, 1, 1}, -3), 0);
}

}  // namespace
