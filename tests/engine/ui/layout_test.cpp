// Anchored rectangles in screen pixels on screens of different sizes.
#include "engine/ui/rect_transform.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

using engine::Rect;
using engine::Vector2;

struct ScreenCase {
    int width, height;
    // Expected screen rectangles (x, y top-left, y down) of the elements built below.
    Rect bottomBar, topRightBadge, inset, insetOfShrunkPanel;
};

class AnchoredLayout : public UiTest, public ::testing::WithParamInterface<ScreenCase> {};

void ExpectRect(const engine::GameObject* o, const Rect& want) {
    auto got = o->GetComponent<engine::RectTransform>()->screenRect();
    ASSERT_TRUE(got.has_value()) << o->name();
    EXPECT_NEAR(got->x, want.x, 0.01f) << o->name();
    EXPECT_NEAR(got->y, want.y, 0.01f) << o->name();
    EXPECT_NEAR(got->width, want.width, 0.01f) << o->name();
    EXPECT_NEAR(got->height, want.height, 0.01f) << o->name();
}

TEST_P(AnchoredLayout, RectsFollowAnchorsPivotsAndTheCanvasScale) {
    engine::Screen::width = GetParam().width;
    engine::Screen::height = GetParam().height;
    auto* canvas = MakeCanvas();
    // Stretched along the bottom, 50 units in from each side, 100 up, 200 high.
    auto* bar = MakeElement(canvas, "Bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 100}, {-100, 200});
    // Pinned 20 from the right and 30 from the top.
    auto* badge = MakeElement(canvas, "Badge", {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {200, 100});
    // A centred panel and a child filling it less 20 units all round.
    auto* panel = MakeBox(canvas, "Panel", {0, 0}, {600, 400});
    auto* inset = MakeElement(panel, "Inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40});
    // The same, with the panel slid right 100 units and shrunk to half about its pivot.
    auto* moved = MakeBox(canvas, "Moved", {0, 0}, {600, 400});
    moved->transform().localPosition = {100, 0, 0};
    moved->transform().localScale = {0.5f, 0.5f, 1};
    auto* movedInset =
        MakeElement(moved, "Inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40});

    ExpectRect(bar, GetParam().bottomBar);
    ExpectRect(badge, GetParam().topRightBadge);
    ExpectRect(inset, GetParam().inset);
    ExpectRect(movedInset, GetParam().insetOfShrunkPanel);
    (void)panel;
}

INSTANTIATE_TEST_SUITE_P(Screens, AnchoredLayout,
                         ::testing::Values(
                             // The reference screen: one canvas unit per pixel.
                             ScreenCase{1080,
                                        1920,
                                        {50, 1620, 980, 200},
                                        {860, 30, 200, 100},
                                        {260, 780, 560, 360},
                                        {500, 870, 280, 180}},
                             // Half the pixels each way: everything halves.
                             ScreenCase{540,
                                        960,
                                        {25, 810, 490, 100},
                                        {430, 15, 100, 50},
                                        {130, 390, 280, 180},
                                        {250, 435, 140, 90}},
                             // A taller phone matched on width: same scale, more canvas height.
                             ScreenCase{1080,
                                        2400,
                                        {50, 2100, 980, 200},
                                        {860, 30, 200, 100},
                                        {260, 1020, 560, 360},
                                        {500, 1110, 280, 180}}));

struct ScaleCase {
    float width, height, match, factor;
};

TEST(CanvasScalerFactor, BlendsWidthAndHeightRatiosInLogSpace) {
    const ScaleCase cases[] = {
        {1080, 1920, 0, 1},     {540, 960, 0, 0.5f},          {1080, 2400, 0, 1},
        {1080, 2400, 1, 1.25f}, {2160, 1920, 0.5f, 1.41421f}, {1080, 3840, 1, 2},
    };
    engine::CanvasScaler scaler;
    for (const ScaleCase& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFactorFor(c.width, c.height), c.factor, 1e-4f)
            << c.width << "x" << c.height << " match " << c.match;
    }
}

TEST_F(UiTest, ObjectsOutsideACanvasHaveNoScreenRect) {
    auto* loose = MakeBox(nullptr, "Loose", {0, 0}, {100, 100});
    EXPECT_FALSE(loose->GetComponent<engine::RectTransform>()->screenRect().has_value());
}

TEST_F(UiTest, ARotatedElementHitsInsideItsTurnedRectangleOnly) {
    auto* canvas = MakeCanvas();
    auto* bar = MakeBox(canvas, "Bar", {0, 0}, {400, 40});
    bar->transform().localEulerAngles = {0, 0, 90};
    auto placement = engine::PlaceInCanvas(*bar);
    ASSERT_TRUE(placement);
    EXPECT_TRUE(placement->ContainsScreenPoint({540, 960 - 150}));   // along the turned bar
    EXPECT_FALSE(placement->ContainsScreenPoint({540 + 150, 960}));  // where it lay unturned
}

}  // namespace
}  // namespace uitest
