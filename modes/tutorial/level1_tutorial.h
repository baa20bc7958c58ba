#pragma once
/// The rock-paper-scissors tutorial level. The level's three buttons call Turn with 1 (rock),
/// 2 (paper) or 3 (scissors); the boy plays that hand and the girl answers. Only scissors
/// wins the level, one second later. After any press the buttons do nothing for 3 s, so the
/// hands can be seen. Once a wrong hand has shown, its button shakes, the boy's ropes give a
/// tug and the fail sound plays; the hint points at the scissors.

#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "modes/tutorial/tutorial_feedback.h"
#include "shell/singleton.h"

namespace engine {
class Animator;
}

class Level1_Tutorial : public Singleton<Level1_Tutorial>, public tutorial::TapScript {
  public:
    static constexpr const char* kTypeName = "Level1_Tutorial";
    /// The press that wins: scissors cut the rope.
    static constexpr int kWinningHand = 3;
    /// Seconds from a wrong press to its reaction: the hands have turned by then.
    static constexpr float kWrongHandDelay = 0.7f;

    engine::Ref<engine::Animator> anim_boy;
    engine::Ref<engine::Animator> anim_girl;
    engine::Ref<engine::GameObject> boy_jean;

  private:
    std::string anim_boy_bua = "bua";
    std::string anim_boy_bao = "bao";
    std::string anim_boy_keo = "keo";
    std::string anim_girl_bua = "anim_girl_bua";
    std::string anim_girl_bao = "anim_girl_bao";
    std::string anim_girl_keo = "anim_girl_keo";
    bool checkClick = false;

  public:
    void Turn(int id_button);
    void RemoveClick();
    void HideBoy();
    void ShowHint() override;

    bool locked() const { return checkClick; }
    const tutorial::TapHint& hint() const { return hint_; }

  private:
    friend struct OtherModesRegistration;
    void PlayHands(const std::string& boy, const std::string& girl);
    engine::Routine WrongHand(int id_button);

    tutorial::TapHint hint_;
};
