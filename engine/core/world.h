#pragma once
/// The world: every live scene, object and component, and the lifecycle bookkeeping behind
/// Awake / OnEnable / Start / OnDisable / OnDestroy (order documented in component.h).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

inline constexpr const char* kKeptSceneName = "DontDestroyOnLoad";

class World {
  public:
    static World& Get();
    /// Drops everything at once without callbacks (a fresh world for tests and restarts).
    void Reset();

    Scene& activeScene() { return *active_; }
    Scene& keptScene() { return *kept_; }
    /// Kept scene first, then the active scene.
    std::vector<Scene*> loadedScenes() { return {kept_.get(), active_.get()}; }
    /// Replaces the active scene with an empty one named `name`; the old scene's objects are
    /// destroyed with their callbacks first.
    void ReplaceActiveScene(std::string name);

    /// A new live object (a root of the active scene when parent is null).
    GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
    /// Inserts a detached tree (built by the content loader) under parent, or as a root of
    /// `scene` (the active scene when null), then wakes and enables what is active.
    GameObject* Adopt(std::unique_ptr<GameObject> tree, GameObject* parent, Scene* scene = nullptr);
    /// Inserts all roots first, then wakes them: objects of one scene see each other in Awake.
    void AdoptAll(std::vector<std::unique_ptr<GameObject>> roots, Scene* scene);

    /// Deferred destruction: carried out by FlushDestroyed at the end of the frame.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void FlushDestroyed();
    void DontDestroyOnLoad(GameObject* object);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) {
        for (Component* c : components_)
            if (c && !c->IsDestroying() && (includeInactive || c->isActiveAndEnabled()))
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (Component* c : components_)
            if (c && !c->IsDestroying() && (includeInactive || c->isActiveAndEnabled()))
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    /// First live component registered under that type name (or a subtype of it).
    Component* FindComponentByTypeName(std::string_view typeName, bool includeInactive = true);
    /// Object by "Scene/Root/Child" or by a path from the active scene's roots.
    GameObject* FindByPath(std::string_view path);

    /// Starts every component that became active-and-enabled since the last call.
    void RunPendingStarts();
    /// Calls fn on each live, active-and-enabled, started component, in creation order.
    /// Components created during the walk are left for the next frame.
    void ForEachStarted(const std::function<void(Component&)>& fn);
    void BroadcastPause(bool paused);
    void BroadcastQuit();
    size_t componentCount() const;

    /// Called for each new component after its content values and before it wakes
    /// (command-line overrides hang here).
    std::function<void(Component&)> componentCreatedHook;

    // Internal plumbing for GameObject and Component.
    void OnAttached(Component& c);
    void OnComponentGone(Component& c);
    void OnActiveChanged(GameObject& object);
    void OnEnabledChanged(Component& c);
    /// Called when an object loses active-in-hierarchy: its routines end.
    std::function<void(GameObject&)> objectDeactivatedHook;

  private:
    World();
    void RefreshSubtree(GameObject& root, bool parentActive, std::vector<Ref<GameObject>>& woke,
                        std::vector<Ref<GameObject>>& slept);
    void DeliverEnable(const std::vector<Ref<GameObject>>& objects);
    void DeliverDisable(const std::vector<Ref<GameObject>>& objects);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& c);
    void CallOnDestroy(GameObject& object);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    void Compact();

    std::unique_ptr<Scene> kept_;
    std::unique_ptr<Scene> active_;
    std::vector<Component*> components_;  // creation order; null where one was freed
    std::vector<Ref<Component>> startQueue_;
    std::vector<ObjectId> pendingDestroy_;
    bool needsCompact_ = false;
};

}  // namespace engine
