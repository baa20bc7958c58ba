// A script or a recording may come from anyone: what it names for its outputs stays inside the
// run's data dir, each step runs the game for a bounded time, and the file itself is read only
// when it is a regular file of bounded size.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/automation/automation_hooks.h"
#include "engine/automation/recorder.h"
#include "engine/automation/script_runner.h"
#include "engine/core/engine.h"

using namespace engine;
using json = nlohmann::json;
namespace fs = std::filesystem;

namespace {

struct Refused {
    const char* step;
    const char* error;  // what the one line says after "step 1: "
};

TEST(ScriptSteps, OutputsOutsideTheDataDirAndOverlongStepsAreRefusedBeforeTheRun) {
    const Refused cases[] = {
        {R"({"dump": "../x.json"})", "dump: '../x.json' goes up out of the data dir"},
        {R"({"dump": "shots/../../x.json"})",
         "dump: 'shots/../../x.json' goes up out of the data dir"},
        {R"({"screenshot": "/tmp/x.png"})",
         "screenshot: '/tmp/x.png' is not in the data dir (names are relative)"},
        {R"({"screenshot": ""})", "screenshot: an empty name is not a file in the data dir"},
        {R"({"dump": "a\u0000/../../x"})",
         "dump: a name holding a NUL character is not a file in the data dir"},
        {R"({"report": "../x"})", "report: '../x' is not a folder name"},
        {R"({"report": ".."})", "report: '..' is not a folder name"},
        {R"({"wait": 1e9})", "wait takes at most 3600 seconds, not 1000000000.0"},
        {R"({"wait": 3600.5, "paced": true})", "wait takes at most 3600 seconds, not 3600.5"},
        {R"({"until": {"scene": "Menu1"}, "timeout": 1e300})",
         "timeout takes at most 3600 seconds, not 1e+300"},
        {R"({"stroke": [{"screen": [0, 0]}, {"screen": [9, 9]}], "seconds": 86400})",
         "stroke takes at most 3600 seconds, not 86400"},
        {R"({"frames": 180001})", "frames takes at most 180000, not 180001"},
        {R"({"frames": 18446744073709551615})",
         "frames takes at most 180000, not 18446744073709551615"},
    };
    for (const Refused& c : cases) {
        std::vector<ScriptStep> steps;
        json script = json::array({json::parse(c.step)});
        EXPECT_EQ(ScriptRunner::Parse(script, steps), std::string("step 1: ") + c.error) << c.step;
        EXPECT_TRUE(steps.empty()) << c.step;
    }
    // What stays inside, at the bounds themselves.
    for (const char* step :
         {R"({"dump": "shots/level 3/state.json"})", R"({"screenshot": "./a/./b.png"})",
          R"({"dump": "..hidden.json"})", R"({"report": "before-the-win"})", R"({"wait": 3600})",
          R"({"until": {}, "timeout": 3600})", R"({"frames": 180000})"}) {
        std::vector<ScriptStep> steps;
        EXPECT_EQ(ScriptRunner::Parse(json::array({json::parse(step)}), steps), "") << step;
    }
}

class OutputsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("hunch-outputs-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "data");
        fs::create_directories(root_ / "outside");
        // A link planted in the data dir, as another program (or a planted report) might.
        fs::create_directory_symlink("../outside", root_ / "data" / "away");
        fs::create_symlink("../outside/taken.png", root_ / "data" / "taken.png");
        Engine::Get().Reset();
        saved_ = AutomationHooks::Get();
        AutomationHooks::Get().screenshot = [](const std::string& path) {
            std::ofstream(path) << "png";
            return std::string();
        };
    }
    void TearDown() override {
        AutomationHooks::Get() = saved_;
        Engine::Get().Reset();
        fs::remove_all(root_);
    }

    /// The run's status and its one line on failure.
    int Run(const std::string& step, std::string& report) {
        std::vector<ScriptStep> steps;
        report = ScriptRunner::Parse(json::array({json::parse(step)}), steps);
        if (!report.empty()) return 2;
        ScriptRunner runner(
            std::move(steps), [] {}, (root_ / "data").string());
        std::ostringstream err;
        int status = runner.Run(err);
        report = err.str();
        return status;
    }

    fs::path root_;
    AutomationHooks saved_;
};

struct Written {
    const char* step;
    int status;
    const char* report;  // the one line on failure
    const char* inside;  // the file made in the data dir when the step succeeds
};

TEST_F(OutputsTest, AStepWritesInsideTheDataDirOrFailsWithOneLineAndWritesNothing) {
    const Written cases[] = {
        {R"({"dump": "away/state.json"})", 1,
         "step 1 (dump): 'away/state.json' passes through a link, which may lead out of the "
         "data dir\n",
         nullptr},
        {R"({"screenshot": "taken.png"})", 1,
         "step 1 (screenshot): 'taken.png' passes through a link, which may lead out of the data "
         "dir\n",
         nullptr},
        {R"({"dump": "../outside/state.json"})", 2,
         "step 1: dump: '../outside/state.json' goes up out of the data dir", nullptr},
        {R"({"dump": "nested/deeper/state.json"})", 0, "", "nested/deeper/state.json"},
        {R"({"screenshot": "shots/first.png"})", 0, "", "shots/first.png"},
    };
    for (const Written& c : cases) {
        std::string report;
        EXPECT_EQ(Run(c.step, report), c.status) << c.step;
        EXPECT_EQ(report, c.report) << c.step;
        if (c.inside) {
            EXPECT_TRUE(fs::is_regular_file(root_ / "data" / c.inside)) << c.step;
        }
        EXPECT_TRUE(fs::is_empty(root_ / "outside")) << c.step;
    }
}

TEST_F(OutputsTest, OnlyARegularFileWithinTheSizeIsReadAsAScript) {
    const fs::path big = root_ / "big.json", pipe = root_ / "pipe.json";
    // The largest script that is read, and one byte more.
    std::ofstream(big) << "[" << std::string(kMaxScriptBytes - 2, ' ') << "]";
    std::vector<ScriptStep> steps;
    EXPECT_EQ(ScriptRunner::Load(big.string(), steps), "");
    std::ofstream(big, std::ios::app) << " ";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        std::string path, error;
    };
    const Case cases[] = {
        {big.string(), "script '" + big.string() + "' is larger than 33554432 bytes"},
        {"/dev/zero", "script '/dev/zero' is not a regular file"},
        {pipe.string(), "script '" + pipe.string() + "' is not a regular file"},
        {(root_ / "none.json").string(),
         "cannot read script '" + (root_ / "none.json").string() + "'"},
    };
    for (const Case& c : cases) EXPECT_EQ(ScriptRunner::Load(c.path, steps), c.error);
}

TEST_F(OutputsTest, ARecordingStopsGrowingAtTheSizeAReplayReads) {
    const std::string path = (root_ / "data" / "long.json").string();
    // A start step that leaves room for a few frames only: written at once, or given later in
    // place of a small one (a window run's remote answer arrives after its first frames).
    const std::string filler(kMaxScriptBytes - 200, 'x');
    for (bool givenLater : {false, true}) {
        Recorder recorder;
        ASSERT_TRUE(recorder.Open(path, {{"note", givenLater ? "" : filler}}, nullptr));
        recorder.Start();
        Engine::Get().Frame(0.02f, 1);
        std::string error;
        if (givenLater) {
            ASSERT_TRUE(recorder.ReplaceStart({{"note", filler}}, &error)) << error;
        }
        for (int i = 0; i < 20; ++i) Engine::Get().Frame(0.02f, 1);
        recorder.Stop();
        EXPECT_LE(fs::file_size(path), kMaxScriptBytes) << "start given later: " << givenLater;
        std::vector<ScriptStep> steps;
        ASSERT_EQ(ScriptRunner::Load(path, steps), "")
            << "what was recorded still replays; start given later: " << givenLater;
        EXPECT_GT(steps.size(), 2u);
        EXPECT_LT(steps.size(), 22u);
    }
}

}  // namespace
