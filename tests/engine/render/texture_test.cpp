#include <SDL.h>

#include "render_test_support.h"

namespace rendertest {
namespace {

using engine::Color32;
using engine::Texture2D;

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};

class TextureTest : public RenderTest {};

TEST_F(TextureTest, PixelsEditAndReadWithoutAnyRenderer) {
    Texture2D t(8, 4);
    t.SetPixel32(3, 2, kRed);
    t.SetPixel(-1, 0, engine::Color::white());  // outside: ignored
    t.Apply();
    EXPECT_EQ(t.GetPixel32(3, 2), kRed);
    EXPECT_EQ(t.GetPixels32()[3 + 2 * 8], kRed);  // row by row from the bottom row
    EXPECT_EQ(t.GetPixel(9, 9).a, 0.0f);
    EXPECT_EQ(t.uploadedBytes(), 0u);
}

// A 20 x 20 picture centred on a 200 x 200 screen at 1 pixel per texture pixel: the camera
// shows 1 unit above and below, 100 pixels per unit, so it covers pixels 90-109.
TEST_F(TextureTest, WriteThenApplyShowsInTheNextFrame) {
    MakeCamera(1);
    auto sprite = SolidSprite(20, 20, kWhite);
    MakeSprite("Picture", sprite, {0, 0});
    engine::HeadlessDisplay display(200, 200);
    engine::RenderSystem::Get().RenderFrameTo(display);
    ASSERT_TRUE(Near(display.ReadPixel(90, 109), {255, 255, 255, 255}))
        << Describe(display.ReadPixel(90, 109));

    // Pixel (0, 0) is the picture's bottom-left corner: the screen's lower-left of the square.
    sprite->texture2D()->SetPixel32(0, 0, kRed);
    engine::RenderSystem::Get().RenderFrameTo(display);
    EXPECT_TRUE(Near(display.ReadPixel(90, 109), {255, 255, 255, 255}))
        << "an edit shows only after Apply";

    sprite->texture2D()->Apply();
    engine::RenderSystem::Get().RenderFrameTo(display);
    EXPECT_TRUE(Near(display.ReadPixel(90, 109), kRed)) << Describe(display.ReadPixel(90, 109));
    EXPECT_TRUE(Near(display.ReadPixel(109, 90), {255, 255, 255, 255}));
}

TEST_F(TextureTest, DrawsAgainOnANewDisplayAfterTheOldOneIsGone) {
    MakeCamera(1);
    MakeSprite("Picture", SolidSprite(20, 20, kRed), {0, 0});
    Draw();  // this display and its copy of the picture die here
    auto second = Draw();
    EXPECT_TRUE(Near(second->ReadPixel(100, 100), kRed)) << Describe(second->ReadPixel(100, 100));
}

struct DirtyCase {
    const char* name;
    int x0, y0, x1, y1;  // changed block, exclusive ends, from the bottom-left
};

class DirtyUploadTest : public RenderTest, public ::testing::WithParamInterface<DirtyCase> {};

TEST_P(DirtyUploadTest, ApplyCopiesOnlyTheChangedBlock) {
    const DirtyCase& c = GetParam();
    constexpr int kSize = 64;
    Texture2D t(kSize, kSize);
    engine::HeadlessDisplay display(16, 16);
    ASSERT_NE(t.sdlTexture(display.BeginDraw().sdl()), nullptr);
    size_t full = static_cast<size_t>(kSize) * kSize * 4;
    ASSERT_EQ(t.uploadedBytes(), full);

    // The whole array is written back, as the eraser does after each stroke step.
    auto pixels = t.GetPixels32();
    for (int y = c.y0; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x) pixels[static_cast<size_t>(y) * kSize + x] = kRed;
    t.SetPixels32(pixels);
    t.Apply();
    size_t expected = static_cast<size_t>(c.x1 - c.x0) * (c.y1 - c.y0) * 4;
    EXPECT_EQ(t.uploadedBytes() - full, expected);
    EXPECT_EQ(t.GetPixel32(c.x0, c.y0), kRed);
}

INSTANTIATE_TEST_SUITE_P(Blocks, DirtyUploadTest,
                         ::testing::Values(DirtyCase{"OnePixel", 10, 20, 11, 21},
                                           DirtyCase{"ThreeRowsOfSixteen", 5, 10, 21, 13},
                                           DirtyCase{"BottomRow", 0, 0, 64, 1},
                                           DirtyCase{"TopRightCorner", 60, 60, 64, 64},
                                           DirtyCase{"Everything", 0, 0, 64, 64}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextureTest, RewritingUnchangedPixelsUploadsNothing) {
    Texture2D t(32, 32);
    engine::HeadlessDisplay display(16, 16);
    t.sdlTexture(display.BeginDraw().sdl());
    size_t before = t.uploadedBytes();
    t.SetPixels32(t.GetPixels32());
    t.SetPixel32(4, 4, t.GetPixel32(4, 4));
    t.Apply();
    EXPECT_EQ(t.uploadedBytes(), before);
    EXPECT_TRUE(t.pendingRect().empty());
}

TEST_F(TextureTest, LoadsSvgFromContentAndRejectsUnsafePaths) {
    std::string error;
    auto star = Texture2D::Load("art/test/star.svg", &error);
    ASSERT_TRUE(star) << error;
    EXPECT_EQ(star->width(), 200);
    EXPECT_EQ(star->GetPixel32(0, 0).a, 0);        // outside the star
    EXPECT_GT(star->GetPixel32(100, 100).a, 200);  // its middle
    EXPECT_FALSE(Texture2D::Load("../etc/passwd", &error));
    EXPECT_FALSE(Texture2D::Load("/etc/passwd", &error));
    auto sized = Texture2D::LoadSized("art/test/tree.svg", 110, 110, &error);
    ASSERT_TRUE(sized) << error;
    EXPECT_EQ(sized->height(), 110);  // 220 x 320 fitted into 110 x 110 keeps its shape
    EXPECT_LT(sized->width(), 110);
}

TEST_F(TextureTest, SpritesFromContentAreSharedAndCentred) {
    auto a = engine::Sprite::Load("art/test/sun.svg");
    auto b = engine::Sprite::Load("art/test/sun.svg");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_FLOAT_EQ(a->size().x, 2.2f);  // 220 pixels at 100 per unit
    EXPECT_FLOAT_EQ(a->localBounds().x, -1.1f);
    std::string error;
    EXPECT_FALSE(engine::Sprite::Load("art/test/missing.svg", &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace rendertest
