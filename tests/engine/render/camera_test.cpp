#include "engine/render/letterbox.h"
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

}  // namespace
}  // namespace rendertest
