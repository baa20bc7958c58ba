// The window loop under SDL's dummy video driver: a real window object without a screen.
#include "app/window_loop.h"

#include <SDL.h>
#include <time.h>

#include <cstdio>
#include <vector>

#include "engine/render/window_display.h"
#include "render_test_support.h"

namespace rendertest {
namespace {

// Drives RunWindow from the inside: an overlay pass runs as part of each drawn frame, counts or
// records it, and queues the SDL events or window changes that the following frames should
// reflect. Queuing SDL_QUIT is how most of these runs end. The passes capture locals by reference
// and are registered with the shared RenderSystem, so they are removed as soon as RunWindow
// returns.
class WindowLoopTest : public RenderTest {};

// SDL_PushEvent copies the event into the queue, so a local is enough. The window ID stays zero,
// so the event names no particular window.
void Push(Uint8 windowEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = windowEvent;
    SDL_PushEvent(&e);
}

// An event pushed while a frame is drawn is handled only after that frame, so its effect is read
// one frame later: focus lost in frame 2 shows as paused in frame 3, and focus gained in frame 3
// shows as resumed in frame 4. Reaching frame 4 at all also proves that a paused loop keeps
// drawing.
TEST_F(WindowLoopTest, DrawsEveryFramePausesOnFocusLossAndEndsWhenClosed) {
    int frames = 0;
    bool pausedSeen = false, resumedAfter = false;
    int id = engine::RenderSystem::Get().AddOverlayPass(0, [&](engine::DrawContext& c) {
        EXPECT_EQ(c.width(), 216);
        ++frames;
        if (frames == 2) Push(SDL_WINDOWEVENT_FOCUS_LOST);
        if (frames == 3) {
            pausedSeen = engine::Engine::Get().paused();
            Push(SDL_WINDOWEVENT_FOCUS_GAINED);
        }
        if (frames == 4) {
            resumedAfter = !engine::Engine::Get().paused();
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    });
    RunOptions options;
    options.screenWidth = 216;
    options.screenHeight = 384;
    int events = 0;
    bool quitSeen = false;
    int status = RunWindow(options, [&](const SDL_Event& e) {
        ++events;
        quitSeen = quitSeen || e.type == SDL_QUIT;
    });
    engine::RenderSystem::Get().RemoveOverlayPass(id);
    EXPECT_EQ(status, 0);
    // The quit was queued during frame 4, so a fifth frame would mean the loop drew once more
    // after being told to end.
    EXPECT_EQ(frames, 4);
    EXPECT_TRUE(pausedSeen);
    EXPECT_TRUE(resumedAfter);
    EXPECT_TRUE(quitSeen);
    // Three events are pushed here, and SDL may add window events of its own, so only the lower
    // bound is fixed.
    EXPECT_GE(events, 3);
    EXPECT_TRUE(engine::Engine::Get().quitRequested());
    // The window is gone once the loop returns, so the render system must no longer point to it.
    EXPECT_EQ(engine::RenderSystem::Get().presentingDisplay(), nullptr);
}

TEST_F(WindowLoopTest, AResizedWindowIsDrawnAtItsNewShapeFromTheNextFrame) {
    // Frame 2 makes the window taller (9:20), frame 4 as wide as a tablet: each next frame is
    // drawn at the logical screen of that shape, 216 pixels across, the tablet's held at 9:16
    // inside bars. Nothing else in the run changes.
    struct Seen {
        // The size the draw context reports, then the size game code reads from Screen; both have
        // to follow the window.
        int drawW, drawH, screenW, screenH;
        engine::Vector2 farCorner;  // the window's bottom-right pixel on the logical screen
    };
    std::vector<Seen> seen;
    int id = engine::RenderSystem::Get().AddOverlayPass(0, [&](engine::DrawContext& c) {
        auto* window =
            dynamic_cast<engine::WindowDisplay*>(engine::RenderSystem::Get().presentingDisplay());
        ASSERT_NE(window, nullptr);
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window->sdlWindow(), &ww, &wh);
        // Recorded before the resize below, so the entry of the frame that resizes still has the
        // old shape: seen[1] is 384 high, and seen[2] is the first at 480.
        seen.push_back({c.width(), c.height(), engine::Screen::width, engine::Screen::height,
                        window->WindowToScreen(ww, wh)});
        if (seen.size() == 2) SDL_SetWindowSize(window->sdlWindow(), 360, 800);
        if (seen.size() == 4) SDL_SetWindowSize(window->sdlWindow(), 600, 800);
        if (seen.size() == 5) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    });
    RunOptions options;
    options.screenWidth = 216;
    options.screenHeight = 384;
    int status = RunWindow(options, nullptr);
    engine::RenderSystem::Get().RemoveOverlayPass(id);
    EXPECT_EQ(status, 0);
    // Stops here if frames are missing, because the checks below index up to seen[4].
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[1].drawH, 384);
    EXPECT_EQ(seen[1].screenH, 384);
    // A 360 x 800 window at 216 logical pixels across is 216 * 800 / 360 = 480 high.
    for (size_t frame : {2u, 3u}) {
        EXPECT_EQ(seen[frame].drawW, 216) << frame;
        EXPECT_EQ(seen[frame].drawH, 480) << frame;
        EXPECT_EQ(seen[frame].screenH, 480) << frame;
        // No bars: the window's corner is the screen's.
        EXPECT_NEAR(seen[frame].farCorner.x, 216, 1) << frame;
        EXPECT_NEAR(seen[frame].farCorner.y, 480, 1) << frame;
    }
    EXPECT_EQ(seen[4].drawH, 384);
    EXPECT_EQ(seen[4].screenW, 216);
    // The tablet's window is 600 wide for a 450-wide screen: 75 pixels of bar each side.
    EXPECT_NEAR(seen[4].farCorner.x, 216 + 75 * 216.0f / 450, 1);
    EXPECT_NEAR(seen[4].farCorner.y, 384, 1);
}

TEST_F(WindowLoopTest, WhatWaitsForTheFirstFrameRunsOnceRightAfterIt) {
    int frames = 0;
    std::vector<int> framesAtCall;
    int id = engine::RenderSystem::Get().AddOverlayPass(0, [&](engine::DrawContext&) {
        if (++frames == 3) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    });
    RunOptions options;
    options.screenWidth = 216;
    options.screenHeight = 384;
    // Stores the frame count at the moment of the call, so the single entry 1 proves both that it
    // ran once and that it ran before the second frame. The run lasts three frames to give a
    // repeated call the chance to show.
    int status = RunWindow(options, nullptr, [&] { framesAtCall.push_back(frames); });
    engine::RenderSystem::Get().RemoveOverlayPass(id);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(framesAtCall, std::vector<int>{1});
}

TEST_F(WindowLoopTest, QuitsRightAfterTheFirstPresentedFrameAndSaysWhen) {
    int frames = 0;
    // This pass queues no quit, so only quitAfterFirstFrame can end the run.
    int id = engine::RenderSystem::Get().AddOverlayPass(0, [&](engine::DrawContext&) { ++frames; });
    RunOptions options;
    options.screenWidth = 216;
    options.screenHeight = 384;
    options.quitAfterFirstFrame = true;
    timespec before{};
    clock_gettime(CLOCK_MONOTONIC, &before);
    testing::internal::CaptureStdout();
    int status = RunWindow(options, nullptr);
    std::string out = testing::internal::GetCapturedStdout();
    timespec after{};
    clock_gettime(CLOCK_MONOTONIC, &after);
    engine::RenderSystem::Get().RemoveOverlayPass(id);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(engine::Engine::Get().quitRequested());
    // The moment is on the monotonic clock a launcher reads, between its start and its end.
    double shown = 0;
    // The line has to be the very start of the captured output, since sscanf matches from the
    // first character. The clock readings are turned into seconds for the comparison: 12 s and
    // 500000000 ns make 12.5.
    ASSERT_EQ(std::sscanf(out.c_str(), "first frame: %lf\n", &shown), 1) << out;
    EXPECT_GE(shown, before.tv_sec + before.tv_nsec * 1e-9);
    EXPECT_LE(shown, after.tv_sec + after.tv_nsec * 1e-9);
}

TEST_F(WindowLoopTest, SaysSoWhenThereIsNoDisplay) {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // Copied into a string because the pointer from getenv need not survive the unsetenv below. An
    // empty value is treated like an unset one and is not put back.
    std::string display = getenv("DISPLAY") ? getenv("DISPLAY") : "";
    unsetenv("DISPLAY");
    testing::internal::CaptureStderr();
    int status = RunWindow(RunOptions{}, nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.find("hunch: no display available (set DISPLAY or use --headless)"),
              std::string::npos)
        << err;
}

}  // namespace
}  // namespace rendertest
