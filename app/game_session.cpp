#include "app/game_session.h"

#include <SDL.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <thread>

#include "app/automation_wiring.h"
#include "app/frame_log.h"
#include "app/memory_log.h"
#include "app/overrides.h"
#include "app/record.h"
#include "app/register_types.h"
#include "app/window_loop.h"
#include "engine/audio/audio_system.h"
#include "engine/automation/automation_hooks.h"
#include "engine/automation/script_runner.h"
#include "engine/core/content_path.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/clock.h"
#include "engine/device/date_time.h"
#include "engine/device/device.h"
#include "engine/device/device_system.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_system.h"
#include "engine/platform/platform.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/prefs_store.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/font_library.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_system.h"
#include "services/stand_ins.h"
#include "shell/language.h"

namespace {

constexpr float kFrameSeconds = 0.02f;

/// The headless clock: every frame is exactly 0.02 s with one physics step (none while the
/// game's time is stopped).
void HeadlessFrame() {
    engine::Engine::Get().Frame(kFrameSeconds, engine::Time::timeScale > 0 ? 1 : 0);
}

void UseContentNextToBinary() {
    // An installed game keeps content/ beside bin/; the build tree points at the sources.
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return;
    auto beside = exe.parent_path().parent_path() / "content";
    if (std::filesystem::exists(beside / "scenes", ec))
        engine::ContentPath::SetRoot(beside.string());
}

int RunHeadless(const RunOptions& o, std::vector<engine::ScriptStep> steps, FrameLog& frameLog) {
    std::function<void()> frame = HeadlessFrame;
    if (frameLog.open()) frame = [&frameLog] { frameLog.Frame(HeadlessFrame); };
    if (o.scriptPath.empty()) {
        while (!engine::Engine::Get().quitRequested()) frame();
        return 0;
    }
    engine::ScriptRunner runner(std::move(steps), frame, o.dataDir);
    int status = runner.Run(std::cerr);
    engine::Engine::Get().Quit();  // quit as the platform does: quit callbacks run
    return status;
}

/// Plugs platform modules into the frame loop for the length of a run.
class PlatformSystems {
  public:
    explicit PlatformSystems(std::vector<engine::EngineSystem*> systems)
        : systems_(std::move(systems)) {
        for (auto* s : systems_) engine::Engine::Get().AddSystem(s);
    }
    ~PlatformSystems() {
        for (auto* s : systems_) engine::Engine::Get().RemoveSystem(s);
    }
    PlatformSystems(const PlatformSystems&) = delete;
    PlatformSystems& operator=(const PlatformSystems&) = delete;

  private:
    std::vector<engine::EngineSystem*> systems_;
};

/// Asking fontconfig for the default font reads and parses its whole configuration: a worker
/// does it while the window opens, so the first frame's text finds the answer ready. The run
/// waits for it before it ends.
class FontSearch {
  public:
    explicit FontSearch(bool wanted) {
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
        if (wanted) worker_ = std::thread([] { engine::FontLibrary::DefaultFontPath(); });
#else
        (void)wanted;  // no threads in this browser build
#endif
    }
    ~FontSearch() {
        if (worker_.joinable()) worker_.join();
    }
    FontSearch(const FontSearch&) = delete;
    FontSearch& operator=(const FontSearch&) = delete;

  private:
    std::thread worker_;
};

/// Stores what the preference store did not take (it was locked, read-only, full) once it
/// takes writes again, even when the game writes nothing more for a while.
class KeptPrefsSystem : public engine::EngineSystem {
  public:
    void EndFrame() override { engine::PlayerPrefs::StoreKeptWhenDue(); }
};

/// The store of this run: the data folder's file, read-only when that is all it allows, or
/// one in memory when the file cannot be opened at all. The game starts in every case; the
/// log says what is not kept.
std::unique_ptr<engine::PrefsStore> OpenStore(const std::string& dataDir) {
    std::string report;
    auto store = engine::PrefsStore::Open(dataDir, &report);
    if (!report.empty()) engine::Debug::LogWarning(report);
    if (store) return store;
    engine::Debug::LogWarning(
        "prefs: playing without stored progress; the file is left as it is, and what this run "
        "changes lasts until the game closes");
    return engine::PrefsStore::OpenInMemory();
}

/// What a run holds while its frames go on.
struct Session {
    std::unique_ptr<engine::PrefsStore> store;
    KeptPrefsSystem keptPrefs;
    engine::AudioSystem audio;
    engine::DeviceSystem device;
    engine::InputSystem input;
    engine::UiSystem ui;
    std::unique_ptr<MemoryLog> memoryLog;
    std::unique_ptr<PlatformSystems> systems;
};

/// What the start-up steps share. On the heap: in the browser each step runs in a task of its
/// own, after RunGame has been left.
struct Start {
    RunOptions o;
    std::vector<engine::ScriptStep> steps;
    services::StandInOptions standIns;
    std::unique_ptr<MemoryLog> memoryLog;
    FrameLog frameLog;
    std::string scene;
    std::unique_ptr<FontSearch> fontSearch;
    std::unique_ptr<engine::PrefsStore> store;  // until the session takes it
    std::unique_ptr<Session> session;
    int status = 1;
};

/// What the first frame will need ahead of it: its pictures and the font, then the log files.
void PrepareSession(Start& start) {
    const RunOptions& o = start.o;
    // The first screen's pictures decode on a worker while the window and its GL context are
    // made, which is most of a start-up; the first frame then only uploads them. Without
    // threads they decode in start-up tasks of their own (DecodeFirstPictures).
    if (!o.headless) engine::Sprite::PrefetchPicturesOf("scenes/" + start.scene + ".json");
    start.fontSearch = std::make_unique<FontSearch>(!o.headless);

    engine::Debug::OpenFile(o.dataDir + "/log.txt");
    engine::Journal::SetDirectory(o.dataDir);
}

/// The store, with a recorded run's state restored into it; false (the status stays 1) when no
/// store can be made or a script cannot restore its state.
bool OpenSessionStore(Start& start) {
    const RunOptions& o = start.o;
    start.store = OpenStore(o.dataDir);
    if (!start.store) {
        std::cerr << "hunch: cannot make a preference store, not even in memory\n";
        return false;
    }
    if (std::string err = RestoreRecordedState(*start.store, o.dataDir); !err.empty()) {
        std::cerr << "hunch: --script: " << err << "\n";
        return false;
    }
    return true;
}

/// The language, the services and the systems around the store.
bool OpenSession(Start& start) {
    const RunOptions& o = start.o;
    std::unique_ptr<engine::PrefsStore> store = std::move(start.store);
    engine::PlayerPrefs::Use(store.get());
    GameLanguage::Start(o.lang);

    uint64_t seed =
        o.seed ? *o.seed
               : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Random::InitState(seed);
    engine::Screen::width = o.screenWidth;
    engine::Screen::height = o.screenHeight;

    engine::Device::SetDataDir(o.dataDir);
    if (o.now) engine::Clock::SetStart(*engine::DateTime::Parse(*o.now));
    if (std::string err = services::ConfigureStandIns(start.standIns); !err.empty())
        engine::Debug::LogError(err);
    engine::AutomationHooks::Get().setAdsMode = services::SetAdsMode;
    engine::AutomationHooks::Get().setNetwork = services::SetNetwork;
    start.session = std::make_unique<Session>();
    Session& session = *start.session;
    session.store = std::move(store);
    // A window opens the audio device once its first frame shows (the device can take a while
    // to answer); sounds the first scene starts meanwhile join it then.
    if (o.headless) session.audio.Start(true);
    session.memoryLog = std::move(start.memoryLog);
    std::vector<engine::EngineSystem*> systems{
        &session.input,    &session.ui,     &engine::PhysicsSystem::Get(),
        &session.audio,    &session.device, &engine::RenderSystem::Get(),
        &session.keptPrefs};
    if (!o.memoryLog.empty()) systems.push_back(session.memoryLog.get());
    session.systems = std::make_unique<PlatformSystems>(std::move(systems));
    engine::InstallUiDrawing();
    InstallAutomationHooks(o.headless);

    if (std::string err = BeginRecording(o, start.scene, *session.store); !err.empty())
        engine::Debug::LogError(err);
    engine::AutomationHooks::Get().saveReport = SaveReport;
    return true;
}

/// One picture of the first screen decoded ahead, while there is one waiting: without threads
/// each in a task of its own, rather than all of them in the first frame.
engine::platform::StepResult DecodeFirstPictures() {
    return engine::Sprite::DecodeAheadSlice() ? engine::platform::StepResult::Again
                                              : engine::platform::StepResult::Next;
}

bool OpenFirstScene(Start& start) {
    if (engine::Engine::Get().LoadSceneImmediately(start.scene)) return true;
    std::cerr << "hunch: cannot open scene '" << start.scene << "' (see log.txt)\n";
    services::Shutdown();
    engine::PlayerPrefs::Use(nullptr);
    return false;
}

/// The frames, then what a run leaves behind.
void Play(Start& start) {
    const RunOptions& o = start.o;
    if (o.headless)
        start.status = RunHeadless(o, std::move(start.steps), start.frameLog);
    else
        start.status = RunWindow(
            o,
            [](const SDL_Event& e) {
                engine::Input::HandleSdlEvent(e);
                RecordWindowEvent(e);
            },
            [audio = &start.session->audio] { audio->Start(false); });
    KeepLastFrame();
    EndRecording();
    start.session->memoryLog->Close();
    services::Shutdown();
    ReleaseAutomationHooks();
    engine::PlayerPrefs::Use(nullptr);
    engine::Debug::CloseFile();
}

}  // namespace

int RunGame(const ParsedCommand& command) {
    auto start = std::make_shared<Start>();
    RunOptions& o = start->o;
    o = command.options;  // a recording being replayed brings its own
    if (const char* dir = std::getenv("HUNCH_CONTENT_DIR"); dir && *dir)
        engine::ContentPath::SetRoot(dir);
    else
        UseContentNextToBinary();
    RegisterAllTypes();

    // Everything that can be refused is checked before the store is opened.
    std::vector<engine::ScriptStep>& steps = start->steps;
    if (!o.scriptPath.empty()) {
        std::string err = engine::ScriptRunner::Load(o.scriptPath, steps);
        if (!err.empty()) {
            std::cerr << "hunch: --script: " << err << "\n";
            return 2;
        }
        if (std::string err = ApplyRecordedStart(steps, o); !err.empty()) {
            std::cerr << "hunch: --script: " << err << "\n";
            return 2;
        }
    }
    PrepareRecording(o);
    services::StandInOptions& standIns = start->standIns;
    standIns.ads = o.ads;
    standIns.network = o.network;
    standIns.remote = o.remote;
    standIns.remoteUnanswered = o.remoteUnanswered;
    standIns.servicesOk = o.servicesOk;
    // Deferred main-thread jobs keep headless runs repeatable, and recorded ones replayable.
    standIns.threadedWorker = !o.headless && !Recording();
    standIns.videoOverlay = !o.headless || o.videoOverlay;
    if (std::string err = services::CheckStandInOptions(standIns); !err.empty()) {
        std::cerr << "hunch: " << err << "\n";
        return 2;
    }
    if (std::string err = InstallOverrides(o.sets); !err.empty()) {
        std::cerr << "hunch: " << err << "\n";
        return 2;
    }
    start->memoryLog = std::make_unique<MemoryLog>();
    if (std::string err; !o.memoryLog.empty() && !start->memoryLog->Open(o.memoryLog, &err)) {
        std::cerr << "hunch: " << err << "\n";
        return 2;
    }
    if (std::string err; !o.frameLog.empty() &&
                         !start->frameLog.Open(o.frameLog, o.screenWidth, o.screenHeight, &err)) {
        std::cerr << "hunch: " << err << "\n";
        return 2;
    }
    if (!o.headless && !engine::platform::DisplayAvailable()) {
        std::cerr << "hunch: no display available (set DISPLAY or use --headless)\n";
        return 1;
    }

    start->scene = command.scene.empty() ? o.firstScene : command.scene;

    // Each step in a task of its own in the browser, so the page paints and takes input
    // between them instead of one long start-up task; one after the other on the desktop.
    using engine::platform::StepResult;
    const auto next = [](bool ok) { return ok ? StepResult::Next : StepResult::Stop; };
    engine::platform::RunSteps({
        {"prepare",
         [start] {
             PrepareSession(*start);
             return StepResult::Next;
         }},
        {"open store", [start, next] { return next(OpenSessionStore(*start)); }},
        {"open session", [start, next] { return next(OpenSession(*start)); }},
        {"read first scene",
         [start] {
             engine::Engine::Get().ReadSceneAhead(start->scene);
             return StepResult::Next;
         }},
        {"open first scene", [start, next] { return next(OpenFirstScene(*start)); }},
        {"decode first pictures", DecodeFirstPictures},
        {"play",
         [start] {
             Play(*start);
             return StepResult::Next;
         }},
    });
    return start->status;
}
