// The test scene drawn headless must match the checked-in picture. Run with
// HUNCH_UPDATE_GOLDEN=1 to rewrite the picture after an intended change (then look at it).
#include <cstdlib>
#include <filesystem>

#include "engine/core/content_path.h"
#include "engine/render/image_io.h"
#include "render_test_support.h"

namespace rendertest {
namespace {

using engine::Color32;

struct Mismatch {
    int count = 0;
    int worst = 0;
};

Mismatch Compare(const std::vector<Color32>& frame, const engine::DecodedImage& golden,
                 int tolerance) {
    Mismatch m;
    for (int y = 0; y < golden.height; ++y)
        for (int x = 0; x < golden.width; ++x) {
            Color32 a = frame[static_cast<size_t>(y) * golden.width + x];
            Color32 b =
                golden.pixels[static_cast<size_t>(golden.height - 1 - y) * golden.width + x];
            int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            m.worst = std::max(m.worst, d);
            if (d > tolerance) ++m.count;
        }
    return m;
}

class GoldenTest : public RenderTest {};

TEST_F(GoldenTest, RenderTestSceneMatchesGoldenPicture) {
    engine::Screen::width = 270;
    engine::Screen::height = 480;
    ASSERT_TRUE(engine::Engine::Get().LoadSceneImmediately("RenderTest"));
    RunFrames(30);
    auto frame = Draw();
    std::string golden = std::string(HUNCH_RENDER_GOLDEN_DIR) + "/render_test_scene.png";
    if (std::getenv("HUNCH_UPDATE_GOLDEN")) {
        ASSERT_EQ(frame->SavePng(golden), "");
    }

    std::string error;
    auto expected = engine::DecodeImageFile(golden, 0, 0, &error);
    ASSERT_TRUE(expected) << error;
    ASSERT_EQ(expected->width, 270);
    ASSERT_EQ(expected->height, 480);
    Mismatch m = Compare(frame->ReadPixels(), *expected, 8);
    // A handful of edge pixels may round differently on another SDL build; a real change
    // (a renderer missing, a wrong order, a shifted sprite) touches thousands.
    std::string actual = ::testing::TempDir() + "render_test_scene_actual.png";
    EXPECT_LE(m.count, 270 * 480 / 500)
        << "worst channel difference " << m.worst << "; frame written to "
        << (frame->SavePng(actual), actual);
}

}  // namespace
}  // namespace rendertest
