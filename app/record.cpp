#include "app/record.h"

#include <SDL.h>
#include <stdlib.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>

#include "app/game_session.h"
#include "engine/automation/automation_hooks.h"
#include "engine/automation/recorder.h"
#include "engine/automation/replay_check.h"
#include "engine/automation/run_folder.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/device/clock.h"
#include "engine/device/date_time.h"
#include "engine/device/device.h"
#include "engine/device/device_id.h"
#include "engine/prefs/prefs_store.h"
#include "services/ads_mode.h"
#include "services/http_fetch.h"
#include "services/remote_config_service.h"
#include "services/remote_source.h"

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// The default recording of a window run, replaced at every start.
constexpr const char* kDefaultRecording = "last_session.json";
// Where a replay serves its recorded remote answer from (inside its own data dir).
constexpr const char* kReplayRemoteFile = "replay_remote.json";
// Where a recording serves a URL's answer from, fetched once before the session starts.
constexpr const char* kRecordedRemoteFile = "recorded_remote.json";
// A start step's stored preferences are written one by one before the first frame; the game
// keeps under a hundred keys.
constexpr size_t kMaxRecordedPrefs = 1000;

struct RecordState {
    std::string dataDir;
    bool replaying = false;
    json replayStart;
    bool recording = false;
    std::string recordPath;
    json remote;
    nlohmann::ordered_json start;  // as written, for a later rewrite
    std::map<std::string, long long> journalStart;
    engine::Recorder recorder;
};

RecordState& S() {
    static RecordState* state = new RecordState();  // the recorder outlives the frame loop
    return *state;
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// ok turns false when the file cannot be opened. An empty file still counts as read and gives an
// empty text.
std::string ReadFile(const std::string& path, bool* ok) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    *ok = static_cast<bool>(in);
    return ss.str();
}

// A scene is a file of content/scenes named without its extension; a recording passed on by
// someone else may not name one outside it (no "..", no absolute path, no odd characters).
bool IsSceneName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

// RestoreRecordedState reads these numbers as int, so a wider one must be refused first. Unsigned
// values have their own test because 18446744073709551615 read as long long would become -1 and
// pass. A value such as 1.0 is not an integer to the JSON library and is refused too.
bool FitsInt32(const json& v) {
    if (!v.is_number_integer()) return false;
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= 2147483647ULL;
    long long n = v.get<long long>();
    return n >= -2147483648LL && n <= 2147483647LL;
}

// On a match the word is copied to out and the result is empty. Otherwise out is left alone and
// the error lists the choices, as in "network must be one of on, off"; a value that is not a
// string goes straight to that error.
std::string OneOf(const json& v, std::initializer_list<const char*> allowed, const char* key,
                  std::string& out) {
    if (v.is_string())
        for (const char* a : allowed)
            if (v == a) {
                out = a;
                return "";
            }
    std::string list;
    for (const char* a : allowed) list += std::string(list.empty() ? "" : ", ") + a;
    return std::string(key) + " must be one of " + list;
}

/// Checks one entry of a start step and applies it to the options.
std::string ApplyEntry(const std::string& key, const json& v, RunOptions& o) {
    if (key == "version") return v == 1 ? "" : "version must be 1";
    if (key == "seed") {
        if (!v.is_number_unsigned()) return "seed must be a whole number >= 0";
        o.seed = v.get<uint64_t>();
        return "";
    }
    if (key == "now") {
        if (!v.is_string() || !engine::DateTime::Parse(v.get<std::string>()))
            return "now must be a date and time YYYY-MM-DDTHH:MM:SS";
        o.now = v.get<std::string>();
        return "";
    }
    if (key == "screen") {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() ||
            !v[1].is_number_integer() || v[0] < 16 || v[1] < 16 || v[0] > 8192 || v[1] > 8192)
            return "screen must be [width, height] in pixels, 16 to 8192";
        o.screenWidth = v[0].get<int>();
        o.screenHeight = v[1].get<int>();
        return "";
    }
    if (key == "ads") {
        if (!v.is_string() || !services::AdsModeFromName(v.get<std::string>()))
            return "ads must be one of ready, unavailable, show-fail, close-early";
        o.ads = v.get<std::string>();
        return "";
    }
    std::string word;
    if (key == "network") {
        if (auto e = OneOf(v, {"on", "off"}, "network", word); !e.empty()) return e;
        o.network = word == "on";
        return "";
    }
    if (key == "services") {
        if (auto e = OneOf(v, {"ok", "fail"}, "services", word); !e.empty()) return e;
        o.servicesOk = word == "ok";
        return "";
    }
    if (key == "lang") {
        if (auto e = OneOf(v, {"en", "zh"}, "lang", word); !e.empty()) return e;
        o.lang = word;
        return "";
    }
    if (key == "overlay") {
        if (!v.is_boolean()) return "overlay must be true or false";
        o.videoOverlay = v.get<bool>();
        return "";
    }
    if (key == "sets") {
        if (!v.is_array()) return "sets must be a list of Type.field=VALUE";
        o.sets.clear();
        for (const auto& s : v) {
            if (!s.is_string()) return "sets must be a list of Type.field=VALUE";
            o.sets.push_back(s.get<std::string>());
        }
        return "";
    }
    if (key == "scene") {
        if (!v.is_string() || !IsSceneName(v.get<std::string>()))
            return "scene must be the name of a scene under content/scenes, not " + v.dump();
        o.firstScene = v.get<std::string>();
        return "";
    }
    if (key == "remote") {
        if (v == "off" ||
            (v.is_object() && v.size() == 1 && v.contains("error") && v["error"].is_string())) {
            o.remote = "off";  // the recorded run got no answer: neither does the replay
            if (v.is_object())
                o.remoteUnanswered =
                    "the recorded session got no answer: " + v["error"].get<std::string>();
            return "";
        }
        if (v.is_object() && v.size() == 1 && v.contains("answer") && v["answer"].is_string()) {
            // What a server could have sent: the recorded run was served no bigger answer.
            const size_t bytes = v["answer"].get_ref<const std::string&>().size();
            if (bytes > services::kRemoteAnswerMaxBytes)
                return "remote: the answer is " + std::to_string(bytes) + " bytes, more than " +
                       std::to_string(services::kRemoteAnswerMaxBytes);
            std::string path = o.dataDir + "/" + kReplayRemoteFile;
            if (!WriteFile(path, v["answer"].get<std::string>()))
                return "remote: cannot write '" + path + "'";
            o.remote = path;
            return "";
        }
        return "remote must be \"off\", {\"answer\": TEXT} or {\"error\": TEXT}";
    }
    if (key == "prefs") {
        if (!v.is_object()) return "prefs must be an object of key to number or text";
        if (v.size() > kMaxRecordedPrefs)
            return "prefs: " + std::to_string(v.size()) + " keys, more than " +
                   std::to_string(kMaxRecordedPrefs);
        for (auto it = v.begin(); it != v.end(); ++it)
            if (!it.value().is_string() && !FitsInt32(it.value()))
                return "prefs: '" + it.key() + "' must be a 32-bit whole number or a text";
        return "";
    }
    if (key == "device_id") {
        if (!v.is_null() && !(v.is_string() && engine::IsValidDeviceId(v.get<std::string>())))
            return "device_id must be null or 32 lowercase hex digits";
        return "";
    }
    if (key == "journals") {
        if (!v.is_object()) return "journals must be an object of journal to line count";
        for (auto it = v.begin(); it != v.end(); ++it)
            if (!it.value().is_number_unsigned())
                return "journals: '" + it.key() + "' must be a line count";
        return "";
    }
    return "unknown entry '" + key + "'";
}

/// A URL's answer, fetched once for a recorded session.
struct UrlCapture {
    json remote;             // the start step's entry
    std::string servedFrom;  // the file the session is served from; empty when it got none
    std::string unanswered;  // why it got none
};

UrlCapture CaptureUrl(const std::string& url, const std::string& dataDir) {
    // A server may answer differently tomorrow, and a thread's answer lands on any frame: the
    // session is served, and replayed, what the server said now.
    services::HttpResult got = services::HttpGet(
        url, {services::kRemoteFetchTimeoutSeconds, services::kRemoteAnswerMaxBytes});
    if (!got.ok) return {json{{"error", got.error}}, "", got.error};
    std::string path = dataDir + "/" + kRecordedRemoteFile;
    if (!WriteFile(path, got.body)) {
        std::string why = "cannot keep the answer in '" + path + "'";
        return {json{{"error", why}}, "", why};
    }
    return {json{{"answer", got.body}}, path, ""};
}

/// What the session is served once `capture` of `url` is in.
services::RemoteSource ServedFrom(const UrlCapture& capture, const std::string& url) {
    if (capture.servedFrom.empty())
        return services::RemoteSource::Unanswered(services::RemoteSource::FromOption(url),
                                                  capture.unanswered);
    return services::RemoteSource::FromOption(capture.servedFrom);
}

json CaptureRemote(RunOptions& o) {
    services::RemoteSource source = services::RemoteSource::FromOption(o.remote);
    switch (source.kind) {
        case services::RemoteSource::Kind::Off:
            return "off";
        case services::RemoteSource::Kind::Bundled:
        case services::RemoteSource::Kind::File: {
            services::SourceText read = services::ReadLocalSource(source);
            return read.ok ? json{{"answer", read.text}} : json{{"error", read.error}};
        }
        case services::RemoteSource::Kind::Url: {
            UrlCapture capture = CaptureUrl(source.location, o.dataDir);
            // The option keeps naming the URL, so that a failure is logged as the URL's.
            if (capture.servedFrom.empty())
                o.remoteUnanswered = capture.unanswered;
            else
                o.remote = capture.servedFrom;
            return capture.remote;
        }
    }
    return "off";
}

/// A window run's URL answer, fetched on a thread of its own while the window opens and its
/// first frames show. The session waits for it only when it first asks the remote service, so
/// the answer is served on the same frame as in a replay, which reads it from the start step.
struct WindowCapture {
    std::thread thread;
    std::string url;
    UrlCapture result;  // written by the thread, read once it is joined
    bool pending = false;
};

WindowCapture& Pending() {
    static WindowCapture* capture = new WindowCapture();  // its thread may outlive the frames
    return *capture;
}

services::RemoteSource ArriveCapturedRemote() {
    WindowCapture& capture = Pending();
    capture.thread.join();
    capture.pending = false;
    RecordState& s = S();
    s.remote = capture.result.remote;
    s.start["remote"] = s.remote;
    if (std::string error; s.recorder.isOpen() && !s.recorder.ReplaceStart(s.start, &error)) {
        engine::Debug::LogError(error + "; the session is no longer recorded");
        s.recorder.Stop();
        s.recording = false;
    }
    return ServedFrom(capture.result, capture.url);
}

// Gives null when the file is missing or its text is not a valid id. Line ends and spaces at the
// end are cut off before the check. A recorded null later makes RestoreRecordedState remove the
// replay's id file.
json ReadDeviceId(const std::string& dataDir) {
    bool ok = false;
    std::string text = ReadFile(dataDir + "/" + engine::kDeviceIdFile, &ok);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    if (!ok || !engine::IsValidDeviceId(text)) return nullptr;
    return text;
}

std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// Two-digit padding keeps the length of the time fixed, so 9:07:02 becomes 090702. A second report
// within the same second gets the ending -2, a third -3, until no folder of that name exists.
std::string NextReportName() {
    engine::DateTime now = engine::DateTime::Now();
    std::string base = "report-" + std::to_string(now.year()) + TwoDigits(now.month()) +
                       TwoDigits(now.day()) + "-" + TwoDigits(now.hour()) +
                       TwoDigits(now.minute()) + TwoDigits(now.second());
    std::string name = base;
    std::error_code ec;
    for (int n = 2; fs::exists(S().dataDir + "/reports/" + name, ec); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

// Returns false for a missing source as well as for a failed copy; a file already at the target is
// replaced.
bool CopyInto(const std::string& from, const std::string& to) {
    std::error_code ec;
    if (!fs::exists(from, ec)) return false;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    return !ec;
}

}  // namespace

// Must run before PrepareRecording, which makes up a seed and a time only where o has none: a
// replay that is itself recorded then keeps the recorded ones. A script without a start step is an
// ordinary one and leaves the options alone. replaying is set only after every entry has been
// accepted.
std::string ApplyRecordedStart(const std::vector<engine::ScriptStep>& steps, RunOptions& o) {
    RecordState& s = S();
    s.dataDir = o.dataDir;
    if (steps.empty() || steps.front().kind != "start") return "";
    const json& start = steps.front().body["start"];
    for (auto it = start.begin(); it != start.end(); ++it)
        if (std::string e = ApplyEntry(it.key(), it.value(), o); !e.empty())
            return "step 1 (start): " + e;
    s.replaying = true;
    s.replayStart = start;
    return "";
}

bool ReplayingRecording() {
    return S().replaying;
}

void PrepareRecording(RunOptions& o) {
    RecordState& s = S();
    s.dataDir = o.dataDir;
    s.recordPath = o.recordPath;
#ifndef __EMSCRIPTEN__
    // Every window run keeps its session, so a bug met in play can be sent as a replay.
    if (s.recordPath.empty() && !o.headless) s.recordPath = o.dataDir + "/" + kDefaultRecording;
#endif
    s.recording = !s.recordPath.empty();
    if (!s.recording) return;
    if (!o.seed)
        o.seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    if (!o.now) o.now = engine::Clock::RealLocalNow().ToString();
    for (const char* name : engine::kComparedJournals)
        s.journalStart[name] = engine::CountJournalLines(o.dataDir, name);
#ifndef __EMSCRIPTEN__
    // A window must not wait for a server before it opens: the fetch goes on beside the start-up.
    // A headless run has no window to keep waiting, and fetches here, as it always has.
    if (const auto source = services::RemoteSource::FromOption(o.remote);
        !o.headless && source.kind == services::RemoteSource::Kind::Url) {
        WindowCapture& capture = Pending();
        capture.url = source.location;
        capture.pending = true;
        capture.thread = std::thread(
            [&capture, dataDir = o.dataDir] { capture.result = CaptureUrl(capture.url, dataDir); });
        s.remote = "off";  // until it is in: a session that ends before asking was served nothing
        return;
    }
#endif
    s.remote = CaptureRemote(o);
}

bool Recording() {
    return S().recording;
}

// Makes the store and the device id match the start step. RunGame calls it after opening the store
// and before PlayerPrefs uses it, so the game does not see the old values. An entry that is absent
// from the start step leaves its part untouched.
std::string RestoreRecordedState(engine::PrefsStore& store, const std::string& dataDir) {
    RecordState& s = S();
    if (!s.replaying) return "";
    if (s.replayStart.contains("prefs")) {
        const json& prefs = s.replayStart["prefs"];
        // Keys that the recording lacks are deleted, then the recorded ones are written. With a
        // and b stored and b and c recorded, a goes, b is overwritten and c is added.
        for (const auto& entry : store.All())
            if (!prefs.contains(entry.key) && !store.DeleteKey(entry.key))
                return "prefs: " + store.lastError();
        for (auto it = prefs.begin(); it != prefs.end(); ++it) {
            // The number fits an int, because ApplyEntry has refused wider ones. Text and number
            // are stored by different calls, so the type of each preference is kept as well.
            bool ok = it.value().is_string()
                          ? store.SetString(it.key(), it.value().get<std::string>())
                          : store.SetInt(it.key(), it.value().get<int>());
            if (!ok) return "prefs: " + store.lastError();
        }
    }
    if (s.replayStart.contains("device_id")) {
        const std::string path = dataDir + "/" + engine::kDeviceIdFile;
        const json& id = s.replayStart["device_id"];
        std::error_code ec;
        // Without a recorded id the recorded run made one from the seed; so does the replay.
        if (id.is_null())
            fs::remove(path, ec);
        else if (!WriteFile(path, id.get<std::string>()))
            return "cannot write '" + path + "'";
    }
    return "";
}

std::string BeginRecording(const RunOptions& o, const std::string& scene,
                           engine::PrefsStore& store) {
    RecordState& s = S();
    if (!s.recording) return "";
    json prefs = json::object();
    for (const auto& e : store.All())
        prefs[e.key] = e.isInt ? json(e.intValue) : json(e.stringValue);
    json journals = json::object();
    for (const auto& [name, lines] : s.journalStart) journals[name] = lines;
    nlohmann::ordered_json start = {{"version", 1},
                                    {"seed", *o.seed},
                                    {"now", *o.now},
                                    {"screen", {o.screenWidth, o.screenHeight}},
                                    {"ads", o.ads},
                                    {"network", o.network ? "on" : "off"},
                                    {"services", o.servicesOk ? "ok" : "fail"},
                                    {"lang", engine::Strings::Language()},
                                    {"overlay", !o.headless || o.videoOverlay},
                                    {"remote", s.remote},
                                    {"sets", o.sets},
                                    {"scene", scene},
                                    {"device_id", ReadDeviceId(o.dataDir)},
                                    {"prefs", prefs},
                                    {"journals", journals}};
    s.start = start;
    if (Pending().pending) services::RemoteConfigService::SetSourceArriving(ArriveCapturedRemote);
    std::string error;
    if (!s.recorder.Open(s.recordPath, start, &error)) {
        s.recording = false;
        return error;
    }
    s.recorder.Start();
    // The stand-ins changed by a script between frames are part of the session too.
    engine::AutomationHooks& hooks = engine::AutomationHooks::Get();
    if (auto setAds = hooks.setAdsMode)
        hooks.setAdsMode = [setAds](const std::string& mode) {
            std::string e = setAds(mode);
            if (e.empty()) S().recorder.AddStep({{"ads", mode}});
            return e;
        };
    if (auto setNetwork = hooks.setNetwork)
        hooks.setNetwork = [setNetwork](bool on) {
            setNetwork(on);
            S().recorder.AddStep({{"network", on ? "on" : "off"}});
        };
    engine::Debug::Log("recording the session in " + s.recordPath);
    return "";
}

void RecordWindowEvent(const SDL_Event& e) {
    RecordState& s = S();
    if (s.recorder.isOpen()) s.recorder.NotePause();
    // SDL sends further key-down events while a key is held; skipping the repeats gives one report
    // for each press.
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F9 && !e.key.repeat) {
        if (std::string err = SaveReport(""); !err.empty()) engine::Debug::LogError(err);
    }
}

// Replay and recording both need this picture, as the last frame is part of what RunReplayCheck
// reports on. It must be called before ReleaseAutomationHooks, which empties the screenshot hook.
// A failed picture is logged and does not change the exit status.
void KeepLastFrame() {
    RecordState& s = S();
    if (!s.recording && !s.replaying) return;
    auto& screenshot = engine::AutomationHooks::Get().screenshot;
    if (!screenshot) return;
    if (std::string err = screenshot(s.dataDir + "/" + engine::kLastFrameFile); !err.empty())
        engine::Debug::LogError("last frame: " + err);
}

void EndRecording() {
    if (WindowCapture& capture = Pending(); capture.pending) {
        // The session never asked: it was served nothing, as its start step says, and quitting
        // does not wait for the server.
        services::RemoteConfigService::SetSourceArriving(nullptr);
        services::CancelHttpFetches();
        capture.thread.join();
        capture.pending = false;
    }
    S().recorder.Stop();
}

std::string SaveReport(const std::string& requested) {
    RecordState& s = S();
    std::string name = requested.empty() ? NextReportName() : requested;
    if (std::string why = engine::CheckReportName(name); !why.empty()) return "report: " + why;
    const std::string relative = "reports/" + name;
    // Its files go through the same check as every file a script names: a link planted in
    // the data dir (reports/, a report folder kept from before) is not followed.
    std::string why, recording, log, picture;
    for (auto [file, path] : {std::pair{"recording.json", &recording}, std::pair{"log.txt", &log},
                              std::pair{"screenshot.png", &picture}}) {
        *path = engine::RunFolderPath(s.dataDir, relative + "/" + file, &why);
        if (path->empty()) return "report: " + why;
    }
    // A report asked for between frames (a key, a script step) is a step of the session, as
    // its toast is part of it; one asked for by a press replays with the press.
    if (s.recorder.isOpen() && s.recorder.betweenFrames()) s.recorder.AddStep({{"report", name}});
    if (s.recorder.isOpen()) CopyInto(s.recorder.path(), recording);
    CopyInto(s.dataDir + "/log.txt", log);
    if (auto& screenshot = engine::AutomationHooks::Get().screenshot) {
        if (std::string err = screenshot(picture); !err.empty())
            engine::Debug::LogError("report screenshot: " + err);
    }
    // Relative to the data dir, so that a replay shows the very same toast.
    engine::Device::ShowToast("Report saved: " + relative);
    engine::Debug::Log("report saved in " + s.dataDir + "/" + relative);
    return "";
}

int RunReplayCheck(int argc, char** argv) {
    const char* usage =
        "usage: hunch replay-check RECORDING RECORDED_DATA_DIR [--out REPLAY_DATA_DIR]";
    std::vector<std::string> args(argv + 2, argv + argc);
    std::string out;
    if (args.size() == 4 && args[2] == "--out")
        out = args[3];
    else if (args.size() != 2) {
        std::cerr << "hunch: " << usage << "\n";
        return 2;
    }
    const std::string recording = args[0], recordedDir = args[1];
    std::vector<engine::ScriptStep> steps;
    if (std::string err = engine::ScriptRunner::Load(recording, steps); !err.empty()) {
        std::cerr << "hunch: replay-check: " << err << "\n";
        return 2;
    }
    if (steps.empty() || steps.front().kind != "start") {
        std::cerr << "hunch: replay-check: '" << recording
                  << "' is not a recording (it has no start step)\n";
        return 2;
    }
    // A recording may come from anyone: what the game never records is never run from one.
    for (size_t i = 0; i < steps.size(); ++i)
        if (!engine::IsRecordedStep(steps[i].kind)) {
            std::cerr << "hunch: replay-check: '" << recording << "' step " << (i + 1) << " ("
                      << steps[i].kind << ") is not a step a recording holds\n";
            return 2;
        }
    // The replay reads the file again; the parsed steps (many times the text of a long
    // session) are not held beside its own.
    const json start = steps.front().body["start"];
    std::vector<engine::ScriptStep>().swap(steps);
    std::error_code ec;
    if (!fs::is_directory(recordedDir, ec)) {
        std::cerr << "hunch: replay-check: no data dir '" << recordedDir << "'\n";
        return 2;
    }
    if (out.empty()) {
        std::string pattern = (fs::temp_directory_path(ec) / "hunch-replay-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::cerr << "hunch: replay-check: cannot make a folder for the replay\n";
            return 2;
        }
        out = pattern;
    } else if (fs::exists(out, ec) && !fs::is_empty(out, ec)) {
        // The replay must start from nothing; someone's folder is never emptied for it.
        std::cerr << "hunch: replay-check: --out '" << out << "' is not empty\n";
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ParsedCommand command;
    command.options.headless = true;
    command.options.scriptPath = recording;
    command.options.dataDir = out;
    fs::create_directories(out, ec);
    int status = RunGame(command);
    std::cout << "replay: " << out << "\n";
    if (status == 2) return 2;
    if (status != 0) {
        std::cout << "first difference: the replay stopped with status " << status << " (see "
                  << out << "/log.txt)\n";
        return 1;
    }
    engine::SessionComparison how;
    if (start.contains("journals"))
        for (auto it = start["journals"].begin(); it != start["journals"].end(); ++it)
            how.recordedJournalStart[it.key()] = it.value().get<long long>();
    std::string difference = engine::CompareSessions(recordedDir, out, how);
    if (difference.empty()) {
        std::cout
            << "same: journals (analytics, ads, social, device), stored preferences, last frame\n";
        return 0;
    }
    std::cout << "first difference: " << difference << "\n";
    return 1;
}
