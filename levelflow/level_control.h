#pragma once
/// A before/after switch a level template may bind to one of its own events (an animation
/// event or a button): it swaps the content for the win picture and tells its animator.
/// It reports nothing to the level controller or the in-game controller.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
}

class LevelControl : public engine::Component {
  public:
    static constexpr const char* kTypeName = "LevelControl";

    engine::Ref<engine::GameObject> _contentObj;
    engine::Ref<engine::GameObject> _winObj;
    engine::Ref<engine::Animator> _anim;
    float _waitToWin = 0;
    std::string _questEN;

    void CallWin();
};
