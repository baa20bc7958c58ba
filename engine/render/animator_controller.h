#pragma once
/// The state machine an Animator runs: named states, each playing one clip, bool parameters,
/// and transitions between states when their conditions hold (and, optionally, once the state
/// has played a share of its clip). Transitions are immediate; there is no blending.
///
///   {"defaultState": "Idle",
///    "parameters": {"open": false},
///    "states": [{"name": "Idle", "clip": "anim/clips/idle.json"},
///               {"name": "Open", "clip": {"length": 0.3, "tracks": [...]}, "speed": 1}],
///    "transitions": [{"from": "Idle", "to": "Open", "conditions": {"open": true}},
///                    {"from": "Any", "to": "Idle", "conditions": {"open": false}},
///                    {"from": "Open", "to": "Idle", "exitTime": 1}]}
///
/// A file under content/ (anim/*.json) or the same object inline in a scene.

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/animation_clip.h"

namespace engine {

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // null: a state that changes nothing
    float speed = 1;
};

struct AnimatorTransition {
    std::string from;  // a state name, or "Any"
    std::string to;
    std::map<std::string, bool> conditions;
    /// Share of the clip (1 = its end) the state must have played first; none: at once.
    std::optional<float> exitTime;
};

class AnimatorController {
  public:
    std::string name;
    std::string defaultState;
    std::map<std::string, bool> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    static std::shared_ptr<const AnimatorController> Load(std::string_view path,
                                                          std::string* error = nullptr);
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& j,
                                                        std::string* error);
    static void ClearCache();

    const AnimatorState* FindState(std::string_view state) const;
};

}  // namespace engine
