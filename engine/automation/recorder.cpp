/*
 * Builds a script of a running session as a JSON array with one step per line. AddStep puts lines
 * into between_ and the input tap puts applied events into inputs_; EndFrame joins the two, adds
 * the frame's own step and passes the batch to WriteLines. Open must succeed before anything
 * reaches the disk, and Start must follow before frames or input are seen. Stop undoes Start,
 * writes what between_ still holds and closes the file.
 */
#include "engine/automation/recorder.h"

#include <charconv>
#include <cstdlib>

#include "engine/automation/script_runner.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

using json = nlohmann::json;

// The closing of the array, rewritten after every frame.
constexpr const char* kTail = "\n]\n";
// Must equal the length of kTail: WriteLines steps back this many bytes, so the next ",\n" lands
// right after the last step.
constexpr long kTailLength = 3;

// Takes the same path as a replay, text to double to float. "0.1" becomes the double 0.1, which
// narrows to 0.1f, so that short text passes.
bool ReadsBackAs(const char* text, float value) {
    return static_cast<float>(std::strtod(text, nullptr)) == value;
}

const char* PhaseName(PointerPhase phase) {
    switch (phase) {
        case PointerPhase::Down:
            return "down";
        case PointerPhase::Up:
            return "up";
        default:
            return "move";
    }
}

}  // namespace

std::string ExactFloatText(float value) {
    char buffer[64];
    // The shortest text for the float almost always reads back through a double as the same
    // float; when it does not, more digits of the double do, and 17 always do.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
    // libc++ 13 (the browser build) has no floating to_chars: the shortest %g that reads back.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (ReadsBackAs(buffer, value)) return buffer;
    }
#else
    auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    *result.ptr = '\0';
    if (ReadsBackAs(buffer, value)) return buffer;
#endif
    for (int digits : {9, 12, 17}) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (ReadsBackAs(buffer, value)) return buffer;
    }
    return buffer;
}

// Pointer steps are put together by hand to keep ExactFloatText's digits; a JSON number would hold
// the float widened to a double, and 0.1f would be written as 0.10000000149011612.
std::string InputStepText(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Pointer:
            return std::string("{\"") + (event.touch ? "finger" : "mouse") + "\": \"" +
                   PhaseName(event.phase) + "\", \"at\": [" + ExactFloatText(event.position.x) +
                   ", " + ExactFloatText(event.position.y) + "]}";
        case InputEvent::Kind::Key: {
            const auto& names = EnumTraits<KeyCode>::names;
            auto index = static_cast<size_t>(event.key);
            std::string name = index < names.size() ? std::string(names[index]) : "None";
            return json{{event.down ? "key_down" : "key_up", name}}.dump();
        }
        case InputEvent::Kind::Text:
            // Text that is not valid UTF-8 would make a plain dump throw; the bad bytes become
            // replacement characters instead.
            return json{{"text", event.text}}.dump(-1, ' ', false, json::error_handler_t::replace);
    }
    return "{}";
}

bool IsRecordedStep(const std::string& kind) {
    for (const char* recorded : {"start", "frame", "mouse", "finger", "key_down", "key_up", "text",
                                 "pause", "ads", "network", "report", "resize"})
        if (kind == recorded) return true;
    return false;
}

std::string FrameStepText(float unscaledDelta, int physicsSteps) {
    return "{\"frame\": " + ExactFloatText(unscaledDelta) +
           ", \"steps\": " + std::to_string(physicsSteps) + "}";
}

bool Recorder::Open(const std::string& path, const nlohmann::ordered_json& start,
                    std::string* error) {
    // Finishes a recording still open and drops the input tap, so Start has to be called again
    // after Open.
    Stop();
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        if (error) *error = "cannot write the recording '" + path + "'";
        return false;
    }
    path_ = path;
    // Stop leaves between_ alone when no file was open, and never clears inputs_; old lines would
    // otherwise lead the new recording.
    between_.clear();
    inputs_.clear();
    full_ = false;
    std::fputs("[\n", file_);
    std::string first = nlohmann::ordered_json{{"start", start}}.dump(
        -1, ' ', false, json::error_handler_t::replace);
    std::fputs(first.c_str(), file_);
    std::fputs(kTail, file_);
    std::fflush(file_);
    // The 2 is the opening "[\n". With an empty start object the step is 12 bytes, so the count
    // begins at 2 + 12 + 3 = 17.
    bytes_ = 2 + first.size() + static_cast<size_t>(kTailLength);
    return true;
}

bool Recorder::ReplaceStart(const nlohmann::ordered_json& start, std::string* error) {
    if (!file_) return false;
    // The file is read back through a second handle, which sees only what has left this one's
    // buffer.
    std::fflush(file_);
    std::string text;
    {
        std::FILE* in = std::fopen(path_.c_str(), "rb");
        if (in) {
            char buffer[64 * 1024];
            for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
                text.append(buffer, n);
            std::fclose(in);
        }
    }
    // The start step is the file's second line, "[" the first; the comma that ends the line
    // when steps follow belongs to the rest.
    size_t end = text.find('\n', 2);
    // JSON escapes line breaks inside strings, so the first one from offset 2 on does end the
    // start step.
    if (end != std::string::npos && text[end - 1] == ',') --end;
    if (text.rfind("[\n", 0) != 0 || end == std::string::npos) {
        if (error) *error = "cannot read the recording '" + path_ + "' back";
        return false;
    }
    const std::string rewritten = "[\n" +
                                  nlohmann::ordered_json{{"start", start}}.dump(
                                      -1, ' ', false, json::error_handler_t::replace) +
                                  text.substr(end);
    // Written beside it and moved over it, so that a kill in between leaves one whole file.
    const std::string fresh = path_ + ".new";
    std::FILE* out = std::fopen(fresh.c_str(), "wb");
    const bool written =
        out && std::fwrite(rewritten.data(), 1, rewritten.size(), out) == rewritten.size();
    if (out) std::fclose(out);
    // On failure file_ still points at the old recording, which is untouched, so recording can go
    // on.
    if (!written || std::rename(fresh.c_str(), path_.c_str()) != 0) {
        std::remove(fresh.c_str());
        if (error) *error = "cannot rewrite the recording '" + path_ + "'";
        return false;
    }
    std::fclose(file_);
    // The old handle belongs to the file just replaced. "r+b" keeps the contents and lets
    // WriteLines overwrite the tail, where "w" would empty the file and "a" would write only at
    // the end.
    file_ = std::fopen(path_.c_str(), "r+b");
    if (!file_) {
        if (error) *error = "cannot reopen the recording '" + path_ + "'";
        return false;
    }
    std::fseek(file_, 0, SEEK_END);
    // The new start may be far longer than the old (a remote answer): the size cap counts it.
    bytes_ = rewritten.size();
    return true;
}

void Recorder::Start() {
    if (started_) return;
    started_ = true;
    // These are the baselines: a pause already in force is not recorded as a change, and
    // betweenFrames holds until frameCount moves on.
    lastPaused_ = Engine::Get().paused();
    lastEnded_ = Time::frameCount;
    Input::SetAppliedEventTap([this](const InputEvent& e) { inputs_.push_back(InputStepText(e)); });
    Engine::Get().AddSystem(this);
}

// Can be called again without effect: started_ and file_ guard the two halves. The tap holds a
// pointer to this object, so the destructor relies on this call to remove it.
void Recorder::Stop() {
    if (started_) {
        started_ = false;
        Input::SetAppliedEventTap(nullptr);
        Engine::Get().RemoveSystem(this);
    }
    if (!file_) return;
    // Whatever happened after the last frame (a report, a pause) still belongs to the session.
    WriteLines(between_);
    between_.clear();
    std::fclose(file_);
    file_ = nullptr;
}

Recorder::~Recorder() {
    Stop();
}

void Recorder::AddStep(const json& step) {
    between_.push_back(step.dump(-1, ' ', false, json::error_handler_t::replace));
}

void Recorder::NotePause() {
    bool paused = Engine::Get().paused();
    if (paused == lastPaused_) return;
    lastPaused_ = paused;
    AddStep({{"pause", paused}});
}

bool Recorder::betweenFrames() const {
    return Time::frameCount == lastEnded_;
}

// The pause check goes first so that its step is in between_ before EndFrame writes this frame.
void Recorder::BeginFrame() {
    NotePause();
    frame_ = Time::frameCount;
    delta_ = Time::unscaledDeltaTime;
    steps_ = 0;
}

// Only the count matters; a replay hands it to Engine::Frame with the frame's length.
void Recorder::PhysicsStep(float) {
    ++steps_;
}

// Order matters to the replay: between-frame steps, then the input, then the frame step that
// consumes it. A step added during the frame also goes ahead of that frame's input.
void Recorder::EndFrame() {
    lastEnded_ = Time::frameCount;
    if (frame_ != Time::frameCount) return;  // joined in the middle of a frame
    std::vector<std::string> lines;
    lines.swap(between_);
    lines.insert(lines.end(), inputs_.begin(), inputs_.end());
    inputs_.clear();
    lines.push_back(FrameStepText(delta_, steps_));
    WriteLines(lines);
}

void Recorder::OnScreenResized() {
    AddStep({{"resize", {Screen::width, Screen::height}}});
}

// A batch is written whole or not at all. Once one does not fit, full_ drops all later ones too,
// so the file never ends in the middle of a frame or skips one.
void Recorder::WriteLines(const std::vector<std::string>& lines) {
    if (!file_ || lines.empty() || full_) return;
    size_t adding = 0;
    // The 2 is the ",\n" before each line: {"frame": 0.02, "steps": 1} is 27 bytes and adds 29.
    // The tail is overwritten, so it stays counted once.
    for (const std::string& line : lines) adding += 2 + line.size();
    if (bytes_ + adding > kMaxScriptBytes) {
        full_ = true;
        Debug::LogWarning("recording: " + path_ + " reached " + std::to_string(kMaxScriptBytes) +
                          " bytes, the most a replay reads; the rest of the session is not "
                          "recorded");
        return;
    }
    bytes_ += adding;
    std::fseek(file_, -kTailLength, SEEK_END);
    for (const std::string& line : lines) {
        std::fputs(",\n", file_);
        std::fputs(line.c_str(), file_);
    }
    std::fputs(kTail, file_);
    std::fflush(file_);
}

}  // namespace engine
