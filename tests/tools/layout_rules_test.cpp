// The layout check's pure rules: boxes, the quest's last line, pixel differences.

#include "tools/level_checker/layout_rules.h"

#include <gtest/gtest.h>

namespace {

using levelcheck::Box;
using levelcheck::Picture;

struct BoxCase {
    const char* name;
    Box a, b;
    float slack;
    bool overlaps;
    const char* aOutsideB;  // SidesOutside(a, b)
};

void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

class BoxRules : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxRules, OverlapAndContainment) {
    const BoxCase& c = GetParam();
    EXPECT_EQ(levelcheck::Overlaps(c.a, c.b, c.slack), c.overlaps);
    EXPECT_EQ(levelcheck::Overlaps(c.b, c.a, c.slack), c.overlaps) << "symmetric";
    EXPECT_EQ(levelcheck::SidesOutside(c.a, c.b, c.slack), c.aOutsideB);
    EXPECT_EQ(levelcheck::Inside(c.a, c.b, c.slack), std::string(c.aOutsideB).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxRules,
    ::testing::Values(
        // A sun whose top pokes into a band above y 7.9.
        BoxCase{"CrossesTheEdge", {-1, 6, 1, 8.5f}, {-6, 7.9f, 6, 10.7f}, 0, true, "bottom"},
        BoxCase{"TouchingEdgesDoNotOverlap", {0, 0, 1, 1}, {1, 0, 2, 1}, 0, false, "left"},
        BoxCase{"ThinSliverWithinSlack", {0, 0, 4, 1.5f}, {-5, 1, 5, 9}, 0.6f, false, "bottom"},
        BoxCase{"SliverBeyondSlack", {0, 0, 4, 1.5f}, {-5, 1, 5, 9}, 0.4f, true, "bottom"},
        BoxCase{"WhollyInside", {-5.5f, -5, 5.5f, 9}, {-6, -5.5f, 6, 9.6f}, 0, true, ""},
        BoxCase{
            "OutOnTwoSides", {-6.5f, -6, 0, 0}, {-6, -5.5f, 6, 9.6f}, 0, true, "left and bottom"},
        BoxCase{"OutlineWithinSlack", {-6.04f, 0, 0, 1}, {-6, -5.5f, 6, 9.6f}, 0.05f, true, ""},
        BoxCase{"FarApart", {10, 10, 11, 11}, {0, 0, 1, 1}, 0, false, "right and top"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoxRules, UnionAndIntersection) {
    Box a{0, 0, 2, 2}, b{1, -1, 3, 1};
    Box u = levelcheck::Union(a, b), i = levelcheck::Intersection(a, b);
    EXPECT_EQ((std::array{u.left, u.bottom, u.right, u.top}), (std::array{0.f, -1.f, 3.f, 2.f}));
    EXPECT_EQ((std::array{i.left, i.bottom, i.right, i.top}), (std::array{1.f, 0.f, 2.f, 1.f}));
    EXPECT_TRUE(levelcheck::Intersection(a, Box{5, 5, 6, 6}).empty());
    Box alone = levelcheck::Union(Box{}, b);  // an empty box adds nothing, not the origin
    EXPECT_EQ(alone.left, 1);
    EXPECT_EQ(alone.bottom, -1);
}

struct LineCase {
    std::vector<std::string> lines;
    bool lone;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    for (const auto& line : c.lines) *os << "[" << line << "]";
}

class LoneWord : public ::testing::TestWithParam<LineCase> {};

TEST_P(LoneWord, LastLine) {
    EXPECT_EQ(levelcheck::LastLineIsLoneWord(GetParam().lines), GetParam().lone);
}

INSTANTIATE_TEST_SUITE_P(
    Quests, LoneWord,
    ::testing::Values(LineCase{{"Help the kid get his kite back to"}, false},
                      LineCase{{"Find the three socks in the", "laundry!"}, true},
                      LineCase{{"Find the three socks", "in the laundry!"}, false},
                      LineCase{{"Clean the ink blot off the", "letter, not the", "words!"}, true},
                      LineCase{{"Clean the ink blot off", "the letter, not the words!"}, false},
                      // The space the break leaves behind is not a second word.
                      LineCase{{"Draw the kite's string so it flies", " up. "}, true},
                      LineCase{{"A cat sneaked in", ""}, false}, LineCase{{}, false}));

/// A picture of `w` x `h` pixels of one colour.
Picture Plain(int w, int h, uint32_t colour) {
    return {w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, colour)};
}

void Paint(Picture& p, int x, int y, uint32_t colour) {
    p.pixels[static_cast<size_t>(y) * p.width + x] = colour;
}

TEST(PixelDiff, CountsOnlyChangesBeyondTheTolerance) {
    Picture a = Plain(8, 6, 0x808080), b = a;
    Paint(b, 1, 1, 0x848280);  // resampling noise: 4 steps of red
    Paint(b, 6, 4, 0x80A080);  // a real change in green
    Paint(b, 7, 5, 0x008080);  // and in red
    auto d = levelcheck::DiffPictures(a, b, 8);
    EXPECT_EQ(d.count, 2);
    EXPECT_DOUBLE_EQ(d.centreX, 6.5);
    EXPECT_DOUBLE_EQ(d.centreY, 4.5);
    EXPECT_EQ(levelcheck::DiffPictures(a, b, 0).count, 3);
}

TEST(PixelDiff, LooksOnlyWhereTheMaskAllows) {
    Picture a = Plain(10, 10, 0xFFFFFF), b = a;
    for (int x = 0; x < 10; ++x) Paint(b, x, 5, 0x000000);  // a line across the picture
    // Outside a circle of radius 3 around (5, 5): the line's two ends.
    auto outside = [](int x, int y) { return (x - 5) * (x - 5) + (y - 5) * (y - 5) > 9; };
    auto d = levelcheck::DiffPictures(a, b, 8, outside);
    EXPECT_EQ(d.count, 3);  // x 0, 1 and 9; x 2 and 8 lie on the circle
    EXPECT_NEAR(d.centreX, 10.0 / 3, 1e-9);
    EXPECT_EQ(levelcheck::DiffPictures(a, a, 8).count, 0);
}

TEST(PixelDiff, PicturesOfDifferentSizesDifferEverywhere) {
    auto d = levelcheck::DiffPictures(Plain(2, 2, 0), Plain(2, 3, 0), 8);
    EXPECT_EQ(d.count, 6);
}

TEST(DominantColour, TheMostCommonColourAmongTheChosenPixels) {
    Picture p = Plain(4, 4, 0x8ECAE6);  // sky
    for (int x = 0; x < 4; ++x) {
        Paint(p, x, 2, 0x7BC47F);  // two rows of grass
        Paint(p, x, 3, 0x7BC47F);
    }
    Paint(p, 0, 3, 0x7CC580);  // grass a step lighter still counts as grass
    EXPECT_EQ(levelcheck::DominantColour(p, [](int, int y) { return y >= 2; }) & 0xF8F8F8,
              0x7BC47Fu & 0xF8F8F8);
    Paint(p, 1, 0, 0xFFB703);
    EXPECT_EQ(levelcheck::DominantColour(p, [](int, int y) { return y < 2; }), 0x8ECAE6u);
}

/// A sky picture 20 wide and 20 tall with a band over rows [0, 6).
struct CutCase {
    const char* name;
    std::vector<std::array<int, 4>> squares;  // x0, y0, x1, y1 painted in another colour
    int cut;                                  // shapes reported
};

void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.name;
}

class BandCuts : public ::testing::TestWithParam<CutCase> {};

TEST_P(BandCuts, WholeShapesAcrossTheEdgeOnly) {
    Picture p = Plain(20, 20, 0x8ECAE6);
    for (auto [x0, y0, x1, y1] : GetParam().squares)
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) Paint(p, x, y, 0xFFB703);
    // The band hangs from the top; look 10 rows past its edge.
    auto cuts = levelcheck::ShapesCutByBand(p, 0, 16, 0, 6, 24);
    ASSERT_EQ(static_cast<int>(cuts.size()), GetParam().cut);
    if (cuts.empty()) return;
    const auto& sun = cuts.front();
    auto [x0, y0, x1, y1] = GetParam().squares.front();
    EXPECT_EQ((std::array{sun.left, sun.top, sun.right, sun.bottom}), (std::array{x0, y0, x1, y1}));
    EXPECT_EQ(sun.hidden, (x1 - x0) * (6 - y0));
    EXPECT_EQ(sun.shown, (x1 - x0) * (y1 - 6));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, BandCuts,
    ::testing::Values(CutCase{"SunAcrossTheEdge", {{{8, 3, 12, 9}}}, 1},
                      CutCase{"SunBelowTheBand", {{{8, 7, 12, 11}}}, 0},
                      CutCase{"SunWhollyUnderTheBand", {{{8, 1, 12, 5}}}, 0},
                      // A wall or a horizon reaches the picture's side: not one shape.
                      CutCase{"ReachesTheSide", {{{0, 3, 5, 9}}}, 0},
                      // A lamp's cord from the screen's top, a tree past the looked-at rows.
                      CutCase{"FromTheTop", {{{8, 0, 10, 9}}}, 0},
                      CutCase{"PastTheLookedAtRows", {{{8, 3, 10, 18}}}, 0},
                      CutCase{"TwoSuns", {{{12, 2, 15, 7}, {3, 4, 6, 8}}}, 2},
                      // Touching only at a corner: two shapes (4 neighbours).
                      CutCase{"CornerToCorner", {{{4, 4, 7, 8}, {7, 8, 9, 12}}}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
