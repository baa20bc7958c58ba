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

}  // namespace
