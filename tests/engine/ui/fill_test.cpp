// Geometry of partly filled images.
#include <cmath>

#include "engine/ui/image_fill.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

using engine::FillMethod;
using engine::FillPoint;
using engine::FillSpec;
using engine::Rect;
using engine::Vector2;

// Inside a fan polygon (triangles from the first point).
bool Covers(const std::vector<FillPoint>& fan, Vector2 p) {
    // Twice the signed area of triangle a, b, c: positive when c lies to the left of the line from
    // a to b, negative to the right, zero on it.
    auto side = [](Vector2 a, Vector2 b, Vector2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    // Fewer than three points give no triangle, so an empty fan covers nothing.
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        Vector2 a = fan[0].position, b = fan[i].position, c = fan[i + 1].position;
        float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        bool hasNeg = d1 < 0 || d2 < 0 || d3<0, hasPos = d1> 0 || d2 > 0 || d3 > 0;
        // A point inside has the same sign against all three edges, whichever way the triangle
        // winds. Zeros count for neither side, so a point on an edge is covered.
        if (!(hasNeg && hasPos)) return true;
    }
    return false;
}

struct FillCase {
    const char* name;
    FillSpec fill;
    // Share of the whole rectangle's area that the polygon must have, from 0 to 1.
    float areaFraction;
    std::vector<Vector2> inside, outside;  // fractions of the rectangle, (0,0) lower-left
};

class FillShapes : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillShapes, CoverTheExpectedPartOfTheRectangle) {
    const Rect rect{-100, -50, 400, 200};  // not square, pivot off centre
    // Turns a fraction into a point of the rectangle: (0.05, 0.5) becomes x = -100 + 0.05 * 400 =
    // -80 and y = -50 + 0.5 * 200 = 50.
    auto at = [&](Vector2 f) {
        return Vector2{rect.x + f.x * rect.width, rect.y + f.y * rect.height};
    };
    auto fan = engine::FillPolygon(rect, GetParam().fill);
    // The area catches what a few sample points can miss. A fill of 0.3 must measure 0.3 * 400 *
    // 200 = 24000.
    EXPECT_NEAR(engine::FanArea(fan), GetParam().areaFraction * rect.width * rect.height, 0.5f);
    for (Vector2 f : GetParam().inside) EXPECT_TRUE(Covers(fan, at(f))) << f.x << "," << f.y;
    for (Vector2 f : GetParam().outside) EXPECT_FALSE(Covers(fan, at(f))) << f.x << "," << f.y;
    for (const FillPoint& p : fan) {  // picture coordinates follow the positions
        EXPECT_NEAR(p.uv.x, (p.position.x - rect.x) / rect.width, 1e-4f);
        EXPECT_NEAR(p.uv.y, (p.position.y - rect.y) / rect.height, 1e-4f);
    }
}

// The horizontal samples sit close to the cut, at 0.29 and 0.31 for a fill of 0.3. The eighth
// shows that the radial sweep is measured in fractions, not in pixels: the triangle from bottom
// middle to corner to centre is an eighth of the area on a rectangle of any shape, here 10000 of
// 80000. A true 45 degree turn on this 2:1 rectangle would stop short of the corner.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillShapes,
    ::testing::Values(
        FillCase{"HorizontalFromLeft",
                 {FillMethod::Horizontal, 0, 0.3f},
                 0.3f,
                 {{0.05f, 0.5f}, {0.29f, 0.9f}},
                 {{0.31f, 0.5f}, {0.9f, 0.5f}}},
        FillCase{"HorizontalFromRight",
                 {FillMethod::Horizontal, 1, 0.3f},
                 0.3f,
                 {{0.95f, 0.5f}, {0.71f, 0.1f}},
                 {{0.69f, 0.5f}, {0.1f, 0.5f}}},
        FillCase{"VerticalFromTop",
                 {FillMethod::Vertical, 1, 0.5f},
                 0.5f,
                 {{0.5f, 0.9f}},
                 {{0.5f, 0.1f}}},
        FillCase{"EmptyDrawsNothing", {FillMethod::Horizontal, 0, 0}, 0, {}, {{0.5f, 0.5f}}},
        // Clockwise from the bottom: bottom-left quarter first, then the top-left.
        FillCase{"RadialQuarter",
                 {FillMethod::Radial360, 0, 0.25f, true},
                 0.25f,
                 {{0.2f, 0.2f}, {0.45f, 0.1f}},
                 {{0.8f, 0.2f}, {0.2f, 0.8f}}},
        FillCase{"RadialEighthReachesTheCorner",
                 {FillMethod::Radial360, 0, 0.125f, true},
                 0.125f,
                 {{0.3f, 0.05f}},
                 {{0.05f, 0.3f}}},
        FillCase{"RadialHalfCounterClockwise",
                 {FillMethod::Radial360, 0, 0.5f, false},
                 0.5f,
                 {{0.8f, 0.5f}, {0.9f, 0.9f}},
                 {{0.2f, 0.5f}}},
        FillCase{"RadialFromTopThreeQuarters",
                 {FillMethod::Radial360, 2, 0.75f, true},
                 0.75f,
                 {{0.8f, 0.8f}, {0.8f, 0.2f}, {0.2f, 0.2f}},
                 {{0.2f, 0.8f}}},
        FillCase{"RadialFull",
                 {FillMethod::Radial360, 3, 1.0f, true},
                 1.0f,
                 {{0.01f, 0.01f}, {0.99f, 0.99f}, {0.01f, 0.99f}},
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, AFilledImageMeshLiesInsideItsScreenRectangle) {
    auto* canvas = MakeCanvas();
    auto* bar = MakeBox(canvas, "Bar", {0, 0}, {400, 100});  // x 340..740, y 910..1010
    auto* image = bar->AddComponent<engine::Image>();
    image->type = engine::ImageType::Filled;
    image->fillMethod = FillMethod::Horizontal;
    image->fillAmount = 0.5f;
    auto mesh = image->BuildMesh(*engine::PlaceInCanvas(*bar));
    // Two triangles: a horizontal fill stays a plain quad.
    ASSERT_EQ(mesh.indices.size(), 6u);
    // Zero works as a start because the bar lies wholly at positive x.
    float maxX = 0;
    for (const auto& v : mesh.vertices) {
        maxX = std::max(maxX, v.position.x);
        EXPECT_GE(v.position.y, 910 - 1e-3f);
        EXPECT_LE(v.position.y, 1010 + 1e-3f);
    }
    // Half of the 400 wide bar, counted from its left edge: 340 + 0.5 * 400 = 540.
    EXPECT_NEAR(maxX, 540, 1e-3f);
    // Screen y runs down: the rectangle's top row samples the picture's top row.
    for (const auto& v : mesh.vertices) EXPECT_NEAR(v.uv.y, (v.position.y - 910) / 100, 1e-4f);
}

}  // namespace
}  // namespace uitest
