// Splitting outlines into triangles keeps their area and winding.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/polygon_triangulate.h"

namespace {

using engine::TriangulatePolygon;
using engine::Vector2;

// Computes a triangle's signed area from the cross product of two of its edges, positive when the
// corners run counter-clockwise. The parameterized test triangulates each outline, checks the sign
// for every triangle and compares the sum with the known area.
float Area(const std::vector<Vector2>& t) {
    return 0.5f * ((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[1].y - t[0].y) * (t[2].x - t[0].x));
}

struct OutlineCase {
    const char* name;
    std::vector<Vector2> outline;
    float area;
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const OutlineCase& c, std::ostream* os) {
    *os << c.name;
}

class Triangulate : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(Triangulate, CoversTheOutlineWithCounterClockwiseTriangles) {
    const OutlineCase& c = GetParam();
    float total = 0;
    for (const auto& t : TriangulatePolygon(c.outline)) {
        ASSERT_EQ(t.size(), 3u);
        // This rejects clockwise triangles and also flat ones, whose area is 0.
        EXPECT_GT(Area(t), 0);
        total += Area(t);
    }
    // A gap makes the sum too small and an overlap makes it too large. The L shape, for instance,
    // is a 2 by 2 square less a 1 by 1 corner, so 3; outlines without area must add up to 0.
    EXPECT_NEAR(total, c.area, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, Triangulate,
    ::testing::Values(
        OutlineCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        OutlineCase{"Clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
        OutlineCase{"LShape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},
        OutlineCase{
            "Star", {{0, 3}, {1, 1}, {3, 0}, {1, -1}, {0, -3}, {-1, -1}, {-3, 0}, {-1, 1}}, 12},
        OutlineCase{
            "RepeatsAndCollinear", {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, 4},
        OutlineCase{"TooFewPoints", {{0, 0}, {1, 1}}, 0},
        OutlineCase{"AllOnALine", {{0, 0}, {1, 1}, {2, 2}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
