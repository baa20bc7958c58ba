/*
 * Checks a JSON script completely, then plays it step by step against the engine. Load reads and
 * parses the text and passes it to Parse, where CheckStep settles each step's kind and the types
 * of its values; RunStep and its helpers read those values without checking again, so steps must
 * come through Parse. Steps that let time pass go through Frames, or call Engine::Frame directly
 * for a recorded frame. Both set quit_ when the engine asks to quit, and that ends the run without
 * a failure. Errors travel as strings, with "" meaning success.
 */
#include "engine/automation/script_runner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "engine/automation/automation_hooks.h"
#include "engine/automation/run_folder.h"
#include "engine/automation/selectors.h"
#include "engine/automation/state_dump.h"
#include "engine/automation/targets.h"
#include "engine/core/bounded_file.h"
#include "engine/core/engine.h"
#include "engine/core/json_depth.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"

namespace engine {
namespace {

using json = nlohmann::json;

// The frame length by which seconds in a script become a number of frames, and the pace
// PacedFrames keeps.
constexpr double kFrameSeconds = 0.02;

// Rounds to the nearest frame: 1 second gives 50, while 0.005 seconds is a quarter of a frame and
// gives 0.
long long FramesFor(double seconds) {
    return static_cast<long long>(std::llround(seconds / kFrameSeconds));
}

// ToScreen depends on this check: it takes the first key and reads two numbers from its value
// without looking.
std::string CheckPos(const json& pos) {
    if (!pos.is_object() || pos.size() != 1)
        return "a position is {\"world\": [x, y]} or {\"screen\": [x, y]}";
    auto it = pos.begin();
    if (it.key() != "world" && it.key() != "screen")
        return "a position is {\"world\": [x, y]} or {\"screen\": [x, y]}";
    const json& xy = it.value();
    if (!xy.is_array() || xy.size() != 2 || !xy[0].is_number() || !xy[1].is_number())
        return "a position needs two numbers";
    return "";
}

/// "" when a step's length in seconds is positive (or, with `zeroOk`, zero) and at most an hour.
std::string CheckSeconds(const json& v, const std::string& what, bool zeroOk) {
    const std::string range = zeroOk ? ">= 0" : "> 0";
    if (!v.is_number() || v.get<double>() < 0 || (!zeroOk && v.get<double>() == 0))
        return what + " takes seconds " + range;
    if (v.get<double>() > kMaxStepSeconds)
        return what + " takes at most " + std::to_string(static_cast<long long>(kMaxStepSeconds)) +
               " seconds, not " + v.dump();
    return "";
}

// Returns "" or what is wrong, and sets `kind` to the key that names the step. Every cast and
// lookup in RunStep leans on what is checked here.
std::string CheckStep(const json& step, std::string& kind) {
    if (!step.is_object() || step.empty()) return "a step is an object with one key";
    // Keys come back sorted, so the two-key steps are told by their main key.
    kind = step.begin().key();
    // {"mouse": "down", "at": [1, 2]} starts with "at", so the main key has to be searched for.
    // The last match in the list wins: a step with both "until" and "wait" counts as a wait, whose
    // allowed keys then refuse "until".
    for (const char* main : {"until", "stroke", "frame", "mouse", "finger", "wait"})
        if (step.contains(main)) kind = main;
    const json& v = step.at(kind);
    // Names the first key that does not belong, so that a misspelt option is an error instead of
    // being ignored.
    auto only = [&](std::initializer_list<const char*> allowed) -> std::string {
        for (auto it = step.begin(); it != step.end(); ++it) {
            bool ok = false;
            for (const char* a : allowed) ok = ok || it.key() == a;
            if (!ok) return "unexpected key '" + it.key() + "'";
        }
        return "";
    };
    if (kind == "until") {
        if (auto e = only({"until", "timeout"}); !e.empty()) return e;
        if (!v.is_object()) return "until takes an object of selectors";
        if (step.contains("timeout")) {
            if (!step["timeout"].is_number() || step["timeout"].get<double>() <= 0)
                return "timeout must be a positive number of seconds";
            return CheckSeconds(step["timeout"], "timeout", false);
        }
        // Without a timeout, Until applies its default of 10 seconds.
        return "";
    }
    if (kind == "stroke") {
        if (auto e = only({"stroke", "seconds"}); !e.empty()) return e;
        if (!v.is_array() || v.size() < 2) return "stroke takes at least two positions";
        for (const auto& p : v)
            if (auto e = CheckPos(p); !e.empty()) return e;
        if (!step.contains("seconds") || !step["seconds"].is_number() ||
            step["seconds"].get<double>() <= 0)
            return "stroke needs \"seconds\" > 0";
        return CheckSeconds(step["seconds"], "stroke", false);
    }
    if (kind == "frame") {
        if (auto e = only({"frame", "steps"}); !e.empty()) return e;
        if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0 ||
            v.get<double>() > 60)
            return "frame takes its length in seconds, 0 to 60";
        // The upper bound also keeps the count well inside int, to which RunStep casts it.
        if (!step.contains("steps") || !step["steps"].is_number_integer() ||
            step["steps"].get<long long>() < 0 || step["steps"].get<long long>() > 1000)
            return "frame needs \"steps\", a whole number of physics steps from 0 to 1000";
        return "";
    }
    if (kind == "wait") {
        if (auto e = only({"wait", "paced"}); !e.empty()) return e;
        if (step.contains("paced") && !step["paced"].is_boolean())
            return "paced takes true or false";
        return CheckSeconds(v, "wait", true);
    }
    if (kind == "mouse" || kind == "finger") {
        if (auto e = only({"mouse", "finger", "at"}); !e.empty()) return e;
        // A JSON value that is not a string equals none of these, so no separate type check is
        // needed.
        if (v != "down" && v != "move" && v != "up")
            return kind + " takes \"down\", \"move\" or \"up\"";
        const json* at = step.contains("at") ? &step["at"] : nullptr;
        if (!at || !at->is_array() || at->size() != 2 || !(*at)[0].is_number() ||
            !(*at)[1].is_number())
            return kind + " needs \"at\": [x, y] in screen pixels";
        return "";
    }
    // The kinds that may carry a second key have all returned above.
    if (step.size() != 1) return "a step has exactly one key";
    if (kind == "start") return v.is_object() ? "" : "start takes an object";
    // The lookup here is what lets RecordedInput use the key code without testing it. A "key" step
    // is only checked to be a string; its name is judged by the hook when the step runs.
    if (kind == "key_down" || kind == "key_up")
        return v.is_string() && KeyCodeFromName(v.get<std::string>()) ? ""
                                                                      : kind + " takes a key name";
    if (kind == "text") return v.is_string() ? "" : "text takes a string";
    if (kind == "report") {
        if (!v.is_string() || v.get<std::string>().empty()) return "report takes a folder name";
        if (auto e = CheckReportName(v.get<std::string>()); !e.empty()) return "report: " + e;
        return "";
    }
    if (kind == "frames") {
        // Parsed counts without a minus sign are stored as unsigned; a signed value is accepted
        // too as long as it is not negative.
        if (!v.is_number_integer() || (!v.is_number_unsigned() && v.get<long long>() < 0))
            return "frames takes a count >= 0";
        // Compared as unsigned because a huge count such as 18446744073709551615 would turn into
        // -1 as a long long and slip under the limit.
        if (v.get<unsigned long long>() > static_cast<unsigned long long>(kMaxStepFrames))
            return "frames takes at most " + std::to_string(kMaxStepFrames) + ", not " + v.dump();
        return "";
    }
    if (kind == "screenshot" || kind == "dump") {
        if (!v.is_string()) return kind + " takes a string";
        // A bad name stops the script before its first step. Links can only be found on disk, so
        // RunFolderPath looks for them when the step runs.
        if (auto e = CheckRunFolderName(v.get<std::string>()); !e.empty()) return kind + ": " + e;
        return "";
    }
    if (kind == "down" || kind == "move" || kind == "up" || kind == "tap") return CheckPos(v);
    if (kind == "click" || kind == "type" || kind == "key" || kind == "log" || kind == "ads")
        return v.is_string() ? "" : kind + " takes a string";
    if (kind == "pause") return v.is_boolean() ? "" : "pause takes true or false";
    if (kind == "resize") {
        // The sizes the command line's --screen takes.
        if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() ||
            !v[1].is_number_integer() || v[0].get<long long>() < 16 || v[1].get<long long>() < 16 ||
            v[0].get<long long>() > 8192 || v[1].get<long long>() > 8192)
            return "resize takes [width, height] in pixels, 16 to 8192";
        return "";
    }
    if (kind == "network") return v == "on" || v == "off" ? "" : "network takes \"on\" or \"off\"";
    if (kind == "expect") return v.is_object() ? "" : "expect takes an object of selectors";
    // A new kind needs a branch both here and in RunStep, a place in the main-key list above if it
    // takes a second key, and an entry in IsRecordedStep if recordings are to hold it.
    return "unknown step '" + kind + "'";
}

/// The event a checked input step stands for.
InputEvent RecordedInput(const ScriptStep& step) {
    // Works only on a step CheckStep has passed: "at" is read without a test for its presence, and
    // the key name is taken as known.
    InputEvent e;
    const json& v = step.body.at(step.kind);
    if (step.kind == "mouse" || step.kind == "finger") {
        e.kind = InputEvent::Kind::Pointer;
        e.touch = step.kind == "finger";
        e.phase = v == "down" ? PointerPhase::Down
                  : v == "up" ? PointerPhase::Up
                              : PointerPhase::Move;
        // The double from the JSON is narrowed to float here, the same conversion ReadsBackAs
        // tests when the recorder picks its digits.
        e.position = {step.body["at"][0].get<float>(), step.body["at"][1].get<float>()};
    } else if (step.kind == "text") {
        e.kind = InputEvent::Kind::Text;
        e.text = v.get<std::string>();
    } else {
        e.kind = InputEvent::Kind::Key;
        e.key = *KeyCodeFromName(v.get<std::string>());
        e.down = step.kind == "key_down";
    }
    return e;
}

}  // namespace

// All or nothing: `steps` ends up holding the whole script or, after a bad step, nothing. The
// message counts steps from 1, as Run does.
std::string ScriptRunner::Parse(json script, std::vector<ScriptStep>& steps) {
    if (!script.is_array()) return "a script is a JSON array of steps";
    steps.clear();
    steps.reserve(script.size());
    for (size_t i = 0; i < script.size(); ++i) {
        std::string kind;
        std::string err = CheckStep(script[i], kind);
        // The session is set up from the start step before the first frame, so a later one could
        // no longer take effect.
        if (err.empty() && kind == "start" && i != 0) err = "start can only be the first step";
        if (!err.empty()) {
            steps.clear();
            return "step " + std::to_string(i + 1) + ": " + err;
        }
        // Moved, not copied: a long recording's steps would otherwise be held twice.
        steps.push_back({kind, std::move(script[i])});
    }
    return "";
}

// Each stage guards the next: the size is limited while reading, the nesting is checked on the raw
// text before a tree is built from it, and only parsed JSON reaches Parse. Every message names the
// path.
std::string ScriptRunner::Load(const std::string& path, std::vector<ScriptStep>& steps) {
    BoundedRead read = ReadBoundedFile(path, kMaxScriptBytes);
    if (read.problem == BoundedRead::Problem::Unreadable)
        return "cannot read script '" + path + "'";
    if (!read.ok()) return "script '" + path + "' " + read.error;
    const std::string text = std::move(read.text);
    if (JsonNestsDeeperThan(text)) return "script '" + path + "' is " + JsonTooDeepError();
    json script;
    try {
        script = json::parse(text);
    } catch (const json::parse_error& e) {
        // A recording holds one step per line, so the line is what points at the damage.
        size_t end = std::min(text.size(), static_cast<size_t>(e.byte > 0 ? e.byte - 1 : 0));
        auto line =
            1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n');
        return "script '" + path + "' is not valid JSON (line " + std::to_string(line) + ")";
    } catch (const json::exception& e) {
        // A number past the range of a double, say: the text parses, its value cannot be held.
        return "script '" + path + "' is not valid JSON: " + e.what();
    }
    std::string err = Parse(std::move(script), steps);
    return err.empty() ? "" : "script '" + path + "': " + err;
}

ScriptRunner::ScriptRunner(std::vector<ScriptStep> steps, std::function<void()> runFrame,
                           std::string dataDir)
    : steps_(std::move(steps)), runFrame_(std::move(runFrame)), dataDir_(std::move(dataDir)) {}

// Stops at the first failing step, reports it and returns 1. A quit requested by the game also
// ends the loop, but returns 0.
int ScriptRunner::Run(std::ostream& err) {
    for (size_t i = 0; i < steps_.size() && !quit_; ++i) {
        std::string failure = RunStep(steps_[i]);
        if (!failure.empty()) {
            err << "step " << (i + 1) << " (" << steps_[i].kind << "): " << failure << "\n";
            return 1;
        }
    }
    return 0;
}

// Looks for a quit after each frame, so a long wait ends early. The result is always "", which
// lets a step return this call directly.
std::string ScriptRunner::Frames(long long count) {
    for (long long i = 0; i < count && !quit_; ++i) {
        runFrame_();
        if (Engine::Get().quitRequested()) quit_ = true;
    }
    return "";
}

std::string ScriptRunner::PacedFrames(long long count) {
    const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(kFrameSeconds));
    auto next = std::chrono::steady_clock::now();
    for (long long i = 0; i < count && !quit_; ++i) {
        // Deadlines are counted from the start, not from the end of each frame, so delays do not
        // add up. If the first frame takes 30 ms, its 20 ms deadline has passed and there is no
        // sleep; a second frame of 5 ms then sleeps until 40 ms.
        next += frame;
        Frames(1);
        std::this_thread::sleep_until(next);
    }
    return "";
}

std::string ScriptRunner::OutputPath(const std::string& name, std::string* error) const {
    return RunFolderPath(dataDir_, name, error);
}

// Screen positions pass through as they are. World positions need the camera hook, and an unset
// hook fails the same way as one that finds no place.
static std::string ToScreen(const json& pos, Vector2& out) {
    auto it = pos.begin();
    Vector2 p{it.value()[0].get<float>(), it.value()[1].get<float>()};
    if (it.key() == "screen") {
        out = p;
        return "";
    }
    auto& convert = AutomationHooks::Get().worldToScreen;
    auto screen = convert ? convert(p) : std::nullopt;
    if (!screen) return "no main camera to place a world position";
    out = *screen;
    return "";
}

std::string ScriptRunner::Pointer(const std::string& phase, const json& pos) {
    auto& inject = AutomationHooks::Get().injectPointer;
    if (!inject) return "pointer input is not available";
    Vector2 screen;
    if (auto e = ToScreen(pos, screen); !e.empty()) return e;
    if (phase == "tap") {
        // Injecting only queues the event, so press and release each get a frame of their own.
        // Both use the pixel worked out beforehand, even if the camera moves in between.
        inject(PointerPhase::Down, screen);
        Frames(1);
        inject(PointerPhase::Up, screen);
        return Frames(1);
    }
    inject(phase == "down"   ? PointerPhase::Down
           : phase == "move" ? PointerPhase::Move
                             : PointerPhase::Up,
           screen);
    return Frames(1);
}

// Draws along the points at constant speed: one frame for the press, one for each move and one for
// the release. A stroke of 0.2 seconds has 10 moves and takes 12 frames. World points are
// converted once, before the press, so a camera that moves meanwhile does not bend the path.
std::string ScriptRunner::Stroke(const json& body) {
    auto& inject = AutomationHooks::Get().injectPointer;
    if (!inject) return "pointer input is not available";
    std::vector<Vector2> points;
    for (const auto& p : body["stroke"]) {
        Vector2 s;
        if (auto e = ToScreen(p, s); !e.empty()) return e;
        points.push_back(s);
    }
    // Holds the distance travelled on reaching each point. For (0,0), (30,0), (30,10) it is 0, 30,
    // 40.
    std::vector<float> along{0};
    for (size_t i = 1; i < points.size(); ++i)
        along.push_back(along.back() + Vector2::Distance(points[i - 1], points[i]));
    // Finds the segment that contains distance d and goes the remaining part into it. With the
    // points above, move 7 of 8 is at 40 * 7 / 8 = 35, halfway through the second segment: (30,5).
    // The last segment also takes a distance that rounding pushed past the end, and the clamp
    // keeps it on the last point.
    auto at = [&](float d) {
        for (size_t i = 1; i < points.size(); ++i)
            if (d <= along[i] || i + 1 == points.size()) {
                float seg = along[i] - along[i - 1];
                // Two equal points in a row make a segment of length 0; going straight to its end
                // avoids dividing by it.
                float t = seg > 0 ? (d - along[i - 1]) / seg : 1.0f;
                return Vector2::Lerp(points[i - 1], points[i], Mathf::Clamp01(t));
            }
        return points.back();
    };
    inject(PointerPhase::Down, points.front());
    Frames(1);
    // A very short stroke rounds to 0 frames; without the minimum of one, the release would come
    // at the far end with no move before it.
    long long n = std::max<long long>(1, FramesFor(body["seconds"].get<double>()));
    for (long long k = 1; k <= n && !quit_; ++k) {
        inject(PointerPhase::Move,
               at(along.back() * static_cast<float>(k) / static_cast<float>(n)));
        Frames(1);
    }
    // Sent even after a quit cut the moves short; Frames then runs nothing more.
    inject(PointerPhase::Up, points.back());
    return Frames(1);
}

// Presses by position rather than by calling the control, so the click takes the same pointer
// route as a tap step. A control that is found but not active in the hierarchy is an error, not a
// wait.
std::string ScriptRunner::Click(const std::string& target) {
    std::string error;
    GameObject* object = ResolveTarget(target, &error);
    if (!object) return "click " + target + ": " + error;
    if (!object->activeInHierarchy()) return "click " + target + ": the control is not shown";
    auto& center = AutomationHooks::Get().controlCenter;
    auto pos = center ? center(*object) : std::nullopt;
    if (!pos) return "click " + target + ": the control has no place on screen";
    // Pointer takes a position in script form; as "screen" it comes back from ToScreen unchanged.
    json screen = {{"screen", {pos->x, pos->y}}};
    return Pointer("tap", screen);
}

// Tests the selectors before running any frame, so a condition that already holds costs no time.
// The limit is measured on Time::unscaledTime, not on the wall clock, and therefore depends on the
// frames moving that value on.
std::string ScriptRunner::Until(const json& body) {
    double timeout = body.contains("timeout") ? body["timeout"].get<double>() : 10.0;
    double start = Time::unscaledTime;
    while (true) {
        auto miss = CheckSelectors(body["until"]);
        if (!miss) return "";
        // A quit ends the wait as a success; Frames would do nothing from here on and the loop
        // could not end.
        if (quit_) return "";
        // The small margin counts a difference that rounding left just under the timeout as
        // reached, sparing an extra frame.
        if (Time::unscaledTime - start >= timeout - 1e-9)
            return miss->selector + ": expected " + miss->expected + ", found " + miss->found +
                   " (after " + std::to_string(timeout) + " s)";
        Frames(1);
    }
}

// Returns "" or the reason for the failure, to which Run adds the step's number and kind. Recorded
// input, pause, resize, ads, network, expect and log steps run no frame themselves; their effect
// is there for the next step that does.
std::string ScriptRunner::RunStep(const ScriptStep& step) {
    const std::string& k = step.kind;
    const json& v = step.body.at(k);
    AutomationHooks& hooks = AutomationHooks::Get();
    if (k == "wait")
        return step.body.value("paced", false) ? PacedFrames(FramesFor(v.get<double>()))
                                               : Frames(FramesFor(v.get<double>()));
    if (k == "frames") return Frames(v.get<long long>());
    if (k == "until") return Until(step.body);
    if (k == "down" || k == "move" || k == "up" || k == "tap") return Pointer(k, v);
    if (k == "stroke") return Stroke(step.body);
    if (k == "start") return "";  // the session was set up from it before the first frame
    if (k == "frame") {
        // Goes straight to the engine instead of through runFrame_, because the recorded length
        // and physics step count must be used as they are. Frames is bypassed too, so the quit
        // check is repeated here.
        Engine::Get().Frame(static_cast<float>(v.get<double>()),
                            static_cast<int>(step.body["steps"].get<long long>()));
        if (Engine::Get().quitRequested()) quit_ = true;
        return "";
    }
    if (k == "mouse" || k == "finger" || k == "key_down" || k == "key_up" || k == "text") {
        // Only queued: the frame step that follows applies it, which is why the recorder writes a
        // frame's input ahead of the frame.
        Input::Queue(RecordedInput(step));
        return "";
    }
    if (k == "report") {
        if (!hooks.saveReport) return "reports are not available";
        return hooks.saveReport(v.get<std::string>());
    }
    if (k == "click") return Click(v.get<std::string>());
    if (k == "type") {
        if (!hooks.typeText) return "text input is not available";
        hooks.typeText(v.get<std::string>());
        return Frames(1);
    }
    if (k == "key") {
        if (!hooks.pressKey || !hooks.pressKey(v.get<std::string>()))
            return "unknown key '" + v.get<std::string>() + "'";
        return Frames(1);
    }
    if (k == "pause") {
        Engine::Get().SetPaused(v.get<bool>());
        return "";
    }
    if (k == "resize") {
        Engine::Get().ResizeScreen(v[0].get<int>(), v[1].get<int>());
        return "";
    }
    if (k == "ads") {
        if (!hooks.setAdsMode) return "the ad network stand-in is not available";
        return hooks.setAdsMode(v.get<std::string>());
    }
    if (k == "network") {
        if (hooks.setNetwork) hooks.setNetwork(v == "on");
        return "";
    }
    if (k == "screenshot") {
        if (!hooks.screenshot) return "screenshots are not available";
        std::string error, path = OutputPath(v.get<std::string>(), &error);
        // An empty path means the name was refused, and `error` says why.
        if (path.empty()) return error;
        return hooks.screenshot(path);
    }
    if (k == "dump") {
        std::string error, path = OutputPath(v.get<std::string>(), &error);
        if (path.empty()) return error;
        std::ofstream out(path);
        if (!out) return "cannot write " + v.get<std::string>();
        // The replace handler keeps a string in the state that is not valid UTF-8 from making the
        // dump throw.
        out << DumpState().dump(1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        return "";
    }
    // Checks once, against the state as it is now; `until` is the step that gives a condition time
    // to come true.
    if (k == "expect") {
        auto miss = CheckSelectors(v);
        if (miss) return miss->selector + ": expected " + miss->expected + ", found " + miss->found;
        return "";
    }
    if (k == "log") {
        Debug::Log(v.get<std::string>());
        return "";
    }
    // Parse already refuses unknown kinds, so this is reached only by steps that did not come from
    // it or by a kind that CheckStep accepts and this method lacks.
    return "unknown step '" + k + "'";
}

}  // namespace engine
