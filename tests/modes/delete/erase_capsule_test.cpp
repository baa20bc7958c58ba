// The pixel work of one brush step: which pixels a step visits, which it clears, and what it
// reports as changed.

#include "modes/delete/erase_capsule.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Color32;

// Fully opaque, so every pixel of a default Picture counts as visible and can be cleared.
constexpr Color32 kInk{43, 45, 66, 255};

struct Picture {
    int w, h;
    std::vector<Color32> px;
    Picture(int w_, int h_, Color32 fill = kInk)
        : w(w_), h(h_), px(static_cast<size_t>(w_) * h_, fill) {}
    // Rows are stored one after another, so (x, y) lies at y * w + x. There is no bounds check:
    // callers must stay inside the picture.
    Color32& at(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
    bool cleared(int x, int y) { return at(x, y) == Color32{}; }
    int clearedCount() {
        int n = 0;
        for (auto& p : px) n += p == Color32{};
        return n;
    }
};

using ::Vector2Int;
using erase::PixelBox;

struct PixelCase {
    const char* what;
    int x, y;
    bool cleared;
};

TEST(EraseCapsule, StepAlongARowWithRadiusThree) {
    Picture pic(32, 32);
    auto result = erase::EraseCapsule(pic.px.data(), pic.w, pic.h, {10, 10}, {20, 10}, 3);
    // The box is the segment grown by the radius, from 10 - 3 = 7 to 20 + 3 = 23 across and from 7
    // to 13 up. Its upper bounds are exclusive, so the last column visited is 22 and the last row
    // 12.
    EXPECT_EQ(erase::VisitedBox({10, 10}, {20, 10}, 3, 32, 32), (erase::PixelBox{7, 7, 23, 13}));
    // The tips at x 7 and x 23 are both exactly 3 from the segment, but only the left one is
    // visited; rows 7 and 13 differ in the same way. The corner (7, 7) is visited but kept, its
    // squared distance being 9 + 9 = 18.
    const PixelCase cases[] = {
        {"left cap tip", 7, 10, true},      {"bottom edge under the middle", 15, 7, true},
        {"right cap tip", 23, 10, false},   {"top edge above the middle", 15, 13, false},
        {"left cap corner", 7, 7, false},   {"start pixel", 10, 10, true},
        {"end pixel", 20, 10, true},        {"just inside the top", 15, 12, true},
        {"right cap, 2 out", 22, 10, true}, {"far away", 0, 0, false},
    };
    for (const auto& c : cases) EXPECT_EQ(pic.cleared(c.x, c.y), c.cleared) << c.what;
    // Every visited pixel within 3 of the segment and nothing else.
    int expected = 0;
    for (int y = 7; y < 13; ++y)
        for (int x = 7; x < 23; ++x) {
            // Clamping x to 10..20 gives the nearest point of the segment. For (8, 8) that is (10,
            // 10), with squared distance 4 + 4 = 8, so it is cleared; (7, 9) gives 9 + 1 = 10 and
            // stays.
            float cx = x < 10 ? 10.f : (x > 20 ? 20.f : static_cast<float>(x));
            float d2 = (x - cx) * (x - cx) + (y - 10.f) * (y - 10.f);
            expected += d2 <= 9.f;
        }
    EXPECT_EQ(result.cleared, expected);
    EXPECT_EQ(pic.clearedCount(), expected);
    EXPECT_EQ(result.changed, (erase::PixelBox{7, 7, 23, 13}));
}

// The disc of radius r, except its two points exactly r beyond the larger x and y: the visited
// box's upper bounds are exclusive.
TEST(EraseCapsule, StepInPlaceClearsTheDisc) {
    Picture pic(32, 32);
    auto result = erase::EraseCapsule(pic.px.data(), pic.w, pic.h, {16, 16}, {16, 16}, 4);
    int expected = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            bool inside = (x - 16) * (x - 16) + (y - 16) * (y - 16) <= 16 && x < 20 && y < 20;
            expected += inside;
            EXPECT_EQ(pic.cleared(x, y), inside) << x << "," << y;
        }
    EXPECT_EQ(result.cleared, expected);
    // A disc of radius 4 holds 49 pixel centres; without (20, 16) and (16, 20) there are 47.
    EXPECT_EQ(result.cleared, 47);
    EXPECT_FALSE(pic.cleared(20, 16));
    EXPECT_TRUE(pic.cleared(12, 16));
    EXPECT_EQ(result.changed, (erase::PixelBox{12, 12, 20, 20}));
}

TEST(EraseCapsule, BoxIsClampedToThePicture) {
    // The third box would span x from -8 to 25 and y from -3 to 7 before it is cut to the picture.
    // In the last case both bounds end at 16, which gives an empty box and not an inverted one.
    const struct {
        Vector2Int from, to;
        erase::PixelBox box;
    } cases[] = {
        {{0, 0}, {0, 0}, {0, 0, 5, 5}},
        {{15, 15}, {15, 15}, {10, 10, 16, 16}},
        {{-3, 2}, {20, 2}, {0, 0, 16, 7}},
        {{40, 40}, {40, 40}, {16, 16, 16, 16}},
    };
    for (const auto& c : cases) {
        Picture pic(16, 16);
        EXPECT_EQ(erase::VisitedBox(c.from, c.to, 5, 16, 16), c.box);
        auto result = erase::EraseCapsule(pic.px.data(), 16, 16, c.from, c.to, 5);
        EXPECT_EQ(result.cleared, pic.clearedCount());
    }
}

TEST(EraseCapsule, OnlyVisiblePixelsAreClearedAndCounted) {
    Picture pic(8, 8, Color32{255, 0, 0, 12});  // alpha 12/255 is below 0.05
    pic.at(4, 4).a = 13;                        // just above 0.05: cleared although not counted
    pic.at(5, 4).a = 26;                        // just above 0.1: cleared and counted
    // Counting needs more alpha than clearing does, so a step can clear more pixels than
    // CountVisible reported: here 2 against 1.
    EXPECT_EQ(erase::CountVisible(pic.px.data(), 64), 1);
    auto result = erase::EraseCapsule(pic.px.data(), 8, 8, {4, 4}, {4, 4}, 2);
    EXPECT_EQ(result.cleared, 2);
    EXPECT_TRUE(pic.cleared(4, 4));
    EXPECT_TRUE(pic.cleared(5, 4));
    EXPECT_EQ(pic.at(3, 4).a, 12);
    // The changed box encloses the cleared pixels only, (4, 4) and (5, 4), although the step
    // visited 2..5 in both directions.
    EXPECT_EQ(result.changed, (erase::PixelBox{4, 4, 6, 5}));
}

TEST(EraseCapsule, AHugeRadiusClearsThePictureAndNoMore) {
    Picture pic(8, 8);
    // The radius itself fits 32 bits but its square, 4 * 10^18, does not, so the distance
    // comparison must not be done in 32-bit integers.
    EXPECT_EQ(erase::VisitedBox({4, 4}, {4, 4}, 2000000000, 8, 8), (erase::PixelBox{0, 0, 8, 8}));
    auto result = erase::EraseCapsule(pic.px.data(), 8, 8, {4, 4}, {4, 4}, 2000000000);
    EXPECT_EQ(result.cleared, 64);
}

TEST(EraseCapsule, NothingLeftToClearReportsNoChange) {
    Picture pic(8, 8, Color32{});
    auto result = erase::EraseCapsule(pic.px.data(), 8, 8, {1, 1}, {6, 6}, 3);
    EXPECT_EQ(result.cleared, 0);
    EXPECT_TRUE(result.changed.empty());
}

}  // namespace
