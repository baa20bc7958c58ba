#include <emscripten.h>

#include <string>
#include <utility>

#include "engine/platform/platform.h"

namespace engine::platform {
namespace {

// The page (web/index.html) mounts IndexedDB at the data folder before main(), reads
// Module.hunch for its own counters and hears of each finished sync; a sync is never run twice
// at once.
EM_JS(void, hunch_sync_storage, (), {
    var state = Module.hunch = Module.hunch || {};
    state.syncsRequested = (state.syncsRequested || 0) + 1;
    if (state.syncing) {
        state.syncAgain = true;
        return;
    }
    state.syncing = true;
    var done = function(err) {
        if (err) console.error('hunch: storage sync failed: ' + err);
        if (state.syncAgain) {
            state.syncAgain = false;
            FS.syncfs(false, done);
            return;
        }
        state.syncing = false;
        state.syncsDone = (state.syncsDone || 0) + 1;
        if (!err && Module.onHunchStored) Module.onHunchStored();
    };
    FS.syncfs(false, done);
});

EM_JS(void, hunch_echo_line,
      (const char* channel, int channelLength, const char* line, int lineLength), {
          var c = UTF8ToString(channel, channelLength);
          var l = UTF8ToString(line, lineLength);
          console.log('[hunch:' + c + '] ' + l);
      });

// The page keeps its loading screen up until the first frame is drawn.
EM_JS(void, hunch_first_frame, (), {
    var state = Module.hunch = Module.hunch || {};
    state.firstFrameMs = performance.now();
    if (Module.onHunchFirstFrame) Module.onHunchFirstFrame();
});

EM_JS(void, hunch_game_ended, (), {
    if (Module.onHunchEnded) Module.onHunchEnded();
});

std::function<bool()>& Frame() {
    static auto* frame = new std::function<bool()>();
    return *frame;
}

// Counted for the page's own frame figures (the browser tests' frames per second).
EM_JS(void, hunch_frame_counted, (), {
    var state = Module.hunch = Module.hunch || {};
    state.frames = (state.frames || 0) + 1;
});

void OneFrame() {
    static bool first = true;
    bool more = false;
    {
        TimedSpan span("frame");
        more = Frame()();
    }
    if (more) {
        hunch_frame_counted();
        if (first) hunch_first_frame();
        first = false;
        return;
    }
    emscripten_cancel_main_loop();
    hunch_game_ended();
}

EM_JS(void, hunch_text_entry, (int active), {
    if (Module.onHunchTextEntry) Module.onHunchTextEntry(!!active);
});

// The start-up steps, kept for the page's life: the last one starts the frames, which go on
// using what the steps hold.
struct Steps {
    std::vector<StartStep> steps;
    size_t next = 0;
};

Steps& StartSteps() {
    static auto* steps = new Steps();
    return *steps;
}

void RunNextStep(void*) {
    Steps& s = StartSteps();
    if (s.next >= s.steps.size()) return;
    StartStep& step = s.steps[s.next];
    StepResult result = StepResult::Stop;
    {
        // Not measured when the step starts the frames: their loop never comes back here.
        TimedSpan span("start: " + step.name);
        result = step.run();
    }
    if (result == StepResult::Next) ++s.next;
    if (result != StepResult::Stop && s.next < s.steps.size())
        emscripten_async_call(RunNextStep, nullptr, 0);
}

}  // namespace

void RunSteps(std::vector<StartStep> steps) {
    StartSteps().steps = std::move(steps);
    StartSteps().next = 0;
    emscripten_async_call(RunNextStep, nullptr, 0);
    emscripten_exit_with_live_runtime();
}

void SetTextEntry(bool active) {
    hunch_text_entry(active ? 1 : 0);
}

bool DisplayAvailable() {
    return true;
}

void RunFrames(std::function<bool()> frame) {
    Frame() = std::move(frame);
    // 0: one frame per animation frame of the page; true: the caller's stack stays as it is.
    emscripten_set_main_loop(OneFrame, 0, true);
}

bool PacesFrames() {
    return true;
}

void PersistStorage(const std::string&) {
    hunch_sync_storage();
}

EM_JS(void, hunch_screen_resized, (int width, int height), {
    var state = Module.hunch = Module.hunch || {};
    state.screen = [ width, height ];
});

void ScreenResized(int width, int height) {
    hunch_screen_resized(width, height);
}

void EchoLine(std::string_view channel, std::string_view line) {
    hunch_echo_line(channel.data(), static_cast<int>(channel.size()), line.data(),
                    static_cast<int>(line.size()));
}

bool EchoesToConsole() {
    return true;
}

namespace {
// Spans shorter than this tell nothing about a long task; the cap keeps a long session's
// timeline from growing without end.
constexpr double kShortestSpanMs = 1.0;
constexpr int kMostSpans = 4000;
int spansKept = 0;

EM_JS(void, hunch_measure, (const char* name, double start, double end),
      { performance.measure('hunch ' + UTF8ToString(name), {start : start, end : end}); });
}  // namespace

TimedSpan::TimedSpan(std::string name) : name_(std::move(name)), start_(emscripten_get_now()) {}

TimedSpan::~TimedSpan() {
    const double end = emscripten_get_now();
    if (end - start_ < kShortestSpanMs || spansKept >= kMostSpans) return;
    ++spansKept;
    hunch_measure(name_.c_str(), start_, end);
}

}  // namespace engine::platform
