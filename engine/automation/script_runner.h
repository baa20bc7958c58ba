#pragma once
/// Runs a headless script: a JSON array of one-key steps (see docs/automation.md).

#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace engine {

struct ScriptStep {
    std::string kind;     // the step's key: "wait", "tap", ...
    nlohmann::json body;  // the whole step object
};

/// The largest script or recording read: an hour of a window's frames is about 8 MB, and the
/// parsed steps take some twelve times the text. A recorder stops at the same size, so every
/// recording the game writes can be replayed.
inline constexpr size_t kMaxScriptBytes = 32 * 1024 * 1024;
/// The longest a single step may run the game (`wait`, `until`'s timeout, a stroke): an hour.
inline constexpr double kMaxStepSeconds = 3600;
/// The most frames a `frames` step may run: the same hour of headless frames.
inline constexpr long long kMaxStepFrames = 180000;

class ScriptRunner {
  public:
    /// Reads and checks a script; "" or an error naming the step.
    static std::string Load(const std::string& path, std::vector<ScriptStep>& steps);
    /// Checks a parsed script; its steps are moved into `steps`.
    static std::string Parse(nlohmann::json script, std::vector<ScriptStep>& steps);

    /// `runFrame` advances the game by one frame; outputs are written inside `dataDir` only.
    ScriptRunner(std::vector<ScriptStep> steps, std::function<void()> runFrame,
                 std::string dataDir);

    /// Runs every step in order. 0 when the script ends (or the game quits), 1 on the first
    /// failing step, whose one-line reason goes to `err`.
    int Run(std::ostream& err);

  private:
    std::string RunStep(const ScriptStep& step);
    std::string Frames(long long count);
    /// Frames that each last at least their 0.02 s of wall time, as in a window: work off the
    /// main thread gets the time a player would give it. What the frames do is the same.
    std::string PacedFrames(long long count);
    std::string Pointer(const std::string& phase, const nlohmann::json& pos);
    std::string Stroke(const nlohmann::json& body);
    std::string Click(const std::string& target);
    std::string Until(const nlohmann::json& body);
    /// NAME inside the data dir, or "" and why it is refused.
    std::string OutputPath(const std::string& name, std::string* error) const;

    std::vector<ScriptStep> steps_;
    std::function<void()> runFrame_;
    std::string dataDir_;
    bool quit_ = false;
};

}  // namespace engine
