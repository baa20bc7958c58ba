// Where the walls of a Draw level go, and how a stroke is judged at release.

#include "modes/draw/wall_layout.h"

#include <gtest/gtest.h>

#include "modes/draw/draw_rules.h"

namespace {

using drawmode::PointBounds;
using engine::Vector2;
using engine::Vector3;

struct WallCase {
    std::vector<Vector2> points;
    PointBounds box;
    std::array<Vector3, 4> walls;  // left, right, bottom, top
};

class WallLayoutTest : public ::testing::TestWithParam<WallCase> {};

TEST_P(WallLayoutTest, WallsStandOutsideTheBoxOnTheAxes) {
    const WallCase& c = GetParam();
    auto box = drawmode::BoundsOf(c.points);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(*box, c.box);
    auto walls = drawmode::WallPositions(*box, 3.5f);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(walls[i].x, c.walls[i].x) << "wall " << i;
        EXPECT_FLOAT_EQ(walls[i].y, c.walls[i].y) << "wall " << i;
        EXPECT_FLOAT_EQ(walls[i].z, 0) << "wall " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, WallLayoutTest,
    ::testing::Values(
        // One point: the box is the point itself.
        WallCase{
            {{1, 2}}, {1, 1, 2, 2}, {{{-2.5f, 0, 0}, {4.5f, 0, 0}, {0, -1.5f, 0}, {0, 5.5f, 0}}}},
        // The first point does not stay a bound when later points pass it on both sides.
        WallCase{{{0, 0}, {-2, 3}, {2.5f, -1}, {1, 6}},
                 {-2, 2.5f, -1, 6},
                 {{{-5.5f, 0, 0}, {6, 0, 0}, {0, -4.5f, 0}, {0, 9.5f, 0}}}},
        // The widest board the levels may use.
        WallCase{{{-2.5f, -2}, {2.5f, 6}},
                 {-2.5f, 2.5f, -2, 6},
                 {{{-6, 0, 0}, {6, 0, 0}, {0, -5.5f, 0}, {0, 9.5f, 0}}}}));

TEST(WallLayout, NoPointsNoBox) {
    EXPECT_FALSE(drawmode::BoundsOf({}).has_value());
}

struct StrokeCase {
    int32_t entries, points;
    bool touchedWall, alreadyWon;
    drawmode::StrokeVerdict verdict;
};

class StrokeTest : public ::testing::TestWithParam<StrokeCase> {};

TEST_P(StrokeTest, Judged) {
    const StrokeCase& c = GetParam();
    EXPECT_EQ(drawmode::JudgeStroke(c.entries, c.points, c.touchedWall, c.alreadyWon), c.verdict);
}

using drawmode::StrokeVerdict;
INSTANTIATE_TEST_SUITE_P(
    Strokes, StrokeTest,
    ::testing::Values(StrokeCase{4, 4, false, false, StrokeVerdict::Solved},
                      // Passing a point twice counts twice.
                      StrokeCase{6, 4, false, false, StrokeVerdict::Solved},
                      StrokeCase{3, 4, false, false, StrokeVerdict::TryAgain},
                      // Touching a wall anywhere fails, all points or not.
                      StrokeCase{4, 4, true, false, StrokeVerdict::TryAgain},
                      // A level without points is solved by any stroke that keeps off the walls.
                      StrokeCase{0, 0, false, false, StrokeVerdict::Solved},
                      StrokeCase{0, 0, true, false, StrokeVerdict::TryAgain},
                      StrokeCase{4, 4, false, true, StrokeVerdict::TryAgain}));

}  // namespace
