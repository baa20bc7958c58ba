#pragma once
/// What differs between the desktop and the browser, behind one small interface. Each function
/// has a desktop body (platform_desktop.cpp) and a browser body (platform_web.cpp); the build
/// picks one, and every other file of the game and the engine is shared.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

/// Whether a window can be opened: a desktop needs DISPLAY or WAYLAND_DISPLAY; a page always
/// has its canvas.
bool DisplayAvailable();

/// Drives the window loop: `frame` once per display frame while it returns true.
/// Desktop: a plain loop; returns after the last frame.
/// Browser: frames come from the page's animation frames (emscripten_set_main_loop); the call
/// does not return to its caller, whose stack stays alive for the frames. After the last frame
/// the page is told that the game has ended.
void RunFrames(std::function<bool()> frame);

/// What a start-up step asks for next: the following step, itself once more (a piece of work
/// done a slice at a time), or the end of the start.
enum class StepResult { Next, Again, Stop };
struct StartStep {
    std::string name;  // names its tasks in the browser's performance timeline
    std::function<StepResult()> run;
};

/// Runs `steps` in order until one says Stop or none is left.
/// Desktop: one after the other at once; returns after the last.
/// Browser: each in a task of its own (each run of a step that says Again too), so the page
/// paints and answers input between them instead of sitting in one long task; the call does
/// not return to its caller (as RunFrames), and the steps, kept for the rest of the page's
/// life, hold what they share.
void RunSteps(std::vector<StartStep> steps);

/// A text field took (true) or lost (false) the focus. Desktop: nothing (the keyboard is
/// there). Browser: the page focuses a text entry of its own, which brings up a phone's
/// keyboard, and passes what is typed into it on to the game.
void SetTextEntry(bool active);

/// True where the platform paces the frames itself (the browser), so the loop must not sleep.
bool PacesFrames();

/// The file at `path` was just written by a committed store transaction: make it survive a
/// restart. Desktop: nothing to do (the write is already durable). Browser: the IndexedDB
/// behind the data folder is synced (coalesced while a sync is in flight).
void PersistStorage(const std::string& path);

/// The logical screen became width x height while the game ran (its window or page was
/// resized). Desktop: nothing. Browser: the page's Module.hunch.screen follows, as the page
/// and its tests place points on the canvas by it.
void ScreenResized(int width, int height);

/// One line of a journal (`channel` is its name, e.g. "analytics") or of the debug log
/// ("log"), copied to the browser console; nothing on the desktop.
void EchoLine(std::string_view channel, std::string_view line);
/// True where EchoLine reaches a console (the browser's), so the debug log need not also be
/// echoed to stderr, which lands on the same console.
bool EchoesToConsole();

/// Names a stretch of main-thread work in the browser's performance timeline
/// (performance.measure): a profile or an audit of the page then says which part of the game a
/// long task was. Nothing on the desktop. The page keeps a bounded number of them.
class TimedSpan {
  public:
    explicit TimedSpan(std::string name);
    ~TimedSpan();
    TimedSpan(const TimedSpan&) = delete;
    TimedSpan& operator=(const TimedSpan&) = delete;

  private:
    std::string name_;
    double start_ = 0;
};

}  // namespace engine::platform
