#pragma once
/// Runs an AnimatorController on its object: the current state's clip is sampled after the
/// frame's updates, routines and tweens (in LateUpdate), so it has the last word on what it
/// animates. Enabling the animator (or showing its object) starts the default state afresh.

#include <map>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/render/animator_controller.h"

namespace engine {

class Animator : public Component {
  public:
    /// Content: a path ("anim/point.json") or the controller object inline.
    std::shared_ptr<const AnimatorController> controller;
    /// Advance with unscaled time (popups that run while the game is paused).
    bool unscaledTime = false;

    /// Plays a state from its start (layer 0). An unknown state logs a warning and changes
    /// nothing.
    void Play(const std::string& stateName);
    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const;
    const std::string& currentState() const { return state_; }
    /// Seconds the current state has played (times its speed).
    float stateTime() const { return time_; }
    /// The current state's progress through its clip (1 = one full play).
    float normalizedTime() const;

    /// Advances by `deltaTime` seconds, follows transitions, and applies the clip.
    void Advance(float deltaTime);

    void OnEnable() override;
    void LateUpdate() override;

  private:
    void Enter(const AnimatorState& state);
    void FollowTransitions();
    void ApplyCurrent();
    std::string state_;
    float time_ = 0;
    std::map<std::string, bool> parameters_;
    bool parametersLoaded_ = false;
};

}  // namespace engine
