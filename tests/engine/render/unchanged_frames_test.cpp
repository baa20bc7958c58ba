// A window leaves an unchanged frame out, and draws the very next frame that differs in any
// way a player could see: a colour, a position, a picture's pixels, another picture in the same
// place, or a window that lost its pixels. Checked on the pixels the window shows, under SDL's
// dummy video driver (a real window object drawn by the software renderer).
#include <SDL.h>

#include <functional>

#include "app/run_options.h"
#include "app/window_loop.h"
#include "engine/render/texture.h"
#include "engine/render/window_display.h"
#include "render_test_support.h"

namespace rendertest {
namespace {

using engine::Color;
using engine::Color32;
using engine::DrawContext;
using engine::DrawVertex;
using engine::Texture2D;
using engine::WindowDisplay;

std::shared_ptr<Texture2D> Solid(Color32 c) {
    return Texture2D::FromPixels(8, 8, std::vector<Color32>(64, c));
}

class UnchangedFramesTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        std::string error;
        window_ = WindowDisplay::Open("test", 216, 384, &error);
        ASSERT_TRUE(window_) << error;
    }
    void TearDown() override {
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        RenderTest::TearDown();
    }

    /// One frame: a background, and the picture as a quad over the middle of the screen.
    void Frame(Color background, Texture2D* picture, float left = 58) {
        DrawContext c = window_->BeginDraw();
        c.Clear(background);
        if (picture) {
            const float x0 = left, x1 = left + 100, y0 = 142, y1 = 242;
            std::vector<DrawVertex> quad = {{{x0, y0}, Color::white(), {0, 0}},
                                            {{x1, y0}, Color::white(), {1, 0}},
                                            {{x1, y1}, Color::white(), {1, 1}},
                                            {{x0, y1}, Color::white(), {0, 1}}};
            c.DrawTriangles(picture, quad, {0, 1, 2, 0, 2, 3});
        }
        window_->EndDraw();
    }

    /// The window's pixel at a logical screen point, as shown now.
    Color32 Shown(int x, int y) const {
        SDL_Renderer* r = SDL_GetRenderer(window_->sdlWindow());
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(r, &ow, &oh);
        const float scale = static_cast<float>(oh) / 384;
        const int px = static_cast<int>((ow - 216 * scale) / 2 + (x + 0.5f) * scale);
        SDL_Rect at{px, static_cast<int>((y + 0.5f) * scale), 1, 1};
        Uint32 p = 0;
        SDL_RenderReadPixels(r, &at, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                static_cast<uint8_t>(p), 255};
    }

    std::unique_ptr<WindowDisplay> window_;
};

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kGrey{51, 51, 51, 255};

TEST_F(UnchangedFramesTest, DrawsTheFirstChangeAfterIdleFrames) {
    const Color grey = kGrey.ToColor();
    auto red = Solid(kRed);
    std::shared_ptr<Texture2D> other;
    struct Step {
        const char* what;
        std::function<void()> frame;
        bool drawn;
        Color32 middle;  // the pixel at the screen's centre afterwards
        Color32 left;    // and at (70, 192), inside the quad only while it sits on the left
    };
    const Step steps[] = {
        {"the first frame", [&] { Frame(grey, red.get()); }, true, kRed, kRed},
        {"the same again", [&] { Frame(grey, red.get()); }, false, kRed, kRed},
        {"and again", [&] { Frame(grey, red.get()); }, false, kRed, kRed},
        {"the picture moves", [&] { Frame(grey, red.get(), 100); }, true, kRed, kGrey},
        {"idle after the move", [&] { Frame(grey, red.get(), 100); }, false, kRed, kGrey},
        {"its pixels change",
         [&] {
             red->SetPixels32(std::vector<Color32>(64, kBlue));
             red->Apply();
             Frame(grey, red.get(), 100);
         },
         true, kBlue, kGrey},
        {"another picture, same place",
         [&] {
             other = Solid(kGreen);
             red.reset();
             Frame(grey, other.get(), 100);
         },
         true, kGreen, kGrey},
        {"the background colour",
         [&] { Frame(Color::black(), other.get(), 100); },
         true,
         kGreen,
         {0, 0, 0, 255}},
        {"idle", [&] { Frame(Color::black(), other.get(), 100); }, false, kGreen, {0, 0, 0, 255}},
        {"the window lost its pixels",
         [&] {
             window_->Invalidate();
             Frame(Color::black(), other.get(), 100);
         },
         true,
         kGreen,
         {0, 0, 0, 255}},
    };
    for (const Step& s : steps) {
        const long before = window_->presentedFrames();
        s.frame();
        EXPECT_EQ(window_->presentedFrames() - before, s.drawn ? 1 : 0) << s.what;
        EXPECT_EQ(Shown(108, 192), s.middle) << s.what;
        EXPECT_EQ(Shown(70, 192), s.left) << s.what;
    }
    EXPECT_EQ(window_->skippedFrames(), 4);
}

TEST_F(UnchangedFramesTest, AnIdleWindowIsStillRedrawnNowAndThen) {
    auto red = Solid(kRed);
    for (int i = 0; i < 200; ++i) Frame(Color::black(), red.get());
    // Left out nearly always, but not for ever: a lost window shows again within a second.
    EXPECT_GE(window_->presentedFrames(), 4);
    EXPECT_LE(window_->presentedFrames(), 8);
}

// The window loop hands the window's own news on: an uncovered or resized window is redrawn.
TEST(UnchangedFramesLoopTest, AWindowEventBringsARedraw) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::Engine::Get().Reset();
    engine::Engine::Get().AddSystem(&engine::RenderSystem::Get());
    std::vector<long> presented;  // before each frame's drawing
    int frame = 0;
    int id = engine::RenderSystem::Get().AddOverlayPass(0, [&](DrawContext& c) {
        auto* shown = dynamic_cast<WindowDisplay*>(engine::RenderSystem::Get().presentingDisplay());
        presented.push_back(shown ? shown->presentedFrames() : -1);
        c.Clear(Color::white());
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        if (++frame == 4) e.window.event = SDL_WINDOWEVENT_EXPOSED, SDL_PushEvent(&e);
        if (frame == 7) e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED, SDL_PushEvent(&e);
        if (frame == 9) e.type = SDL_QUIT, SDL_PushEvent(&e);
    });
    RunOptions options;
    options.screenWidth = 216;
    options.screenHeight = 384;
    EXPECT_EQ(RunWindow(options, nullptr), 0);
    engine::RenderSystem::Get().RemoveOverlayPass(id);
    engine::Engine::Get().Reset();
    // Drawn: the first frame, the one after the expose (5th), the one after the resize (8th).
    EXPECT_EQ(presented, (std::vector<long>{0, 1, 1, 1, 1, 2, 2, 2, 3}));
}

}  // namespace
}  // namespace rendertest
