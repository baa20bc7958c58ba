#pragma once
/// The game in a desktop window: opens it, runs frames at Application::targetFrameRate (50 when
/// unset) with physics on a fixed-step accumulator in scaled time, draws every frame that differs
/// from the one shown (an unchanged one is left out, see WindowDisplay), and ends when the window
/// is closed or the game quits.

#include <functional>

#include "app/run_options.h"

union SDL_Event;

/// Returns the exit status: 0 after a normal end, 1 when no window can be opened. Every SDL
/// event is also handed to `onEvent` (the input module reads the pointer there);
/// `afterFirstFrame` runs once, when the window has presented its first frame (what the first
/// screen does not need waits for it).
int RunWindow(const RunOptions& options, const std::function<void(const SDL_Event&)>& onEvent,
              std::function<void()> afterFirstFrame = {});
