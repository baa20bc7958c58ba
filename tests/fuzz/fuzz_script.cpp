// An automation script as `--script` reads it: from a file, parsed and checked step by step, and
// when it is accepted, run against an empty game in a data dir of its own. Whatever the script
// names, its steps' files land inside that dir: the scratch folder around it, with a folder
// beside the data dir and links from the data dir into it, must come out as it went in.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/automation/automation_hooks.h"
#include "engine/automation/run_folder.h"
#include "engine/automation/script_runner.h"
#include "engine/core/engine.h"
#include "fuzz_support.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Frames an input may run before the game is made to quit: the steps' bounds are checked by
// the parser, the harness only needs each input to end soon.
constexpr int kFrameBudget = 400;

[[noreturn]] void Escaped(const std::string& what) {
    std::fprintf(stderr, "fuzz_script: a step wrote outside its data dir: %s\n", what.c_str());
    std::abort();
}

/// The data dir, with a folder beside it. (The process stays where it started: libFuzzer
/// writes its corpus by relative paths.)
const fs::path& DataDir() {
    static const fs::path data = [] {
        fs::path dir = fs::path(fuzz::ScratchDir()) / "data";
        fs::create_directories(dir);
        fs::create_directories(fs::path(fuzz::ScratchDir()) / "outside");
        return dir;
    }();
    return data;
}

/// Emptied and planted for each input: "away" leads to the folder beside it, "taken.png" to a
/// file there that does not exist yet.
void Replant() {
    const fs::path& data = DataDir();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(data)) fs::remove_all(entry.path(), ec);
    fs::create_directory_symlink("../outside", data / "away");
    fs::create_symlink("../outside/taken.png", data / "taken.png");
}

/// Nothing may have appeared in the scratch folder but the data dir and the script itself.
void CheckNothingEscaped() {
    const fs::path scratch = fuzz::ScratchDir();
    for (const auto& entry : fs::directory_iterator(scratch)) {
        const std::string name = entry.path().filename().string();
        if (name != "data" && name != "outside" && name != "script.json") Escaped(name);
    }
    for (const auto& entry : fs::directory_iterator(scratch / "outside"))
        Escaped("outside/" + entry.path().filename().string());
}

/// Every output name an accepted script holds is one the data dir keeps: relative, no "..".
/// (An absolute name could land anywhere, where the walk of the scratch folder would not see
/// it.)
void CheckAcceptedNames(const std::vector<engine::ScriptStep>& steps) {
    for (const auto& step : steps) {
        if (step.kind != "dump" && step.kind != "screenshot" && step.kind != "report") continue;
        const std::string name = step.body[step.kind].get<std::string>();
        if (!name.empty() && name.front() == '/') Escaped("accepted the absolute name " + name);
        for (const auto& part : fs::path(name))
            if (part == "..") Escaped("accepted the name " + name);
    }
}

void InstallHooks() {
    engine::AutomationHooks& h = engine::AutomationHooks::Get();
    h.injectPointer = [](engine::PointerPhase, engine::Vector2) {};
    h.worldToScreen = [](engine::Vector2 p) { return std::optional<engine::Vector2>(p); };
    h.controlCenter = [](const engine::GameObject&) { return std::optional<engine::Vector2>(); };
    h.typeText = [](const std::string&) {};
    h.pressKey = [](const std::string&) { return true; };
    h.setAdsMode = [](const std::string&) { return std::string(); };
    h.setNetwork = [](bool) {};
    // The files the game's own hooks write, at the paths they are handed.
    h.screenshot = [](const std::string& path) {
        std::ofstream(path) << "png";
        return std::string();
    };
    // As the game saves a report: its files go through the same check as any output.
    h.saveReport = [](const std::string& name) {
        if (std::string why = engine::CheckReportName(name); !why.empty()) return why;
        std::string why;
        const std::string path =
            engine::RunFolderPath(DataDir().string(), "reports/" + name + "/log.txt", &why);
        if (path.empty()) return why;
        std::ofstream(path) << "log";
        return std::string();
    };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteScratch("script.json", data, size);
    std::vector<engine::ScriptStep> steps;
    if (!engine::ScriptRunner::Load(path, steps).empty()) return 0;
    CheckAcceptedNames(steps);
    // A paced wait only sleeps between the same frames.
    std::vector<engine::ScriptStep> run;
    for (auto& step : steps)
        if (!(step.kind == "wait" && step.body.value("paced", false))) run.push_back(step);
    Replant();
    engine::Engine::Get().Reset();
    InstallHooks();
    int frames = 0;
    engine::ScriptRunner runner(
        std::move(run),
        [&frames] {
            if (++frames >= kFrameBudget) engine::Engine::Get().Quit();
        },
        DataDir().string());
    std::ostringstream err;
    runner.Run(err);
    CheckNothingEscaped();
    return 0;
}
