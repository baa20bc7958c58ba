#include "engine/render/letterbox.h"
#include "engine/render/screen_fit.h"
#include "render_test_support.h"

namespace rendertest {
namespace {

using engine::Vector3;

struct ScreenCase {
    int width, height;
    float halfHeight;
    engine::Vector2 cameraAt;
    Vector3 world;
    Vector3 screen;  // expected
    float minHalfWidth = 0;
};

class CameraTest : public RenderTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CameraTest, WorldAndScreenPointsMapBothWays) {
    const ScreenCase& c = GetParam();
    engine::Screen::width = c.width;
    engine::Screen::height = c.height;
    engine::Camera* cam = MakeCamera(c.halfHeight);
    cam->minHalfWidth = c.minHalfWidth;
    cam->transform().localPosition = {c.cameraAt.x, c.cameraAt.y, -10};
    Vector3 s = cam->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
    Vector3 back = cam->ScreenToWorldPoint({s.x, s.y, 10});
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    EXPECT_NEAR(back.z, 0, 1e-4f);  // the camera's z plus the screen point's depth
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CameraTest,
    ::testing::Values(
        // Portrait 1000 x 2000, 10 units above and below: 100 pixels per unit, origin top-left.
        ScreenCase{1000, 2000, 10, {0, 0}, {0, 0, 0}, {500, 1000, 0}},
        ScreenCase{1000, 2000, 10, {0, 0}, {5, 10, 0}, {1000, 0, 0}},
        ScreenCase{1000, 2000, 10, {0, 0}, {-5, -10, 0}, {0, 2000, 0}},
        ScreenCase{1000, 2000, 10, {0, 0}, {1.25f, -2.5f, 0}, {625, 1250, 0}},
        // Landscape 800 x 600 with a moved camera: the camera's position is the centre.
        ScreenCase{800, 600, 3, {1, 2}, {1, 2, 0}, {400, 300, 0}},
        ScreenCase{800, 600, 3, {1, 2}, {5, 5, 0}, {800, 0, 0}},
        ScreenCase{800, 600, 3, {1, 2}, {0, 1, 0}, {300, 400, 0}},
        // A kept half width the height already shows changes nothing; on a taller screen the
        // sides stay whole and the view grows taller: 90 pixels per unit instead of 112.5.
        ScreenCase{1000, 2000, 10, {0, 0}, {4, 10, 0}, {900, 0, 0}, 4},
        ScreenCase{1080, 2400, 10.67f, {0, 0}, {6, 0, 0}, {1080, 1200, 0}, 6},
        ScreenCase{1080, 2400, 10.67f, {0, 0}, {-6, 10, 0}, {0, 300, 0}, 6}));

class MainCameraTest : public RenderTest {};

TEST_F(MainCameraTest, PrefersTheTaggedCameraThenTheFirst) {
    auto* plain = engine::World::Get().CreateGameObject("Plain")->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), plain);
    engine::Camera* tagged = MakeCamera(5);
    EXPECT_EQ(engine::Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(engine::Camera::main(), plain);
    plain->gameObject().SetActive(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
}

struct FitCase {
    int outW, outH;
    engine::Vector2 output;
    engine::Vector2 screen;
};

class LetterboxTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxTest, WindowPixelsMapToTheLogicalScreen) {
    const FitCase& c = GetParam();
    engine::Vector2 s = engine::Letterbox::Fit(c.outW, c.outH, 1080, 1920).ToScreen(c.output);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LetterboxTest,
                         ::testing::Values(FitCase{540, 960, {270, 480}, {540, 960}},  // same shape
                                           FitCase{540, 960, {540, 960}, {1080, 1920}},
                                           // wider window: bars left and right, 230 pixels each
                                           FitCase{1000, 960, {230, 0}, {0, 0}},
                                           FitCase{1000, 960, {770, 960}, {1080, 1920}},
                                           FitCase{1000, 960, {100, 480}, {-260, 960}},
                                           // taller window: bars above and below
                                           FitCase{540, 1200, {0, 120}, {0, 0}},
                                           FitCase{540, 1200, {540, 1080}, {1080, 1920}}));

// The game's shapes, 9:20 to 9:16, 1080 logical pixels across: what the window loop fits to.
constexpr engine::ScreenShapes kGameShapes{9.0f / 20.0f, 9.0f / 16.0f};

struct RefitCase {
    const char* name;
    int outW, outH;        // the window's or page's pixels
    int screenW, screenH;  // the logical screen it shows
    float barX, barY;      // letterbox left of and above the screen, in output pixels
};

class RefitTest : public RenderTest, public ::testing::WithParamInterface<RefitCase> {};

TEST_P(RefitTest, TheScreenTakesTheOutputsShapeAndTheCameraFollows) {
    const RefitCase& c = GetParam();
    const engine::ScreenSize fit = engine::FitScreen(c.outW, c.outH, 1080, kGameShapes);
    EXPECT_EQ(fit, (engine::ScreenSize{c.screenW, c.screenH}));
    const engine::Letterbox box = engine::Letterbox::Fit(c.outW, c.outH, fit.width, fit.height);
    EXPECT_NEAR(box.x, c.barX, 0.5f);
    EXPECT_NEAR(box.y, c.barY, 0.5f);

    // The game scene's camera, on a screen that began at 1080x1920 and was then resized: the
    // view keeps its 6 units each side and its 10.67 up and down, and a pixel of the output
    // lands on the same world point as on a screen made at that size.
    engine::Camera* camera = MakeCamera(10.67f);
    camera->minHalfWidth = 6;
    engine::Screen::width = 1080;
    engine::Screen::height = 1920;
    engine::Engine::Get().ResizeScreen(fit.width, fit.height);
    EXPECT_EQ(engine::Screen::width, c.screenW);
    EXPECT_EQ(engine::Screen::height, c.screenH);
    EXPECT_EQ(camera->pixelHeight(), c.screenH);
    const engine::Vector3 left = camera->ScreenToWorldPoint({0, c.screenH * 0.5f, 10});
    const engine::Vector3 top = camera->ScreenToWorldPoint({c.screenW * 0.5f, 0, 10});
    EXPECT_LE(left.x, -6 + 1e-3f);
    EXPECT_GE(top.y, 10.67f - 1e-3f);
    if (c.outW == 0) return;  // nothing shown, no pixel to map
    const engine::Vector2 corner =
        box.ToScreen({static_cast<float>(c.outW) - box.x, static_cast<float>(c.outH) - box.y});
    EXPECT_NEAR(corner.x, c.screenW, 0.5f);
    EXPECT_NEAR(corner.y, c.screenH, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, RefitTest,
    ::testing::Values(RefitCase{"phone_9x16", 1080, 1920, 1080, 1920, 0, 0},
                      RefitCase{"phone_9x20", 1080, 2400, 1080, 2400, 0, 0},
                      RefitCase{"phone_1290x2796", 1290, 2796, 1080, 2341, 0, 0},
                      // a window half the size of the screen it shows: the same shape
                      RefitCase{"small_window", 540, 1200, 1080, 2400, 0, 0},
                      // wider than 9:16: the 9:16 screen, bars left and right
                      RefitCase{"tablet", 1536, 2048, 1080, 1920, 192, 0},
                      RefitCase{"sideways", 2400, 1080, 1080, 1920, 896.25f, 0},
                      // taller than 9:20: the 9:20 screen, bars above and below
                      RefitCase{"taller_than_any", 1080, 2640, 1080, 2400, 0, 120},
                      // a minimised window: nothing to follow, the widest shape
                      RefitCase{"no_output", 0, 0, 1080, 1920, 0, 0}),
    [](const ::testing::TestParamInfo<RefitCase>& info) { return std::string(info.param.name); });

TEST(ScreenShapesTest, TheStartingSizeStaysReachable) {
    // A run started on a tablet's own shape may be resized back to it.
    const engine::ScreenShapes shapes = kGameShapes.Including(1536, 2048);
    EXPECT_EQ(engine::FitScreen(768, 1024, 1536, shapes), (engine::ScreenSize{1536, 2048}));
    EXPECT_EQ(engine::FitScreen(1000, 1000, 1536, shapes), (engine::ScreenSize{1536, 2048}));
    EXPECT_FLOAT_EQ(shapes.narrowest, 9.0f / 20.0f);
}

TEST_F(MainCameraTest, AResizeToTheSameSizeOrBelowTheSmallestIsHeldBack) {
    engine::Screen::width = 1080;
    engine::Screen::height = 1920;
    engine::Engine::Get().ResizeScreen(1080, 1920);
    EXPECT_EQ(engine::Screen::height, 1920);
    engine::Engine::Get().ResizeScreen(0, -5);
    EXPECT_EQ(engine::Screen::width, 16);
    EXPECT_EQ(engine::Screen::height, 16);
}

}  // namespace
}  // namespace rendertest
