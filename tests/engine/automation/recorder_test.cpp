// A recorded session is a script: frame lengths read back bit for bit, input lands on the frame
// it was applied on, and replaying a recording while recording again gives the same lines.

#include "engine/automation/recorder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/automation/replay_check.h"
#include "engine/automation/script_runner.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"

using namespace engine;
using json = nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Reads the whole file as it stands on disk at that moment. A file that cannot be opened gives an
// empty string, which json::parse then rejects by throwing, so a missing recording fails the test.
std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Relies on the layout of a recording, one step per line between the brackets, and needs a
// finished file with at least the two brackets and a start step, since the range is cut by
// position. The returned lines keep their trailing commas.
std::vector<std::string> LinesAfterStart(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream in(Slurp(path));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // "[", the start step, the steps..., "]"
    return {lines.begin() + 2, lines.end() - 1};
}

class RecorderTest : public ::testing::Test {
  protected:
    // The process id in the folder name keeps test processes running at the same time apart, and
    // remove_all clears what an earlier process with the same id may have left.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("hunch-recorder-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Engine::Get().Reset();
        Engine::Get().AddSystem(&input_);
    }
    // The recorder stops before its folder is deleted, and the input system is unplugged because
    // it is a member of the fixture while the engine outlives each test.
    void TearDown() override {
        recorder_.Stop();
        Engine::Get().RemoveSystem(&input_);
        Engine::Get().Reset();
        fs::remove_all(dir_);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
    InputSystem input_;
    Recorder recorder_;
};

TEST(ExactFloatText, ReadsBackAsTheSameFloat) {
    // The fixed seed makes the 20000 random values the same on every run: odd turns give frame
    // lengths, even turns pixel positions.
    std::vector<float> values{0.02f, 1.0f / 3.0f, 0.016666668f, 1e-7f, 123456.79f, 0.25f, 0.0f};
    std::mt19937 random(7);
    std::uniform_real_distribution<float> frame(0.0f, 0.25f), pixel(-100.0f, 3000.0f);
    for (int i = 0; i < 20000; ++i) values.push_back(i % 2 ? frame(random) : pixel(random));
    // The very next floats after 0.02 and 540 differ from them only in the last bit, so a text
    // with too few digits would read back as the rounder neighbour.
    for (float v : {0.02f, 540.0f}) values.push_back(std::nextafter(v, 1e9f));
    for (float v : values) {
        std::string text = ExactFloatText(v);
        // Goes through double and then narrows to float, and compares exactly: a tolerance would
        // hide the one-bit errors this test looks for.
        EXPECT_EQ(static_cast<float>(std::strtod(text.c_str(), nullptr)), v) << text;
    }
    EXPECT_EQ(ExactFloatText(0.02f), "0.02");  // and stays short where it can
}

TEST_F(RecorderTest, FileIsValidAfterEveryFrameWithInputBeforeItsFrame) {
    ASSERT_TRUE(recorder_.Open(Path("rec.json"), {{"seed", 7}}, nullptr));
    recorder_.Start();
    InputEvent press;
    press.phase = PointerPhase::Down;
    press.position = {10.5f, 20.25f};
    Input::Queue(press);
    Engine::Get().Frame(0.0173f, 2);
    json after1 = json::parse(Slurp(Path("rec.json")));  // throws if the file is broken
    // Start, press and frame. The recorder is still open here, so the closing bracket must already
    // be in the file after each frame.
    ASSERT_EQ(after1.size(), 3u);
    EXPECT_EQ(after1[0]["start"]["seed"], 7);
    EXPECT_EQ(after1[1], json::parse(R"({"mouse": "down", "at": [10.5, 20.25]})"));
    // Narrowed to float before comparing, because the decimal text read as a double is not the
    // same number as 0.0173f widened to double.
    EXPECT_EQ(static_cast<float>(after1[2]["frame"].get<double>()), 0.0173f);
    EXPECT_EQ(after1[2]["steps"], 2);

    Engine::Get().SetPaused(true);
    InputEvent back;
    back.kind = InputEvent::Kind::Key;
    back.key = KeyCode::Escape;
    back.down = true;
    Input::Queue(back);
    Engine::Get().Frame(0.03f, 1);
    json after2 = json::parse(Slurp(Path("rec.json")));
    // The three earlier steps plus pause, key and frame.
    ASSERT_EQ(after2.size(), 6u);
    EXPECT_EQ(after2[3],
              json::parse(R"({"pause": true})"));  // between the frames, before the input
    EXPECT_EQ(after2[4], json::parse(R"({"key_down": "Escape"})"));
    EXPECT_EQ(after2[5], json::parse(R"({"frame": 0.03, "steps": 1})"));
}

TEST_F(RecorderTest, AStartRewrittenLaterKeepsTheFramesAndTheFileWhole) {
    ASSERT_TRUE(recorder_.Open(Path("rec.json"), {{"seed", 7}, {"remote", "off"}}, nullptr));
    recorder_.Start();
    Engine::Get().Frame(0.02f, 1);
    // An answer with a line end and a bracket: the start stays one line whatever it holds.
    const nlohmann::ordered_json start = {{"seed", 7}, {"remote", {{"answer", "{\"a\": 1}\n]"}}}};
    std::string error;
    // The start is swapped after one frame is already written and before another follows, so both
    // the kept steps and the continued writing are tested.
    ASSERT_TRUE(recorder_.ReplaceStart(start, &error)) << error;
    Engine::Get().Frame(0.03f, 1);
    recorder_.Stop();
    const json steps = json::parse(Slurp(Path("rec.json")));
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0]["start"]["remote"]["answer"], "{\"a\": 1}\n]");
    EXPECT_EQ(steps[1], json::parse(R"({"frame": 0.02, "steps": 1})"));
    EXPECT_EQ(steps[2], json::parse(R"({"frame": 0.03, "steps": 1})"));
    // No file of this name may be left beside the recording once the start has been replaced.
    EXPECT_FALSE(fs::exists(Path("rec.json.new")));
}

TEST_F(RecorderTest, ReplayingARecordingWhileRecordingGivesTheSameSteps) {
    std::vector<ScriptStep> script;
    // Parse answers with an error text, so the empty string means that the script was accepted and
    // the steps are filled in.
    ASSERT_EQ(ScriptRunner::Parse(json::parse(R"([
        {"start": {}},
        {"frame": 0.0168, "steps": 0},
        {"finger": "down", "at": [100, 200]},
        {"frame": 0.0251, "steps": 1},
        {"resize": [1080, 2400]},
        {"finger": "move", "at": [110.125, 190]},
        {"text": "héllo"},
        {"frame": 0.0199, "steps": 1},
        {"mouse": "move", "at": [3, 4]},
        {"mouse": "up", "at": [3, 4]},
        {"key_up": "Escape"},
        {"frame": 0.05, "steps": 3}
    ])"),
                                  script),
              "");
    // The size the replay begins with; the script's resize step then changes the height from 1920
    // to 2400.
    Screen::width = 1080;
    Screen::height = 1920;
    ASSERT_TRUE(recorder_.Open(Path("again.json"), nlohmann::ordered_json::object(), nullptr));
    recorder_.Start();
    ScriptRunner runner(
        script, [] {}, dir_.string());
    std::ostringstream err;
    ASSERT_EQ(runner.Run(err), 0) << err.str();
    // The frame lengths alone add up to 0.1118 s of unscaled time; the differing step counts (0,
    // 1, 1, 3) do not change it.
    EXPECT_NEAR(Time::unscaledTime, 0.0168 + 0.0251 + 0.0199 + 0.05, 1e-6);
    EXPECT_EQ(Screen::height, 2400);
    recorder_.Stop();
    // Screen is static and outlives this test, so the height goes back to the value set above.
    Screen::height = 1920;
    std::vector<std::string> again = LinesAfterStart(Path("again.json"));
    std::vector<std::string> expected;
    // Starts at 1 to leave out the script's own start, as LinesAfterStart does for the recording.
    // Passing each body through json sorts its keys, so key order cannot cause a difference.
    for (size_t i = 1; i < script.size(); ++i) expected.push_back(json(script[i].body).dump());
    // Must hold before the loop, which indexes both lists together: 12 script steps less the start
    // give 11.
    ASSERT_EQ(again.size(), expected.size());
    // A key released while not held is still an event of its frame; every line comes back.
    for (size_t i = 0; i < again.size(); ++i) {
        std::string line = again[i];
        if (!line.empty() && line.back() == ',') line.pop_back();
        // The first compared line is the script's second step, counted from one, hence i + 2.
        EXPECT_EQ(json::parse(line).dump(), expected[i]) << "step " << i + 2;
    }
}

TEST(RecordedSteps, BadOnesAreRefusedNamingTheStep) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {R"([{"frame": 0.02}])", "step 1: frame needs \"steps\""},
        {R"([{"frame": -1, "steps": 1}])", "step 1: frame takes its length"},
        {R"([{"frame": 0.02, "steps": 1.5}])", "step 1: frame needs \"steps\""},
        {R"([{"mouse": "press", "at": [1, 2]}])", "step 1: mouse takes \"down\""},
        {R"([{"finger": "down"}])", "step 1: finger needs \"at\""},
        {R"([{"finger": "down", "at": [1]}])", "step 1: finger needs \"at\""},
        {R"([{"key_down": "F13"}])", "step 1: key_down takes a key name"},
        {R"([{"frame": 0.02, "steps": 1}, {"start": {}}])",
         "step 2: start can only be the first step"},
        {R"([{"report": ""}])", "step 1: report takes a folder name"},
        {R"([{"resize": [1080]}])", "step 1: resize takes [width, height]"},
        {R"([{"resize": [15, 1920]}])", "step 1: resize takes [width, height]"},
        {R"([{"resize": [1080, 1920.5]}])", "step 1: resize takes [width, height]"},
        {R"([{"resize": [1080, 9000]}])", "step 1: resize takes [width, height]"},
    };
    for (const Case& c : cases) {
        std::vector<ScriptStep> steps;
        std::string error = ScriptRunner::Parse(json::parse(c.script), steps);
        // rfind with position 0 tests whether the message starts with the expected text, so the
        // cases leave the rest of the wording open.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.script << " gave: " << error;
    }
}

TEST_F(RecorderTest, ComparisonReportsTheEarliestDifferenceAndSkipsEarlierSessions) {
    fs::create_directories(dir_ / "a");
    fs::create_directories(dir_ / "b");
    auto write = [&](const std::string& dir, const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the comparison reads it; each case overwrites the files of the one before.
        std::ofstream(dir_ / dir / (name + ".jsonl")) << text;
    };
    struct Case {
        const char* name;
        std::string recordedAnalytics, replayedAnalytics, recordedDevice, replayedDevice;
        // How many leading lines of the recorded analytics belong to an earlier session. The
        // replayed file has no such lines.
        long long skip;
        std::string expected;  // the start of the answer ("" for the same)
    };
    const std::string x = "{\"t\":1.0,\"x\":1}\n", y = "{\"t\":2.0,\"y\":1}\n",
                      z = "{\"t\":3.0,\"z\":1}\n";
    const Case cases[] = {
        {"same", x + y, x + y, z, z, 0, ""},
        {"earlier session skipped", z + x + y, x + y, z, z, 1, ""},
        {"earliest by time", x + z, x + y, y, x, 0, "device.jsonl line 1: recorded {\"t\":2.0"},
        {"replay goes on", x, x + y, "", "", 0, "analytics.jsonl line 2: the recorded run ends"},
        {"replay stops", z + x + y, x, "", "", 1, "analytics.jsonl line 3: the replay ends"},
    };
    for (const Case& c : cases) {
        write("a", "analytics", c.recordedAnalytics);
        write("b", "analytics", c.replayedAnalytics);
        write("a", "device", c.recordedDevice);
        write("b", "device", c.replayedDevice);
        SessionComparison how;
        how.recordedJournalStart["analytics"] = c.skip;
        // The folders hold only the two journals, with no picture of a last frame to compare.
        how.compareLastFrame = false;
        std::string answer = CompareSessions((dir_ / "a").string(), (dir_ / "b").string(), how);
        // An empty expectation needs its own exact check, because every answer starts with the
        // empty string and the prefix test would pass on any difference.
        if (c.expected.empty())
            EXPECT_EQ(answer, "") << c.name;
        else
            EXPECT_EQ(answer.rfind(c.expected, 0), 0u) << c.name << " gave: " << answer;
    }
}

}  // namespace
