// What a winning stroke becomes, style by style, and how something in the scene moves on it.

#include "modes/draw/stroke_dress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "modes/draw/stroke_follower.h"

namespace {

using drawmode::Path;
using drawmode::StrokeLook;
using drawmode::StrokePiece;
using drawmode::StrokeStyle;
using engine::Vector2;

// This gives 25 points on the upper half of a circle of radius 3 about (0, 1), from (-3, 1) over
// (0, 4) to (3, 1). The other direction is the same points reversed, so only the order differs.
Path Arch(bool leftToRight) {
    Path p;
    for (int i = 0; i <= 24; ++i) {
        float a = 3.14159265f * static_cast<float>(i) / 24;
        p.push_back({-3 * std::cos(a), 1 + 3 * std::sin(a)});
    }
    if (!leftToRight) p = Path(p.rbegin(), p.rend());
    return drawmode::PrepareStroke(p);
}

// The 41 points start and end at the angle zero, so the path closes on itself up to rounding.
// Flipping the sign of the angle turns the direction without moving the shape.
Path Circle(Vector2 c, float r, bool clockwise) {
    Path p;
    for (int i = 0; i <= 40; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / 40 * (clockwise ? -1.0f : 1.0f);
        p.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return drawmode::PrepareStroke(p);
}

// Only the points are measured, not the thickness of the line, so callers that care about the
// visible edge add half the width. A piece without points gives 0.
float Farthest(const StrokePiece& piece, Vector2 from) {
    float best = 0;
    for (Vector2 p : piece.points) best = std::max(best, Vector2::Distance(p, from));
    return best;
}

TEST(StrokeDress, EveryStyleDrawsAStrokeAndNothingWithoutOne) {
    StrokeLook look;
    look.outlineWidth = 0.02f;
    // Walking the table of names takes in every named style, and a new one is tested as soon as it
    // is named. This relies on the values counting up from zero in the table's order.
    for (size_t i = 0; i < engine::EnumTraits<StrokeStyle>::names.size(); ++i) {
        auto style = static_cast<StrokeStyle>(i);
        std::string name(engine::EnumName(style));
        EXPECT_FALSE(drawmode::DressPieces(style, Arch(true), look).empty()) << name;
        EXPECT_TRUE(drawmode::DressPieces(style, {{1, 1}, {1, 1}}, look).empty())
            << name << ": a tap is no stroke";
        EXPECT_TRUE(drawmode::DressPieces(style, {}, look).empty()) << name;
        StrokeLook thin = look;
        thin.width = 0;
        EXPECT_TRUE(drawmode::DressPieces(style, Arch(true), thin).empty())
            << name << ": no width, nothing to see";
        for (const StrokePiece& piece : drawmode::DressPieces(style, Arch(true), look)) {
            // A fill needs three points to enclose an area, and a line needs two to have a length.
            EXPECT_GE(piece.points.size(), piece.fill ? 3u : 2u) << name;
            for (Vector2 p : piece.points)
                ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << name;
        }
    }
}

TEST(StrokeDress, StyleNamesReadBackAndUnknownOnesAreRefused) {
    for (size_t i = 0; i < engine::EnumTraits<StrokeStyle>::names.size(); ++i) {
        auto style = static_cast<StrokeStyle>(i);
        EXPECT_EQ(engine::EnumFromName<StrokeStyle>(engine::EnumName(style)), style);
    }
    engine::LoadContext ctx;
    StrokeStyle style = StrokeStyle::Line;
    // Read answers with an error text, so a non-empty result means refusal. One case is an unknown
    // name and the other is a value of the wrong type.
    EXPECT_NE(engine::FieldCodec<StrokeStyle>::Read("Bridge", style, ctx), "");
    EXPECT_NE(engine::FieldCodec<StrokeStyle>::Read(42, style, ctx), "");
    EXPECT_EQ(style, StrokeStyle::Line) << "a refused value leaves the field alone";
}

TEST(StrokeDress, TheRainbowHasBerryOutsideWhicheverWayItWasDrawn) {
    StrokeLook look;
    look.width = 0.2f;
    // Reversing the stroke swaps its left and right sides, so bands laid out by side alone would
    // turn the rainbow inside out in one of the two runs.
    for (bool leftToRight : {true, false}) {
        // The distances below are taken from (0, 1), the centre Arch is built around, so a smaller
        // reach means a band nearer the inside.
        auto bands = drawmode::DressPieces(StrokeStyle::Rainbow, Arch(leftToRight), look);
        ASSERT_EQ(bands.size(), 5u);
        // Outside in: each band reaches less far from the arch's centre than the one before.
        for (size_t i = 1; i < bands.size(); ++i)
            EXPECT_LT(Farthest(bands[i], {0, 1}), Farthest(bands[i - 1], {0, 1}))
                << "band " << i << (leftToRight ? " left to right" : " right to left");
        EXPECT_NEAR(bands[0].color.r, 0.906f, 1e-3f) << "berry first";
    }
}

TEST(StrokeDress, PlanksLieAcrossTheStrokeBetweenTwoRails) {
    StrokeLook look;
    look.width = 0.4f;
    look.spacing = 0.5f;
    // The stroke is 4 long, and a spacing of 0.5 gives 4 / 0.5 = 8 planks. It runs along y = 0, so
    // "across" is simply a change in y.
    Path flat = drawmode::PrepareStroke({{-2, 0}, {2, 0}});
    auto pieces = drawmode::DressPieces(StrokeStyle::Planks, flat, look);
    // Eight planks, no outline, then the two rails.
    ASSERT_EQ(pieces.size(), 10u);
    for (size_t i = 0; i < 8; ++i) {
        const StrokePiece& plank = pieces[i];
        ASSERT_EQ(plank.points.size(), 2u);
        EXPECT_NEAR(plank.points[0].x, plank.points[1].x, 1e-4f) << "plank " << i << " across";
        EXPECT_NEAR(std::abs(plank.points[0].y - plank.points[1].y), 0.4f, 1e-4f);
    }
    // The rails sit half the width from the middle, at 0.2 and -0.2, just where the planks end.
    // For this stroke, drawn left to right, the upper one comes first.
    EXPECT_NEAR(pieces[8].points.front().y, 0.2f, 1e-4f);
    EXPECT_NEAR(pieces[9].points.front().y, -0.2f, 1e-4f);
}

TEST(StrokeDress, ClosedStylesStayRoundTheirLoop) {
    StrokeLook look;
    look.width = 0.15f;
    look.outlineWidth = 0.03f;
    look.spacing = 0.5f;
    for (bool clockwise : {false, true}) {
        Path loop = Circle({1, 2}, 1.2f, clockwise);
        auto wheel = drawmode::DressPieces(StrokeStyle::Wheel, loop, look);
        int spokes = 0;
        // A spoke is told apart by its shape: an open line of two points that starts at the hub
        // and is longer than 0.1. The length test keeps a short dot at the hub from being counted.
        for (const StrokePiece& p : wheel)
            if (!p.loop && p.points.size() == 2 && Vector2::Distance(p.points[0], {1, 2}) < 0.05f &&
                Vector2::Distance(p.points[0], p.points[1]) > 0.1f) {
                ++spokes;
                EXPECT_LE(Vector2::Distance(p.points[1], {1, 2}), 1.2f) << "a spoke pokes out";
            }
        EXPECT_EQ(spokes, 6);
        auto sun = drawmode::DressPieces(StrokeStyle::Disc, loop, look);
        ASSERT_FALSE(sun.empty());
        // Pieces are drawn in order, so the last one lies on top.
        EXPECT_TRUE(sun.back().fill) << "the fill lies over the ring's inner edge";
        int rays = 0;
        for (const StrokePiece& p : sun)
            if (!p.loop && !p.fill) {
                ++rays;
                for (Vector2 q : p.points)
                    EXPECT_GT(Vector2::Distance(q, {1, 2}), 1.2f) << "a ray points inward";
            }
        // The expected count comes from StationsAlong and not from a fixed number, because it
        // depends on the loop's length: about 7.5 / 0.5, or 15 rays.
        EXPECT_EQ(rays, static_cast<int>(drawmode::StationsAlong(loop, look.spacing).size()));
    }
}

// Each case gives the limits for one style on a loop of radius 1.2. A cloud with 0.4, for example,
// may reach 1.6 from the centre, counting half the line width.
struct FilledLoopCase {
    StrokeStyle style;
    /// How far beyond the loop's radius any piece may reach: puffs stand out, a moon does not.
    float reachBeyond;
    /// Pieces drawn after the fill, on it, each inside the loop.
    int onTop;
};

class FilledLoopTest : public ::testing::TestWithParam<FilledLoopCase> {};

TEST_P(FilledLoopTest, FillsTheLoopAndKeepsToItsEdge) {
    const FilledLoopCase& c = GetParam();
    StrokeLook look;
    look.width = 0.12f;
    look.outlineWidth = 0.03f;
    look.spacing = 0.4f;
    const std::string name(engine::EnumName(c.style));
    for (bool clockwise : {false, true}) {
        auto pieces = drawmode::DressPieces(c.style, Circle({1, 2}, 1.2f, clockwise), look);
        auto fill = std::find_if(pieces.begin(), pieces.end(), [](auto& p) { return p.fill; });
        // The assertion has to stop the test here, since the lines below read through the
        // iterator.
        ASSERT_NE(fill, pieces.end()) << name;
        EXPECT_NEAR(fill->points.front().x, 1, 0.05f) << name << ": fanned from the centre";
        EXPECT_NEAR(fill->points.front().y, 2, 0.05f) << name;
        // The pieces after the fill are the ones drawn over it, such as the two on a moon. A cloud
        // and a wing must end with the fill itself.
        EXPECT_EQ(pieces.end() - fill - 1, c.onTop) << name;
        for (auto p = fill + 1; p != pieces.end(); ++p)
            EXPECT_LT(Farthest(*p, {1, 2}) + p->width / 2, 1.2f) << name << ": on top but outside";
        for (const StrokePiece& p : pieces)
            EXPECT_LT(Farthest(p, {1, 2}) + p.width / 2, 1.2f + c.reachBeyond)
                << name << (clockwise ? " clockwise" : "");
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, FilledLoopTest,
                         ::testing::Values(FilledLoopCase{StrokeStyle::Moon, 0.1f, 2},
                                           FilledLoopCase{StrokeStyle::Hole, 0.1f, 1},
                                           FilledLoopCase{StrokeStyle::Cloud, 0.4f, 0},
                                           FilledLoopCase{StrokeStyle::Wing, 0.6f, 0}),
                         [](const auto& info) {
                             // The style's own name labels each case, so a style can appear only
                             // once in this list: test names must differ.
                             return std::string(engine::EnumName(info.param.style));
                         });

TEST(StrokeDress, CloudPuffsStandRoundTheLoopInkFirst) {
    StrokeLook look;
    look.outlineWidth = 0.03f;
    look.spacing = 0.4f;
    Path loop = Circle({0, 0}, 1.5f, true);
    auto pieces = drawmode::DressPieces(StrokeStyle::Cloud, loop, look);
    const size_t puffs = drawmode::StationsAlong(loop, look.spacing).size();
    // Each puff is drawn twice, once in ink and once in colour, and one fill closes the list.
    ASSERT_EQ(pieces.size(), 2 * puffs + 1);
    for (size_t i = 0; i < 2 * puffs; ++i) {
        EXPECT_NEAR(Vector2::Distance(pieces[i].points[0], {0, 0}), 1.5f, 0.05f) << i;
        // Neighbouring puffs are about one spacing apart, so dots wider than that leave no gap in
        // the edge.
        EXPECT_GT(pieces[i].width, look.spacing) << "puffs overlap: " << i;
        // All the ink comes before any colour. If each puff were drawn as an ink and colour pair,
        // the ink of one would lie over the colour of the one before.
        const bool ink = i < puffs;
        EXPECT_EQ(pieces[i].color.r, ink ? look.outline.r : look.color.r) << i;
    }
}

TEST(StrokeDress, WingFeathersHangFromItsLowerEdge) {
    StrokeLook look;
    look.width = 0.1f;
    look.outlineWidth = 0.02f;
    look.spacing = 0.4f;
    for (bool clockwise : {false, true}) {
        auto pieces =
            drawmode::DressPieces(StrokeStyle::Wing, Circle({0, 0}, 1.2f, clockwise), look);
        ASSERT_TRUE(pieces.back().fill) << "the fill covers the feathers' roots";
        // Three pieces are not feathers: the fill at the very end and the two before it that make
        // the edge.
        const size_t feathers = (pieces.size() - 3) / 2;  // ink and colour each, then the edge
        ASSERT_GT(feathers, 3u);
        for (size_t i = 0; i < 2 * feathers; ++i) {
            const Vector2 root = pieces[i].points[0], tip = pieces[i].points[1];
            // The loop is centred on the origin, so a root below -0.3 is clearly on the lower
            // part. Both directions are tried because the lower edge is passed at another stage of
            // the stroke in each.
            EXPECT_LT(root.y, -0.3f) << "feather " << i << " on the upper edge";
            EXPECT_LT(tip.y, root.y) << "feather " << i << " does not hang";
            // The tip must lie beyond the radius of 1.2, or the fill drawn last would hide the
            // whole feather.
            EXPECT_GT(Vector2::Distance(tip, {0, 0}), 1.2f) << "feather " << i << " inside";
        }
    }
}

TEST(StrokeDress, RailsRunInsideTheSleepers) {
    StrokeLook look;
    look.width = 0.5f;
    look.spacing = 0.5f;
    // This stroke runs right to left, unlike the one for the planks. Its length of 4 at a spacing
    // of 0.5 again gives eight cross pieces.
    auto pieces =
        drawmode::DressPieces(StrokeStyle::Rails, drawmode::PrepareStroke({{2, 0}, {-2, 0}}), look);
    // Eight sleepers, no outline, then the two rails.
    ASSERT_EQ(pieces.size(), 10u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_NEAR(pieces[i].points[0].x, pieces[i].points[1].x, 1e-4f) << "sleeper " << i;
        EXPECT_NEAR(std::abs(pieces[i].points[0].y - pieces[i].points[1].y), 0.5f, 1e-4f);
    }
    for (size_t i : {8u, 9u}) {
        // The sleepers reach 0.25 to each side and the rails sit at 0.15, so the sleeper ends
        // stick out past them.
        EXPECT_NEAR(std::abs(pieces[i].points.front().y), 0.15f, 1e-4f) << "rail " << i;
        EXPECT_LT(pieces[i].width, pieces[0].width) << "rails are thinner than sleepers";
    }
    // The product is negative only when the two heights have opposite signs, so the order of the
    // rails does not matter here.
    EXPECT_LT(pieces[8].points.front().y * pieces[9].points.front().y, 0) << "one each side";
}

TEST(StrokeDress, StripesSlantAndStayInsideTheTube) {
    StrokeLook look;
    look.width = 0.4f;
    look.outlineWidth = 0.03f;
    look.spacing = 0.5f;
    // Both striped styles are drawn in both directions, because a slant worked out for one
    // direction could leave the tube in the other.
    for (StrokeStyle style : {StrokeStyle::Straw, StrokeStyle::Rope})
        for (float sign : {1.0f, -1.0f}) {
            const std::string name(engine::EnumName(style));
            auto pieces = drawmode::DressPieces(
                style, drawmode::PrepareStroke({{-2 * sign, 1}, {2 * sign, 1}}), look);
            ASSERT_GT(pieces.size(), 2u + 4u) << name << ": outline, tube, then stripes";
            // The first two pieces are the outline and the tube, so the stripes start at index 2.
            for (size_t i = 2; i < pieces.size(); ++i) {
                const StrokePiece& stripe = pieces[i];
                // A stripe straight across this level stroke would have both ends at the same x,
                // so any real difference shows the slant.
                EXPECT_GT(std::abs(stripe.points[0].x - stripe.points[1].x), 0.05f)
                    << name << " slants";
                EXPECT_NE(stripe.color.r, look.color.r) << name << ": stripes show on the tube";
                // The tube runs along y = 1 and reaches 0.2 to each side. Half the stripe's own
                // width is added so that its edge stays inside, not just its middle line.
                for (Vector2 q : stripe.points)
                    EXPECT_LE(std::abs(q.y - 1) + stripe.width / 2, look.width / 2 + 1e-4f)
                        << name << " stripe " << i << " pokes out of the tube";
            }
        }
}

TEST(StrokeDress, BranchLeavesAlternateSidesAndPointOn) {
    StrokeLook look;
    look.width = 0.16f;
    look.outlineWidth = 0.02f;
    look.spacing = 0.5f;
    for (float sign : {1.0f, -1.0f}) {
        Path branch = drawmode::PrepareStroke({{-2 * sign, 0}, {2 * sign, 0}});
        auto pieces = drawmode::DressPieces(StrokeStyle::Branch, branch, look);
        // There are two fewer leaves than stations along the branch.
        const size_t leaves = drawmode::StationsAlong(branch, look.spacing).size() - 2;
        // Two pieces make the wood and then each leaf takes three, so leaf 1 has its ink at index
        // 5, its blade at 6 and its vein at 7.
        ASSERT_EQ(pieces.size(), 2 + 3 * leaves) << "wood, then ink, blade and vein per leaf";
        // Zero matches neither side, so the first leaf may grow either way and only the later ones
        // are held to alternate.
        float lastSide = 0;
        for (size_t k = 0; k < leaves; ++k) {
            EXPECT_TRUE(pieces[2 + 3 * k + 1].fill) << "leaf " << k << " is a filled blade";
            const StrokePiece& vein = pieces[2 + 3 * k + 2];
            const Vector2 base = vein.points[0], tip = vein.points[1];
            EXPECT_GT(std::abs(tip.y), std::abs(base.y)) << "leaf " << k << " grows outward";
            // Multiplying by the sign makes forward positive in both runs, so a leaf must lean the
            // way the branch was drawn.
            EXPECT_GT((tip.x - base.x) * sign, 0) << "leaf " << k << " points on along";
            EXPECT_NE(tip.y > 0 ? 1.0f : -1.0f, lastSide) << "leaf " << k << " on the same side";
            lastSide = tip.y > 0 ? 1.0f : -1.0f;
        }
    }
}

TEST(StrokeDress, AnOrbitIsARingOfDotsThatSpins) {
    StrokeLook look;
    look.width = 0.2f;
    look.spacing = 0.6f;
    Path loop = Circle({0, 1}, 2, false);
    auto pieces = drawmode::DressPieces(StrokeStyle::Orbit, loop, look);
    ASSERT_FALSE(pieces.empty());
    EXPECT_TRUE(pieces.front().loop);
    EXPECT_LT(pieces.front().width, look.width) << "the ring is fainter than its dots";
    // The ring comes first, then one dot for each station along the loop.
    EXPECT_EQ(pieces.size() - 1, drawmode::StationsAlong(loop, look.spacing).size());
    EXPECT_TRUE(drawmode::TurnsAboutCentre(StrokeStyle::Orbit));
    EXPECT_FALSE(drawmode::TurnsAboutCentre(StrokeStyle::Cloud));
}

TEST(StrokeDress, AFillGoesUnderTheRestAndClosesTheShape) {
    StrokeLook look;
    // The fill needs a visible alpha to be drawn at all. The end of the test sets it to 0 and
    // expects the fan to go.
    look.fill = {0.77f, 0.35f, 0.25f, 1};
    Path roof = drawmode::PrepareStroke({{-2, 0}, {0, 1.5f}, {2, 0}});
    auto pieces = drawmode::DressPieces(StrokeStyle::Tiles, roof, look);
    ASSERT_FALSE(pieces.empty());
    const StrokePiece& fan = pieces.front();
    ASSERT_TRUE(fan.fill);
    // The fan is a centre point, then the stroke, then the first stroke point again. The repeat
    // closes the open bottom of the roof along a straight line from its last point to its first.
    EXPECT_EQ(fan.points.size(), roof.size() + 2) << "hub, the stroke, back to its start";
    EXPECT_EQ(fan.points.back(), roof.front());
    // The roof spans y 0 to 1.5, so the hub must fall strictly between them for the fan to spread
    // from inside.
    EXPECT_GT(fan.points[0].y, 0) << "the hub sits inside the roof";
    EXPECT_LT(fan.points[0].y, 1.5f);
    look.fill.a = 0;
    EXPECT_FALSE(drawmode::DressPieces(StrokeStyle::Tiles, roof, look).front().fill);
}

// The expected end includes the offset, which is added to the place the mode picks on the stroke.
struct FollowCase {
    std::string name;
    drawmode::FollowMode mode;
    Path stroke;
    Vector2 near, offset;
    Vector2 end;  // where the follower ends up
};

class FollowTest : public ::testing::TestWithParam<FollowCase> {};

TEST_P(FollowTest, EndsWhereTheStrokeSays) {
    const FollowCase& c = GetParam();
    // The follower starts well away from every stroke in the list, so the check at t = 0 shows
    // that it sets out from its own place and not from the start of the route.
    Vector2 from{-5, -5};
    Path route = drawmode::RouteOf(c.mode, c.stroke, c.near, c.offset);
    ASSERT_FALSE(route.empty());
    Vector2 start = drawmode::FollowerAt(c.mode, route, from, 0);
    EXPECT_NEAR(start.x, from.x, 1e-4f);
    EXPECT_NEAR(start.y, from.y, 1e-4f);
    // A time of 2 is past the end of the move and must give the same place as 1, so the follower
    // does not overshoot.
    for (float t : {1.0f, 2.0f}) {
        Vector2 end = drawmode::FollowerAt(c.mode, route, from, t);
        EXPECT_NEAR(end.x, c.end.x, 1e-3f) << "t " << t;
        EXPECT_NEAR(end.y, c.end.y, 1e-3f) << "t " << t;
    }
}

// Both walks end at (2, 0) plus (0, 1), as they begin at the end nearer (-3, 0) however the stroke
// was drawn. The loop repeats its first corner, so a plain mean of its points would give 0.8 on
// each axis instead of the centre at 1.
INSTANTIATE_TEST_SUITE_P(Moves, FollowTest,
                         ::testing::Values(FollowCase{"walk from the near end",
                                                      drawmode::FollowMode::Walk,
                                                      {{-2, 0}, {2, 0}},
                                                      {-3, 0},
                                                      {0, 1},
                                                      {2, 1}},
                                           FollowCase{"walk a stroke drawn the other way",
                                                      drawmode::FollowMode::Walk,
                                                      {{2, 0}, {-2, 0}},
                                                      {-3, 0},
                                                      {0, 1},
                                                      {2, 1}},
                                           FollowCase{"to the end nearer",
                                                      drawmode::FollowMode::ToEnd,
                                                      {{0, 0}, {1, 3}},
                                                      {1, 2.5f},
                                                      {0.5f, 0},
                                                      {1.5f, 3}},
                                           FollowCase{"to the nearest point",
                                                      drawmode::FollowMode::Nearest,
                                                      {{-2, 0}, {0, 2}, {2, 0}},
                                                      {0.1f, 5},
                                                      {0, 0.5f},
                                                      {0, 2.5f}},
                                           FollowCase{"to a loop's centre",
                                                      drawmode::FollowMode::Centre,
                                                      {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}},
                                                      {9, 9},
                                                      {0, 0},
                                                      {1, 1}}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // Each character that a test name cannot hold becomes an underscore,
                             // so the words stay apart and "walk from the near end" is still
                             // readable.
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST(StrokeFollow, AWalkGoesAlongTheStrokeNotAcrossIt) {
    // A U: halfway through the walk the follower is at the bottom of the U, not between its tops.
    Path u{{-1, 2}, {-1, 0}, {1, 0}, {1, 2}};
    Path route = drawmode::RouteOf(drawmode::FollowMode::Walk, u, {-1, 2}, {0, 0});
    // The U is 2 + 2 + 2 = 6 long. Half of that is 3: down the first side by 2, then 1 along the
    // bottom, which is (0, 0). A straight line between the ends would give (0, 2).
    Vector2 half = drawmode::FollowerAt(drawmode::FollowMode::Walk, route, {-1, 2}, 0.5f);
    EXPECT_NEAR(half.x, 0, 1e-3f);
    EXPECT_NEAR(half.y, 0, 1e-3f);
}

TEST(StrokeFollow, WithoutAStrokeNothingMoves) {
    for (size_t i = 0; i < engine::EnumTraits<drawmode::FollowMode>::names.size(); ++i) {
        auto mode = static_cast<drawmode::FollowMode>(i);
        // Two equal points make a stroke without length, as a tap does, and no mode may make a
        // route from it.
        Path route = drawmode::RouteOf(mode, {{1, 1}, {1, 1}}, {0, 0}, {0, 1});
        EXPECT_TRUE(route.empty()) << engine::EnumName(mode);
        // With an empty route the follower stays at its starting place even at the end of the
        // move, and the offset is not added either.
        Vector2 at = drawmode::FollowerAt(mode, route, {3, 4}, 1);
        EXPECT_EQ(at, Vector2(3, 4)) << engine::EnumName(mode);
    }
}

}  // namespace
