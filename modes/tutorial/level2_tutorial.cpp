/*
 * Accepts presses in rising order, with number holding the id that counts next. An accepted press
 * plays its state and moves the hint on; the last one hides the hint and schedules Win.
 */
#include "modes/tutorial/level2_tutorial.h"

#include "engine/core/scheduler.h"
#include "engine/render/animator.h"
#include "modes/level_manager.h"
#include "modes/mode_host.h"
#include "modes/tutorial/tutorial_feedback.h"

void Level2_Tutorial::ChangeAnimation(int id) {
    if (id > kLastId || id != number) {
        // Once built, the snowman takes no more presses, and needs no more reactions.
        if (number <= kLastId)
            tutorial::RejectPress(tutorial::ButtonFor(*this, "ChangeAnimation", id));
        return;
    }
    tutorial::VibrateUnlessOff();
    // After id 4 this becomes 5, above kLastId, which keeps later presses silent and ShowHint
    // idle.
    number = id + 1;
    const auto step = static_cast<size_t>(id);
    // The id is the index: press 1 plays anim_name[1], the state "2".
    if (anim && step < anim_name.size()) anim->Play(anim_name[step]);
    if (id == kLastId) {
        hint_.Hide();
        engine::Scheduler::Get().InvokeCall(
            *this, [this] { Win(); }, 2);
    } else {
        hint_.MoveTo(*this, "ChangeAnimation", number);
    }
}

void Level2_Tutorial::ShowHint() {
    if (number <= kLastId) hint_.Show(*this, "ChangeAnimation", number);
}

void Level2_Tutorial::Win() {
    if (LevelManager* level = ModeHost::LevelInPlay("Level2_Tutorial")) level->ShowSuccess();
}
