/*
 * Turns each press into a round of two hands and then a win or a refusal. Turn takes the lock in
 * checkClick, starts both animations and leaves the rest to delayed work: WrongHand after a losing
 * press, HideBoy after the winning one. RemoveClick runs on its own timer, so the lock does not
 * depend on which of them was started.
 */
#include "modes/tutorial/level1_tutorial.h"

#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/render/animator.h"
#include "modes/level_manager.h"
#include "modes/mode_host.h"
#include "modes/tutorial/tutorial_feedback.h"

void Level1_Tutorial::Turn(int id_button) {
    if (checkClick) {
        // The hands are still turning: the pressed button says so rather than nothing.
        tutorial::RejectPress(tutorial::ButtonFor(*this, "Turn", id_button));
        return;
    }
    // The lock lasts 3 s, longer than the 0.7 s before a wrong hand's reaction and the 1 s before
    // the win, so either has begun before another press counts.
    checkClick = true;
    engine::Scheduler::Get().InvokeCall(
        *this, [this] { RemoveClick(); }, 3);
    switch (id_button) {
        case 1:
            PlayHands(anim_boy_bua, anim_girl_keo);
            StartCoroutine(WrongHand(id_button));
            break;
        case 2:
            PlayHands(anim_boy_bao, anim_girl_bua);
            StartCoroutine(WrongHand(id_button));
            break;
        case 3:
            PlayHands(anim_boy_keo, anim_girl_bao);
            engine::Scheduler::Get().InvokeCall(
                *this, [this] { HideBoy(); }, 1);
            break;
        default:
            break;
    }
}

// The boy's hand first, then the girl's answer.
void Level1_Tutorial::PlayHands(const std::string& boy, const std::string& girl) {
    if (anim_boy) anim_boy->Play(boy);
    if (anim_girl) anim_girl->Play(girl);
}

// The button is looked up after the wait, so no pointer to it is kept while the routine is
// suspended.
engine::Routine Level1_Tutorial::WrongHand(int id_button) {
    co_await engine::WaitForSeconds(kWrongHandDelay);
    tutorial::RejectPress(tutorial::ButtonFor(*this, "Turn", id_button));
    // The ropes hold: rock and paper cannot cut them.
    if (boy_jean) tutorial::Wobble(*boy_jean, 0.08f);
}

void Level1_Tutorial::RemoveClick() {
    checkClick = false;
}

void Level1_Tutorial::ShowHint() {
    hint_.Show(*this, "Turn", kWinningHand);
}

void Level1_Tutorial::HideBoy() {
    hint_.Hide();
    if (boy_jean) boy_jean->SetActive(false);
    tutorial::VibrateUnlessOff();
    if (LevelManager* level = ModeHost::LevelInPlay("Level1_Tutorial")) level->ShowSuccess();
}
