#include "app/window_loop.h"

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/render/render_system.h"
#include "engine/render/screen_fit.h"
#include "engine/render/window_display.h"

namespace {

constexpr int kDefaultFrameRate = 50;
// Past this many fixed steps in one frame the game is too slow to catch up; dropping the rest
// keeps a stall from turning into a burst of physics.
constexpr int kMaxStepsPerFrame = 5;
// A frame longer than this (a debugger stop, a dragged window) counts as this long.
constexpr double kMaxFrameSeconds = 0.25;

// The screens the levels and the interface are laid out for: 9:20 (the tallest phones) to 9:16.
engine::ScreenShapes GameScreenShapes() {
    return {9.0f / 20.0f, 9.0f / 16.0f};
}

bool NoDisplay() {
    std::cerr << "hunch: no display available (set DISPLAY or use --headless)\n";
    return false;
}

class FrameClock {
  public:
    FrameClock() : last_(SDL_GetPerformanceCounter()) {}

    /// Real seconds since the previous call.
    double Tick() {
        Uint64 now = SDL_GetPerformanceCounter();
        double seconds = static_cast<double>(now - last_) / SDL_GetPerformanceFrequency();
        last_ = now;
        return std::min(seconds, kMaxFrameSeconds);
    }

    /// Fixed steps due after `scaledSeconds` more of game time.
    int Steps(double scaledSeconds) {
        double step = engine::Time::fixedDeltaTime > 0 ? engine::Time::fixedDeltaTime : 0.02;
        carry_ += scaledSeconds;
        int steps = static_cast<int>(carry_ / step);
        carry_ -= steps * step;
        if (steps > kMaxStepsPerFrame) {
            steps = kMaxStepsPerFrame;
            carry_ = 0;
        }
        return steps;
    }

    /// Sleeps out the rest of the frame's share of a second.
    void Pace(Uint64 frameStart) const {
        int rate = engine::Application::targetFrameRate > 0 ? engine::Application::targetFrameRate
                                                            : kDefaultFrameRate;
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                       SDL_GetPerformanceFrequency();
        double left = 1.0 / rate - spent;
        if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
    }

  private:
    Uint64 last_;
    double carry_ = 0;
};

/// Window events that matter to the engine; false when the window was closed.
bool HandleWindowEvent(const SDL_Event& e, engine::WindowDisplay& window) {
    if (e.type == SDL_QUIT) return false;
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat)
        window.ToggleFullscreen();
    if (e.type != SDL_WINDOWEVENT) return true;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            return false;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            engine::Engine::Get().SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            window.Invalidate();
            engine::Engine::Get().SetPaused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine::Engine::Get().SetPaused(false);
            break;
        // Unchanged frames are not redrawn (WindowDisplay), so the window says when its pixels
        // went or no longer fit.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            window.Invalidate();
            break;
        default:
            break;
    }
    return true;
}

bool PumpEvents(engine::WindowDisplay& window,
                const std::function<void(const SDL_Event&)>& onEvent) {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        open = HandleWindowEvent(e, window) && open;
        if (onEvent) onEvent(e);
    }
    return open;
}

std::unique_ptr<engine::WindowDisplay> OpenWindow(const RunOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GetNumVideoDisplays() < 1) {
        NoDisplay();
        return nullptr;
    }
    std::string error;
    auto window =
        engine::WindowDisplay::Open("Hunch", options.screenWidth, options.screenHeight, &error);
    if (!window) {
        NoDisplay();
        std::cerr << "hunch: " << error << "\n";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return window;
}

// A hidden browser tab gets no more frames until it is shown again, so the game hears of its
// going to the background as the event arrives, not at the next frame.
int PauseAtOnce(void*, SDL_Event* e) {
    if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_HIDDEN)
        engine::Engine::Get().SetPaused(true);
    return 1;
}

/// What the frames use, on the heap: in the browser they run after RunWindow has been left.
struct WindowRun {
    std::unique_ptr<engine::WindowDisplay> window;
    int logicalWidth = 0;
    engine::ScreenShapes shapes;
    int fittedWidth = 0;  // the output size the logical screen was last fitted to
    int fittedHeight = 0;
    std::function<void(const SDL_Event&)> onEvent;
    FrameClock clock;
    bool quitAfterFirstFrame = false;
    std::function<void()> afterFirstFrame;  // cleared once run
};

// The system's monotonic clock, which a launcher reads too (Python's time.monotonic), so it can
// subtract the moment it started the process.
void SayFirstFrameShown() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("first frame: %.6f\n", static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9);
    std::fflush(stdout);
}

// A window resized, maximised, made full screen or moved to a screen of another density, and
// in the browser a page turned or resized: the logical screen takes the new shape before the
// frame, so the frame is laid out, drawn and read for input at the size it is shown at.
void FollowOutputSize(WindowRun& run) {
    int w = 0, h = 0;
    run.window->OutputSize(w, h);
    if (w == run.fittedWidth && h == run.fittedHeight) return;
    run.fittedWidth = w;
    run.fittedHeight = h;
    if (w <= 1 || h <= 1) return;  // minimised: keep the screen it will come back to
    const engine::ScreenSize fit = engine::FitScreen(w, h, run.logicalWidth, run.shapes);
    run.window->ResizeLogical(fit.width, fit.height);
    engine::Engine::Get().ResizeScreen(fit.width, fit.height);
    engine::platform::ScreenResized(fit.width, fit.height);
}

bool WindowFrame(WindowRun& run) {
    engine::Engine& game = engine::Engine::Get();
    if (game.quitRequested()) return false;
    Uint64 frameStart = SDL_GetPerformanceCounter();
    if (!PumpEvents(*run.window, run.onEvent)) {
        game.Quit();
        return false;
    }
    FollowOutputSize(run);
    double real = run.clock.Tick();
    game.Frame(static_cast<float>(real), run.clock.Steps(real * engine::Time::timeScale));
    if (run.window->presentedFrames() > 0) {
        if (run.quitAfterFirstFrame) {
            SayFirstFrameShown();
            game.Quit();
            return false;
        }
        if (run.afterFirstFrame) std::exchange(run.afterFirstFrame, nullptr)();
    }
    if (!engine::platform::PacesFrames()) run.clock.Pace(frameStart);
    return true;
}

}  // namespace

int RunWindow(const RunOptions& options, const std::function<void(const SDL_Event&)>& onEvent,
              std::function<void()> afterFirstFrame) {
    auto run = std::make_shared<WindowRun>();
    {
        engine::platform::TimedSpan span("open window");
        run->window = OpenWindow(options);
    }
    if (!run->window) return 1;
    run->onEvent = onEvent;
    run->quitAfterFirstFrame = options.quitAfterFirstFrame;
    run->afterFirstFrame = std::move(afterFirstFrame);
    engine::Screen::width = options.screenWidth;
    engine::Screen::height = options.screenHeight;
    run->logicalWidth = options.screenWidth;
    run->shapes = GameScreenShapes().Including(options.screenWidth, options.screenHeight);
    // The screen asked for is kept until the window's size first changes.
    run->window->OutputSize(run->fittedWidth, run->fittedHeight);
    engine::WindowDisplay* shown = run->window.get();
    engine::Input::SetWindowToScreen([shown](int x, int y) { return shown->WindowToScreen(x, y); });
    engine::RenderSystem::Get().SetPresentingDisplay(shown);
    SDL_AddEventWatch(PauseAtOnce, nullptr);
    engine::platform::RunFrames([run]() { return WindowFrame(*run); });
    SDL_DelEventWatch(PauseAtOnce, nullptr);
    engine::RenderSystem::Get().SetPresentingDisplay(nullptr);
    engine::Input::SetWindowToScreen(nullptr);
    run->window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}
