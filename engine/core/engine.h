#pragma once
/// The frame loop. One frame, in order:
///   time advances; systems read input; pending Starts; for each physics step: FixedUpdate,
///   then the physics step with its trigger callbacks; pending Starts; Update; timed routines;
///   delayed calls; tweens; LateUpdate; end-of-frame destruction; a pending scene load;
///   systems finish the frame (drawing).

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Prefab;

/// A platform module plugged into the loop (input, physics, drawing, audio).
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}
    virtual void PhysicsStep(float /*fixedDelta*/) {}
    virtual void EndFrame() {}
    /// The world was reset: drop everything that refers to objects.
    virtual void OnReset() {}
    /// A scene has replaced the previous one (whose objects are gone): drop what only it used.
    virtual void OnSceneLoaded() {}
    /// The logical screen has just become Screen::width x Screen::height (between frames).
    virtual void OnScreenResized() {}
};

class Engine {
  public:
    static Engine& Get();
    /// A fresh world: no objects, time zero, no routines, tweens or delayed calls.
    void Reset();
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);

    /// Runs one frame of `unscaledDelta` real seconds with `physicsSteps` fixed steps.
    void Frame(float unscaledDelta, int physicsSteps);

    /// Scene change at the end of the current frame.
    void RequestScene(const std::string& name);
    bool hasPendingScene() const { return !pendingScene_.empty(); }
    /// Loads a scene at once (between frames: start-up and tests).
    bool LoadSceneImmediately(const std::string& name);
    /// Reads and parses a scene's file now for a later LoadSceneImmediately of it, so that a
    /// start split into steps spreads the work; a file that does not read is read again then,
    /// to report why.
    void ReadSceneAhead(const std::string& name);

    /// The logical screen becomes width x height from the next frame on (a window resized, a
    /// phone turned). Only between frames, so every frame is laid out and drawn at one size;
    /// nothing is reloaded: whatever lays itself out from Screen follows in that frame.
    /// Sizes below 16 pixels a side are held at 16. Nothing happens when the size is the same.
    void ResizeScreen(int width, int height);

    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    /// The platform's quit: quit callbacks run, then the loop ends.
    void Quit();
    bool quitRequested() const { return quit_; }

  private:
    Engine();
    void AfterSceneLoad(const std::string& name);
    std::vector<EngineSystem*> systems_;
    std::string pendingScene_;
    std::string sceneAheadName_;
    std::shared_ptr<const Prefab> sceneAhead_;
    bool paused_ = false;
    bool quit_ = false;
};

/// Scene loading as the game calls it.
namespace SceneManager {
void LoadScene(const std::string& name);
std::string GetActiveSceneName();
}  // namespace SceneManager

/// Object lifetime as the game calls it.
void Destroy(class GameObject* object);
void Destroy(class Component* component);
void DontDestroyOnLoad(class GameObject* object);

}  // namespace engine
