// The geometry a winning stroke's art and followers are built on, shape by shape.

#include "modes/draw/stroke_path.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using drawmode::Path;
using engine::Vector2;

// Absolute tolerance for one coordinate, not a distance: x and y may each be off by this much.
constexpr float kNear = 1e-4f;

void ExpectNear(Vector2 got, Vector2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, kNear) << what;
    EXPECT_NEAR(got.y, want.y, kNear) << what;
}

// The name does two jobs: it becomes the test's name, and the test body compares it with
// "straight" to decide whether to measure the gaps. Renaming that row silently drops the check.
struct ResampleCase {
    std::string name;
    Path points;
    float spacing;
    size_t count;  // points out
};

class ResampleTest : public ::testing::TestWithParam<ResampleCase> {};

TEST_P(ResampleTest, KeepsTheEndsAndSpacesEvenly) {
    const ResampleCase& c = GetParam();
    Path out = drawmode::Resample(c.points, c.spacing);
    ASSERT_EQ(out.size(), c.count);
    // front() on an empty vector is undefined, so the empty case has to end here.
    if (out.empty()) return;
    ExpectNear(out.front(), c.points.front(), "first point");
    // The gap below divides by size() - 1, which is zero for a single point.
    if (out.size() < 2) return;
    ExpectNear(out.back(), c.points.back(), "last point");
    float gap = drawmode::PathLength(c.points) / static_cast<float>(out.size() - 1);
    // Along a straight run the chord is the gap; the corner case checks the length instead.
    EXPECT_NEAR(drawmode::PathLength(out), drawmode::PathLength(c.points), 0.15f);
    if (c.name != "straight") return;
    for (size_t i = 1; i < out.size(); ++i)
        EXPECT_NEAR(Vector2::Distance(out[i - 1], out[i]), gap, kNear) << "gap " << i;
}

// The straight path hides a 0.0001 step between longer ones, so the spacing has to carry over
// input points: 3 / 0.5 makes 6 gaps, hence 7 points. Two equal points collapse into one, while a
// 0.02 path keeps both ends despite the 0.5 spacing.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ResampleTest,
    ::testing::Values(ResampleCase{"empty", {}, 0.1f, 0},
                      ResampleCase{"one point", {{1, 1}}, 0.1f, 1},
                      ResampleCase{"a tap: the same point twice", {{1, 1}, {1, 1}}, 0.1f, 1},
                      ResampleCase{"straight", {{0, 0}, {1, 0}, {1.0001f, 0}, {3, 0}}, 0.5f, 7},
                      ResampleCase{"corner", {{0, 0}, {1, 0}, {1, 1}}, 0.5f, 5},
                      ResampleCase{"shorter than a spacing", {{0, 0}, {0.02f, 0}}, 0.5f, 2},
                      ResampleCase{
                          "no spacing gives the path back", {{0, 0}, {1, 0}, {2, 0}}, 0, 3}),
    [](const auto& info) {
        std::string n = info.param.name;
        // GoogleTest rejects spaces and punctuation in generated names, and two names in a suite
        // must still differ after the swap.
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(StrokePath, SmoothingSoftensAWobbleButKeepsTheEnds) {
    Path zigzag;
    for (int i = 0; i <= 10; ++i) zigzag.push_back({0.2f * i, i % 2 ? 0.1f : -0.1f});
    Path soft = drawmode::Smooth(zigzag, 3);
    ASSERT_EQ(soft.size(), zigzag.size());
    ExpectNear(soft.front(), zigzag.front(), "first");
    ExpectNear(soft.back(), zigzag.back(), "last");
    // The ends are held at -0.1 and pull on their neighbours, so two points at each end are left
    // out and points 2 to 8 are checked. The bound is half the original 0.1 swing.
    for (size_t i = 2; i + 2 < soft.size(); ++i)
        EXPECT_LT(std::abs(soft[i].y), 0.05f) << "point " << i << " still wobbles";
    Path line{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    Path same = drawmode::Smooth(line, 5);
    for (size_t i = 0; i < line.size(); ++i) ExpectNear(same[i], line[i], "a straight line stays");
    // Two points have no inner point to move, so the result must be exactly equal, not just near.
    Path two{{0, 0}, {1, 0}};
    EXPECT_EQ(drawmode::Smooth(two, 3), two);
}

struct OffsetCase {
    std::string name;
    Path points;
    float distance;
    Path want;
};

class OffsetTest : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(OffsetTest, MovesEachPointAlongTheLeftNormal) {
    const OffsetCase& c = GetParam();
    Path out = drawmode::Offset(c.points, c.distance);
    ASSERT_EQ(out.size(), c.want.size());
    for (size_t i = 0; i < out.size(); ++i) {
        // A zero-length segment has no direction to normalise, so a repeated point could turn up
        // here as NaN.
        ASSERT_FALSE(std::isnan(out[i].x) || std::isnan(out[i].y)) << c.name << " point " << i;
        ExpectNear(out[i], c.want[i], c.name + " point " + std::to_string(i));
    }
}

// Left is relative to travel: heading along +x it is +y. At the corner the two normals are (0, 1)
// and (-1, 0), and their bisector is (-0.7071, 0.7071). The point moves by exactly the distance
// along it, not by the longer mitre of 1.414.
INSTANTIATE_TEST_SUITE_P(
    Shapes, OffsetTest,
    ::testing::Values(
        OffsetCase{"left to right goes up", {{0, 0}, {2, 0}}, 0.5f, {{0, 0.5f}, {2, 0.5f}}},
        OffsetCase{"right to left goes down", {{2, 0}, {0, 0}}, 0.5f, {{2, -0.5f}, {0, -0.5f}}},
        OffsetCase{"negative goes the other side", {{0, 0}, {0, 2}}, -1, {{1, 0}, {1, 2}}},
        // At a right-angle corner the point moves along the bisector.
        OffsetCase{
            "corner", {{0, 0}, {1, 0}, {1, 1}}, 1, {{0, 1}, {1 - 0.7071068f, 0.7071068f}, {0, 1}}},
        // A repeated point keeps the normal it had, rather than none.
        OffsetCase{"repeated point",
                   {{0, 0}, {1, 0}, {1, 0}, {2, 0}},
                   1,
                   {{0, 1}, {1, 1}, {1, 1}, {2, 1}}}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// The path is 4 long, so length 3 lies one unit up the second leg, at (2, 1). Lengths of -1 and 9
// stop at the ends but keep the direction of the end leg. Length 2, the corner itself, is not
// among the cases.
TEST(StrokePath, WalkingByLengthIsHeldToTheEnds) {
    Path l{{0, 0}, {2, 0}, {2, 2}};
    struct Case {
        float length;
        Vector2 at, along;
    };
    for (const Case& c :
         {Case{-1, {0, 0}, {1, 0}}, Case{0, {0, 0}, {1, 0}}, Case{1, {1, 0}, {1, 0}},
          Case{3, {2, 1}, {0, 1}}, Case{4, {2, 2}, {0, 1}}, Case{9, {2, 2}, {0, 1}}}) {
        ExpectNear(drawmode::PointAtLength(l, c.length), c.at, "at " + std::to_string(c.length));
        ExpectNear(drawmode::DirectionAtLength(l, c.length), c.along,
                   "direction at " + std::to_string(c.length));
    }
    ExpectNear(drawmode::PointAtLength({}, 1), {0, 0}, "empty path");
    ExpectNear(drawmode::DirectionAtLength({{1, 1}, {1, 1}}, 0), {0, 0}, "no length");
}

// Stations sit in the middle of their stretch, half a spacing in from the ends: 0.5, 1.5, 2.5 and
// 3.5 on a path of 4.
TEST(StrokePath, StationsSitEvenlyBetweenTheEnds) {
    auto stations = drawmode::StationsAlong({{0, 0}, {4, 0}}, 1);
    ASSERT_EQ(stations.size(), 4u);
    for (size_t i = 0; i < stations.size(); ++i) {
        ExpectNear(stations[i].at, {0.5f + static_cast<float>(i), 0}, "station");
        ExpectNear(stations[i].along, {1, 0}, "direction");
    }
    // A path that does not fit a whole spacing still gets one, in its middle.
    auto one = drawmode::StationsAlong({{0, 0}, {0, 0.4f}}, 1);
    ASSERT_EQ(one.size(), 1u);
    ExpectNear(one[0].at, {0, 0.2f}, "the only station");
    // With no length or no spacing there is nothing to divide up, so the answer is an empty list.
    EXPECT_TRUE(drawmode::StationsAlong({{1, 1}, {1, 1}}, 1).empty());
    EXPECT_TRUE(drawmode::StationsAlong({{0, 0}, {4, 0}}, 0).empty());
}

TEST(StrokePath, OrientingAStroke) {
    // The comparisons below are exact, so orienting may reverse the points but not resample or
    // shift them.
    Path rightward{{-2, 0}, {0, 1}, {2, 0}};
    Path leftward(rightward.rbegin(), rightward.rend());
    EXPECT_EQ(drawmode::StartingNear(rightward, {-3, 0}), rightward);
    EXPECT_EQ(drawmode::StartingNear(rightward, {3, 0}), leftward);
    EXPECT_EQ(drawmode::LeftToRight(leftward), rightward);
    EXPECT_EQ(drawmode::LeftToRight(rightward), rightward);
    // A square drawn clockwise turns the other way; its area keeps its size.
    Path clockwise{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    EXPECT_FLOAT_EQ(drawmode::SignedArea(clockwise), -2);
    Path ccw = drawmode::CounterClockwise(clockwise);
    EXPECT_FLOAT_EQ(drawmode::SignedArea(ccw), 2);
    EXPECT_EQ(drawmode::CounterClockwise(ccw), ccw);
}

TEST(StrokePath, CentreAndNearestPoint) {
    // A loop drawn with its points bunched on one side still centres on the middle.
    Path loop;
    for (int i = 0; i <= 64; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / 64;
        loop.push_back({3 + 2 * std::cos(a), -1 + 2 * std::sin(a)});
    }
    // These three extra points near (5, -1) would drag a plain average of the points to x = 3.12,
    // outside the 0.05 allowed. The centre therefore cannot depend on how densely a side was
    // sampled.
    loop.insert(loop.begin() + 1, {{4.99f, -0.9f}, {4.98f, -0.8f}, {4.97f, -0.7f}});
    Vector2 c = drawmode::Centre(loop);
    EXPECT_NEAR(c.x, 3, 0.05f);
    EXPECT_NEAR(c.y, -1, 0.05f);
    ExpectNear(drawmode::Centre({{2, 2}, {2, 2}}), {2, 2}, "no length");
    ExpectNear(drawmode::Centre({}), {0, 0}, "empty");
    EXPECT_EQ(drawmode::NearestIndex({{0, 0}, {5, 5}, {1, 0}}, {1.2f, 0.1f}), 2u);
    // For an empty path 0 is not a usable index, so a caller has to check for emptiness before
    // indexing.
    EXPECT_EQ(drawmode::NearestIndex({}, {1, 1}), 0u);
}

}  // namespace
