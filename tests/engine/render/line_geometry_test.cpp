/*
 * Checks the triangles a line is turned into, mostly without drawing them. Points and a style go
 * through BuildLineMesh, and Covered then asks whether a probe point lies in some triangle, so the
 * tests fix the shape of the stroke and not its triangulation. The last tests go through
 * LineRenderer, first for its choice of coordinate space and then for real pixels.
 */
#include "engine/render/line_geometry.h"

#include <gtest/gtest.h>

#include "engine/render/line_renderer.h"
#include "render_test_support.h"

namespace rendertest {
namespace {

using engine::LineMesh;
using engine::LineStyle;
using engine::Vector2;

// Twice the signed area of the triangle a, b, p; the sign tells on which side of a-b the point
// lies. For (0,0), (10,0) and p = (5,1) it is 10, and for p = (5,-1) it is -10.
float Cross(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// A point is outside a triangle when it lies left of one edge and right of another. Testing for
// mixed signs works for either winding, and a point on an edge counts as covered.
bool Covered(const LineMesh& mesh, Vector2 p) {
    // Adding 2 to i, rather than subtracting from the unsigned size, keeps an empty list from
    // wrapping round.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vector2 a = mesh.vertices[mesh.indices[i]].position;
        Vector2 b = mesh.vertices[mesh.indices[i + 1]].position;
        Vector2 c = mesh.vertices[mesh.indices[i + 2]].position;
        float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
        bool hasNeg = d1 < 0 || d2 < 0 || d3<0, hasPos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(hasNeg && hasPos)) return true;
    }
    return false;
}

// Same width from end to end. Zero corner vertices give a bevelled join, and zero cap vertices an
// end cut off at the point.
LineStyle Style(float width, int corners, int caps) {
    LineStyle s;
    s.startWidth = s.endWidth = width;
    s.cornerVertices = corners;
    s.capVertices = caps;
    return s;
}

// One probe against one stroke; the name also becomes the test's name.
struct CoverCase {
    const char* name;
    std::vector<Vector2> points;
    LineStyle style;
    Vector2 probe;
    bool covered;
};

class LineCoverageTest : public ::testing::TestWithParam<CoverCase> {};

TEST_P(LineCoverageTest, CoversExactlyTheStrokeAroundThePoints) {
    const CoverCase& c = GetParam();
    LineMesh mesh = engine::BuildLineMesh(c.points, c.style);
    EXPECT_EQ(Covered(mesh, c.probe), c.covered)
        << "probe (" << c.probe.x << ", " << c.probe.y << ")";
}

const std::vector<Vector2> kStraight = {{0, 0}, {10, 0}};
const std::vector<Vector2> kCorner = {{0, 0}, {10, 0}, {10, 10}};

// Width 2 means a half width of 1. At the round cap, (10.8, 0.8) is 1.13 from the end point and so
// outside, while (10.6, 0.6) is 0.85 away and inside. At the corner, (10.68, -0.68) is 0.96 away,
// which a round join reaches; the bevel runs straight from (10, -1) to (11, 0) and leaves it out.
INSTANTIATE_TEST_SUITE_P(
    Strokes, LineCoverageTest,
    ::testing::Values(
        CoverCase{"InsideHalfWidth", kStraight, Style(2, 0, 0), {5, 0.95f}, true},
        CoverCase{"BeyondHalfWidth", kStraight, Style(2, 0, 0), {5, 1.05f}, false},
        CoverCase{"SquareEndStopsAtThePoint", kStraight, Style(2, 0, 0), {-0.3f, 0}, false},
        CoverCase{"RoundCapReachesHalfWidthBack", kStraight, Style(2, 0, 6), {-0.95f, 0}, true},
        CoverCase{"RoundCapIsRound", kStraight, Style(2, 0, 6), {10.8f, 0.8f}, false},
        CoverCase{"RoundCapEnd", kStraight, Style(2, 0, 6), {10.6f, 0.6f}, true},
        CoverCase{"RoundJoinFillsTheOuterCorner", kCorner, Style(2, 4, 0), {10.68f, -0.68f}, true},
        CoverCase{"BevelCutsTheOuterCorner", kCorner, Style(2, 0, 0), {10.68f, -0.68f}, false},
        CoverCase{"RoundJoinStaysRound", kCorner, Style(2, 4, 0), {10.9f, -0.9f}, false},
        CoverCase{"InnerCornerCovered", kCorner, Style(2, 4, 0), {9.5f, 0.5f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineGeometryTest, WidthAndColourRunFromStartToEndByDistance) {
    LineStyle s = Style(2, 0, 0);
    s.endWidth = 0;
    s.startColor = engine::Color(1, 0, 0, 1);
    s.endColor = engine::Color(0, 0, 1, 1);
    // The middle point sits at a quarter of the length: width 1.5 there.
    LineMesh mesh = engine::BuildLineMesh({{0, 0}, {5, 0}, {20, 0}}, s);
    // Half of width 1.5 is 0.75, so the probes at 0.7 and 0.8 sit just either side of the edge.
    EXPECT_TRUE(Covered(mesh, {5, 0.7f}));
    EXPECT_FALSE(Covered(mesh, {5, 0.8f}));
    EXPECT_TRUE(Covered(mesh, {12.5f, 0.35f}));  // width 0.75 at 62.5% of the length
    EXPECT_FALSE(Covered(mesh, {12.5f, 0.4f}));
    // Relies on the vertices being emitted in order along the line, from the first point to the
    // last.
    EXPECT_EQ(mesh.vertices.front().color, s.startColor);
    EXPECT_EQ(mesh.vertices.back().color, s.endColor);
    for (const auto& v : mesh.vertices) {
        // The line is horizontal, so its sides are offset in y only and the vertices of the middle
        // point keep x at exactly 5. A quarter of the way from red to blue leaves red at 0.75.
        if (v.position.x == 5) {
            EXPECT_NEAR(v.color.r, 0.75f, 1e-5f);
        }
    }
}

// A segment of zero length has no direction to widen across, so coinciding points must yield no
// triangles.
TEST(LineGeometryTest, NothingToDrawWithoutTwoDistinctPoints) {
    EXPECT_TRUE(engine::BuildLineMesh({}, Style(1, 4, 4)).indices.empty());
    EXPECT_TRUE(engine::BuildLineMesh({{1, 1}}, Style(1, 4, 4)).indices.empty());
    EXPECT_TRUE(engine::BuildLineMesh({{1, 1}, {1, 1}}, Style(1, 4, 4)).indices.empty());
    // Repeated points inside a line are skipped, not drawn as spikes.
    LineMesh mesh = engine::BuildLineMesh({{0, 0}, {5, 0}, {5, 0}, {10, 0}}, Style(2, 4, 0));
    EXPECT_FALSE(Covered(mesh, {5, 1.2f}));
    EXPECT_TRUE(Covered(mesh, {5, 0.9f}));
}

class LineRendererTest : public RenderTest {};

TEST_F(LineRendererTest, LocalPositionsFollowTheObjectAndWorldOnesDoNot) {
    auto* go = engine::World::Get().CreateGameObject("Line");
    go->transform().localPosition = {100, 0, 0};
    auto* line = go->AddComponent<engine::LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {10, 0, 0});
    // An index past the count neither grows the line nor changes a point; the count is checked at
    // the end.
    line->SetPosition(5, {99, 99, 0});  // ignored
    line->startWidth = line->endWidth = 1;
    // The multiplier scales both widths: 1 * 2 gives a half width of 1, which is why the probe at
    // 0.9 is inside.
    line->widthMultiplier = 2;
    line->numCapVertices = 0;
    EXPECT_TRUE(Covered(line->BuildWorldMesh(), {5, 0.9f}));
    // With world space off, the object's x of 100 is added, so the same stroke is now found around
    // x = 105.
    line->useWorldSpace = false;
    EXPECT_FALSE(Covered(line->BuildWorldMesh(), {5, 0.9f}));
    EXPECT_TRUE(Covered(line->BuildWorldMesh(), {105, 0.9f}));
    EXPECT_EQ(line->positionCount(), 2);
}

TEST_F(LineRendererTest, DrawsInItsColourOnScreen) {
    MakeCamera(1);
    auto* line =
        engine::World::Get().CreateGameObject("Line")->AddComponent<engine::LineRenderer>();
    line->SetPositions({{-0.8f, 0, 0}, {0.8f, 0, 0}});
    // The screen shows 100 pixels per unit, so the stroke reaches 10 pixels above and below row
    // 100. Row 85 is 15 pixels away and stays background.
    line->startWidth = line->endWidth = 0.2f;
    line->startColor = line->endColor = engine::Color(0, 1, 0, 1);
    auto frame = Draw();
    EXPECT_TRUE(Near(frame->ReadPixel(100, 100), {0, 255, 0, 255}))
        << Describe(frame->ReadPixel(100, 100));
    EXPECT_TRUE(Near(frame->ReadPixel(100, 85), {0, 0, 0, 255}));  // 0.15 units above: outside
}

}  // namespace
}  // namespace rendertest
