// The brush squares of the paint reveal.

#include "modes/paint_quads.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;
using engine::Vector3;

// Feeds brush centres and half sizes to BuildQuads and compares the whole mesh. A brush becomes
// four corners, x running faster than y, and two triangles; the second brush's indices start at 4.
TEST(PaintQuads, NoBrushesGiveAnEmptyMesh) {
    paint::Quads q;
    // Stale indices go in first, so the empty result shows that the call clears what the mesh
    // held.
    q.triangles = {1, 2, 3};
    paint::BuildQuads({}, q);
    EXPECT_TRUE(q.vertices.empty());
    EXPECT_TRUE(q.uv.empty());
    EXPECT_TRUE(q.triangles.empty());
}

TEST(PaintQuads, TwoBrushesGiveEightVerticesAndTwelveIndices) {
    paint::Quads q;
    paint::BuildQuads({{{1, 2}, 0.5f}, {{-1, 0}, 0.25f}}, q);
    ASSERT_EQ(q.vertices.size(), 8u);
    ASSERT_EQ(q.uv.size(), 8u);
    EXPECT_EQ(q.triangles, (std::vector<int>{0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6}));
    // Centre (1, 2) with half size 0.5 spans x 0.5 to 1.5 and y 1.5 to 2.5.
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

}  // namespace
