#pragma once
/// Records a session as a script the headless runner replays exactly (docs/automation.md,
/// "Recording a session").
///
/// The file opens with a `start` step (what the session began from: options, stored
/// preferences, device id, remote answer), then, frame by frame, the input the frame applied
/// (`mouse`, `finger`, `key_down`, `key_up`, `text` steps, which only queue) and the frame
/// itself (`frame` with its length and physics steps). Things that happen between frames
/// (pause, a change of the ad or network stand-in, a report saved by key, the screen resized)
/// are steps of their own, written before the next frame.
///
/// The file is valid JSON after every frame: the closing bracket is written each time and
/// overwritten by the next frame, so a report, a crash or a killed process leaves a file that
/// replays up to its last whole frame. It stops growing at the size a script may have (a
/// session left running for days), so whatever it holds can be replayed.

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace engine {

/// Shortest text that reads back as the same float (through a double, as JSON is read).
std::string ExactFloatText(float value);
/// One input event as a recorded step, e.g. {"mouse": "down", "at": [10, 20]}.
std::string InputStepText(const InputEvent& event);
/// True for the kinds of step a recording holds: the start, frames, the queued input, and
/// what happens between frames (pause, the stand-ins, a report, a resize). A replay runs no
/// other.
bool IsRecordedStep(const std::string& kind);
/// A recorded frame step, e.g. {"frame": 0.0167, "steps": 1}.
std::string FrameStepText(float unscaledDelta, int physicsSteps);

class Recorder : public EngineSystem {
  public:
    /// Opens `path` for writing and writes the start step (its entries in the order given);
    /// false (and `*error`) when the file cannot be written.
    bool Open(const std::string& path, const nlohmann::ordered_json& start, std::string* error);
    /// Rewrites the start step, keeping every step written after it: for an entry that was not
    /// known yet when the session began (the remote answer of a window run, fetched while the
    /// window opens). False (and `*error`) when the file cannot be rewritten.
    bool ReplaceStart(const nlohmann::ordered_json& start, std::string* error);
    bool isOpen() const { return file_ != nullptr; }
    const std::string& path() const { return path_; }

    /// Taps the input and joins the frame loop; Stop undoes both and closes the file.
    void Start();
    void Stop();

    /// A step that happened between frames (it is written before the next frame).
    void AddStep(const nlohmann::json& step);
    /// Checks whether the engine was paused or resumed since last seen, and records it.
    void NotePause();
    /// True outside the engine's frames: what happens now is not the replay of a frame's input.
    bool betweenFrames() const;

    void BeginFrame() override;
    void PhysicsStep(float fixedDelta) override;
    void EndFrame() override;
    void OnScreenResized() override;

    ~Recorder() override;

  private:
    void WriteLines(const std::vector<std::string>& lines);

    std::FILE* file_ = nullptr;
    std::string path_;
    size_t bytes_ = 0;  // written so far, with the closing bracket
    bool full_ = false;
    bool started_ = false;
    bool lastPaused_ = false;
    long long frame_ = -1;
    long long lastEnded_ = -1;
    int steps_ = 0;
    float delta_ = 0;
    std::vector<std::string> between_;
    std::vector<std::string> inputs_;
};

}  // namespace engine
