#pragma once
/// The press-in-order tutorial level. The level's four objects call ChangeAnimation with ids 1
/// to 4; each press in order steps one animator to its next numbered state, and the fourth
/// wins the level two seconds later. A press out of order changes nothing but gets its
/// reaction: the pressed part shakes and the fail sound plays. The hint points at the part to
/// press next and follows the presses.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "modes/tutorial/tutorial_feedback.h"
#include "shell/singleton.h"

namespace engine {
class Animator;
}

class Level2_Tutorial : public Singleton<Level2_Tutorial>, public tutorial::TapScript {
  public:
    static constexpr const char* kTypeName = "Level2_Tutorial";

    engine::Ref<engine::Animator> anim;

  private:
    std::vector<std::string> anim_name{"1", "2", "3", "4", "5"};
    int32_t number = 1;

  public:
    void ChangeAnimation(int id);
    void Win();
    void ShowHint() override;

    int32_t nextId() const { return number; }
    const tutorial::TapHint& hint() const { return hint_; }

  private:
    friend struct OtherModesRegistration;
    static constexpr int32_t kLastId = 4;
    tutorial::TapHint hint_;
};
