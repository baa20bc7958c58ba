// Percent layout: UICanvasScale sets its element's anchors from a rectangle in percent of the
// parent, optionally corrected for the screen's shape; UITextScale also sizes the font as a
// percentage of the screen height. Both follow the screen every frame.

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "gameui_test_support.h"
#include "ui/percent_anchors.h"
#include "ui/ui_canvas_scale.h"
#include "ui/ui_text_scale.h"

namespace gameuitest {
namespace {

using engine::Vector2;

// Tests here work on one element at a time: Element() makes it, a frame lets its scale component
// run, and ExpectAnchors() reads the anchors that came out.
class LayoutScaleTest : public GameUiTest {
  protected:
    // The canvas is made on the first call and shared by later ones. The RectTransform goes on
    // before the caller adds a scale component, which has nothing to lay out without it.
    GameObject* Element(const char* name) {
        auto& world = engine::World::Get();
        if (!canvas) {
            canvas = world.CreateGameObject("Canvas");
            canvas->AddComponent<engine::Canvas>();
            canvas->AddComponent<engine::CanvasScaler>();
        }
        GameObject* o = world.CreateGameObject(name, canvas);
        layout = o->AddComponent<engine::RectTransform>();
        layout->sizeDelta = {0, 0};
        return o;
    }
    // Percent values divided by 100 in float are rarely exact, hence the tolerance. EXPECT rather
    // than ASSERT reports all four edges of a wrong rectangle at once.
    void ExpectAnchors(Vector2 min, Vector2 max) const {
        EXPECT_NEAR(layout->anchorMin.x, min.x, 1e-6);
        EXPECT_NEAR(layout->anchorMin.y, min.y, 1e-6);
        EXPECT_NEAR(layout->anchorMax.x, max.x, 1e-6);
        EXPECT_NEAR(layout->anchorMax.y, max.y, 1e-6);
    }
    GameObject* canvas = nullptr;
    // The latest element's rectangle, null until Element() has run, so ExpectAnchors() has to come
    // after it.
    engine::RectTransform* layout = nullptr;
};

// min and max are fractions of the parent, while the rectangle under test is in percent: {10, 20,
// 80, 40} spans x 10 to 90 and y 20 to 60, so 0.1 to 0.9 and 0.2 to 0.6.
struct AnchorCase {
    const char* name;
    bool correction;
    int width, height;
    Vector2 min, max;
};

// LayoutScaleTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CanvasScaleTest : public LayoutScaleTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(CanvasScaleTest, AnchorsComeFromThePercentRectangle) {
    const AnchorCase c = GetParam();
    engine::Screen::width = c.width;
    engine::Screen::height = c.height;
    auto* scale = Element("Panel")->AddComponent<UICanvasScale>();
    scale->rect = {10, 20, 80, 40};
    scale->screenRatioScale = c.correction;
    RunFrames(1);
    ExpectAnchors(c.min, c.max);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasScaleTest,
    ::testing::Values(AnchorCase{"Plain", false, 1080, 1920, {0.1f, 0.2f}, {0.9f, 0.6f}},
                      // r.height = 40 x 0.5625 = 22.5; r.y = 20 - 0.25 x 22.5 = 14.375
                      AnchorCase{"Corrected", true, 1080, 1920, {0.1f, 0.14375f}, {0.9f, 0.36875f}},
                      // r.height = 40 x 0.45 = 18; r.y = 20 - 4.5 = 15.5
                      AnchorCase{"CorrectedTall", true, 1080, 2400, {0.1f, 0.155f}, {0.9f, 0.335f}},
                      AnchorCase{"PlainTall", false, 1080, 2400, {0.1f, 0.2f}, {0.9f, 0.6f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutScaleTest, DefaultRectFillsTheParent) {
    Element("Full")->AddComponent<UICanvasScale>();
    RunFrames(1);
    ExpectAnchors({0, 0}, {1, 1});
}

// The second frame must start from the rect as set, not from the first frame's result. From 40 the
// height becomes 71.11 and y 2.22; from an already corrected 22.5 and 14.375 it would be 40 and
// 4.375.
TEST_F(LayoutScaleTest, CorrectionFollowsTheScreenEveryFrame) {
    auto* scale = Element("Panel")->AddComponent<UICanvasScale>();
    scale->rect = {10, 20, 80, 40};
    scale->screenRatioScale = true;
    RunFrames(1);
    ExpectAnchors({0.1f, 0.14375f}, {0.9f, 0.36875f});
    engine::Screen::width = 1920;
    engine::Screen::height = 1080;  // turned on its side: r.height = 40 x 16/9
    RunFrames(1);
    const float h = 40.0f * 1920.0f / 1080.0f;
    ExpectAnchors({0.1f, (20 - 0.25f * h) / 100}, {0.9f, (20 - 0.25f * h + h) / 100});
}

// Two frames run but one line is expected, so the warning must not repeat every frame.
TEST_F(LayoutScaleTest, ElementWithoutALayoutRectangleIsLeftAloneWithALogLine) {
    GameObject* o = engine::World::Get().CreateGameObject("Loose");
    o->AddComponent<UICanvasScale>();
    RunFrames(2);
    EXPECT_EQ(LogCount("warning: UICanvasScale on Untitled/Loose: no RectTransform to lay out"), 1);
}

// The font percentage is left at its default: 192 of 1920 and 240 of 2400 are both 10 percent.
TEST_F(LayoutScaleTest, TextScaleSetsTheFontFromTheScreenHeightAndAnchorsFromRect) {
    GameObject* o = Element("Title");
    auto* text = o->AddComponent<engine::Text>();
    auto* scale = o->AddComponent<UITextScale>();
    scale->rect = {5, 80, 90, 15};
    RunFrames(1);
    EXPECT_EQ(text->fontSize, 192);
    ExpectAnchors({0.05f, 0.8f}, {0.95f, 0.95f});
    engine::Screen::height = 2400;
    RunFrames(1);
    EXPECT_EQ(text->fontSize, 240);
}

// 163.8 has to give 163, which rules out rounding to nearest, and -76.8 has to give 0, not -76.
TEST(UITextScaleSize, CutTowardsZeroAndNeverNegative) {
    EXPECT_EQ(UITextScale::FontSizeFor(10, 1920), 192);
    EXPECT_EQ(UITextScale::FontSizeFor(3.3f, 1000), 32);  // 32.99...
    EXPECT_EQ(UITextScale::FontSizeFor(7, 2340), 163);    // 163.8
    EXPECT_EQ(UITextScale::FontSizeFor(-4, 1920), 0);
    EXPECT_EQ(UITextScale::FontSizeFor(10, 0), 0);
}

TEST(PercentAnchors, RatioCorrectionOfTheEdgeCase) {
    // The ratio is width over height, 0.5625 here. It needs the float literals, as integer
    // division would give 0.
    const engine::Rect r = percent_anchors::RatioCorrected({10, 20, 80, 40}, 1080.0f / 1920.0f);
    EXPECT_FLOAT_EQ(r.height, 22.5f);
    EXPECT_FLOAT_EQ(r.y, 14.375f);
    EXPECT_FLOAT_EQ(r.x, 10);
    EXPECT_FLOAT_EQ(r.width, 80);
}

}  // namespace
}  // namespace gameuitest
