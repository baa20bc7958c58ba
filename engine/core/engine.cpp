/*
 * Drives the game one frame at a time and owns the state that outlives a frame: the plugged-in
 * systems, a requested scene, a scene file read ahead, and the pause and quit flags. Frame passes
 * control through the systems, the World, the Scheduler and the TweenManager in a fixed order,
 * with the time fields set first because later stages read them. Scene changes asked for during a
 * frame are only noted by name and carried out near its end, after destroyed objects are flushed.
 * The free functions at the bottom forward game calls to the Engine and World singletons.
 */
#include "engine/core/engine.h"

#include <algorithm>

#include "engine/core/content_loader.h"
#include "engine/core/journal.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {

// The smallest side the command line takes; a window dragged smaller keeps this much.
constexpr int kMinScreenSide = 16;

}  // namespace

Engine& Engine::Get() {
    static Engine* engine = new Engine();  // lives to the end of the process
    return *engine;
}

Engine::Engine() {
    World::Get().objectDeactivatedHook = [](GameObject& o) { Scheduler::Get().StopRoutinesOf(o); };
}

// Registered systems stay plugged in and are told last, when the world, routines and tweens have
// already been reset. The pause and quit flags are cleared directly, so no broadcast reaches
// components.
void Engine::Reset() {
    Scheduler::Get().Reset();
    TweenManager::Get().Reset();
    World::Get().Reset();
    Resources::ClearCache();
    Time::Reset();
    pendingScene_.clear();
    sceneAheadName_.clear();
    sceneAhead_.reset();
    paused_ = false;
    quit_ = false;
    for (auto* s : systems_) s->OnReset();
}

void Engine::AddSystem(EngineSystem* system) {
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end())
        systems_.push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) {
    std::erase(systems_, system);
}

void Engine::Frame(float unscaledDelta, int physicsSteps) {
    World& world = World::Get();
    Scheduler& scheduler = Scheduler::Get();
    Time::frameCount += 1;
    Time::unscaledDeltaTime = unscaledDelta;
    // With a timeScale of 0.5, a 0.02 s frame gives a deltaTime of 0.01 while unscaledDeltaTime
    // stays 0.02.
    Time::deltaTime = unscaledDelta * Time::timeScale;
    Time::unscaledTime += unscaledDelta;
    Time::time += Time::deltaTime;

    for (auto* s : systems_) s->BeginFrame();
    {
        platform::TimedSpan span("starts");
        world.RunPendingStarts();
    }
    for (int i = 0; i < physicsSteps; ++i) {
        float frameDelta = Time::deltaTime;
        Time::deltaTime = Time::fixedDeltaTime;  // FixedUpdate sees the step's length
        world.ForEachStarted([](Component& c) { c.FixedUpdate(); });
        for (auto* s : systems_) s->PhysicsStep(Time::fixedDeltaTime);
        // Put back after each step, so Update and the tweens see the frame's length and not the
        // fixed step's.
        Time::deltaTime = frameDelta;
    }
    // Runs again so that components added during the physics steps are started before this frame's
    // Update.
    world.RunPendingStarts();
    {
        platform::TimedSpan span("update");
        world.ForEachStarted([](Component& c) { c.Update(); });
    }
    scheduler.RunRoutines();
    scheduler.RunDelayedCalls();
    TweenManager::Get().Update(Time::deltaTime, Time::unscaledDeltaTime);
    world.ForEachStarted([](Component& c) { c.LateUpdate(); });
    world.FlushDestroyed();
    if (!pendingScene_.empty()) {
        // The name is taken out before loading, so a request made while the scene loads is kept
        // for the next frame, and a failed load is not retried.
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        platform::TimedSpan span("scene load " + name);
        if (LoadSceneNow(name, nullptr)) AfterSceneLoad(name);
    }
    platform::TimedSpan span("end of frame");
    for (auto* s : systems_) s->EndFrame();
}

void Engine::RequestScene(const std::string& name) {
    pendingScene_ = name;
}

void Engine::ReadSceneAhead(const std::string& name) {
    sceneAheadName_ = name;
    sceneAhead_ = ContentLoader::ReadFile("scenes/" + name + ".json", nullptr);
}

bool Engine::LoadSceneImmediately(const std::string& name) {
    platform::TimedSpan span("scene load " + name);
    std::shared_ptr<const Prefab> read;
    // A file read ahead is used only for the same name; otherwise read stays null and LoadSceneNow
    // reads the file itself. Either way the stored copy is dropped, so it serves one load at most.
    if (sceneAheadName_ == name) read = std::move(sceneAhead_);
    sceneAheadName_.clear();
    sceneAhead_.reset();
    if (!LoadSceneNow(name, nullptr, std::move(read))) return false;
    AfterSceneLoad(name);
    return true;
}

void Engine::AfterSceneLoad(const std::string& name) {
    for (auto* s : systems_) s->OnSceneLoaded();
    Journal::Write("device", {{"type", "scene"}, {"name", name}});
}

void Engine::ResizeScreen(int width, int height) {
    width = std::max(kMinScreenSide, width);
    height = std::max(kMinScreenSide, height);
    // Compared after the clamp: going from 10x10 to 12x9 gives 16x16 both times, so the second
    // call notifies nobody.
    if (width == Screen::width && height == Screen::height) return;
    Screen::width = width;
    Screen::height = height;
    for (auto* s : systems_) s->OnScreenResized();
}

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    World::Get().BroadcastPause(paused);
}

void Engine::Quit() {
    if (quit_) return;
    quit_ = true;
    World::Get().BroadcastQuit();
}

namespace SceneManager {
void LoadScene(const std::string& name) {
    Engine::Get().RequestScene(name);
}
std::string GetActiveSceneName() {
    return World::Get().activeScene().name();
}
}  // namespace SceneManager

void Destroy(GameObject* object) {
    World::Get().Destroy(object);
}
void Destroy(Component* component) {
    World::Get().Destroy(component);
}
void DontDestroyOnLoad(GameObject* object) {
    World::Get().DontDestroyOnLoad(object);
}

}  // namespace engine
