#pragma once
/// Components and their lifecycle.
///
/// The order the engine keeps, for every component:
///  1. Created on its object (content load, AddComponent or Instantiate); fields are set.
///  2. `Awake` once, when the object is (or first becomes) active in the hierarchy.
///     Objects of one load (a scene or a template) all wake and enable before any starts.
///  3. `OnEnable` right after `Awake`, and each time the component becomes active-and-enabled.
///  4. `Start` once, at the beginning of the first frame phase in which it is active-and-enabled,
///     before its first `FixedUpdate` or `Update`.
///  5. Each frame: `FixedUpdate` per physics step (trigger callbacks inside the step), `Update`,
///     timed routines, delayed calls, tweens, `LateUpdate`.
///  6. `OnDisable` when it stops being active-and-enabled (deactivation, `enabled = false`,
///     destruction). Deactivating its object also ends the object's timed routines.
///  7. `OnDestroy` at the end of the frame in which Destroy was asked for, after `OnDisable`.
///     After that every handle to it reads as empty.
/// `OnApplicationPause(bool)` and `OnApplicationQuit` go to every live component that woke.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
class Routine;
struct TypeInfo;

class Component : public Object {
  public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Active in the hierarchy and enabled.
    bool isActiveAndEnabled() const;

    /// The registered type of this component, or null for a type the registry does not know.
    const TypeInfo* typeInfo() const { return typeInfo_; }
    /// Registered type name ("" for unregistered types).
    std::string_view typeName() const;

    template <class T>
    T* GetComponent() const;

    // Delayed calls by operation name, in scaled time.
    void Invoke(const std::string& operation, float delay);
    void InvokeRepeating(const std::string& operation, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(const std::string& operation);
    bool IsInvoking(const std::string& operation) const;

    // Timed routines owned by this component's object.
    int StartCoroutine(Routine routine);
    void StopCoroutine(int routineId);
    void StopAllCoroutines();

    // Lifecycle callbacks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}

  private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    const TypeInfo* typeInfo_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool onEnabled_ = false;  // OnEnable delivered and not yet matched by OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;  // OnDestroy delivered
    size_t worldIndex_ = static_cast<size_t>(-1);
};

}  // namespace engine
