/*
 * Runs a one-answer tap level on two flags: chosen_ closes it once the answer is pressed, and
 * locked_ holds presses off for a while after a wrong one. Choose sets either flag and schedules
 * the Win or Unlock that follows.
 */
#include "modes/tutorial/tap_choice.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "modes/level_manager.h"
#include "modes/mode_host.h"
#include "modes/tutorial/tap_reactions.h"

namespace {
constexpr const char* kOperation = "Choose";
}

void TapChoice::Start() {
    if (!tutorial::ButtonFor(*this, kOperation, answer))
        engine::Debug::LogError("TapChoice '" + gameObject().Path() + "': no control calls " +
                                kOperation + " with the answer " + std::to_string(answer) +
                                "; the level cannot be won");
}

void TapChoice::Choose(int id) {
    if (chosen_) return;  // the level is being won; nothing more to answer
    if (locked_) {
        // Still showing the last answer: the press says so rather than nothing.
        tutorial::RejectPress(tutorial::ButtonFor(*this, kOperation, id));
        return;
    }
    tutorial::PlayStep(anim, states, id);
    if (id == answer) {
        // Set before the delayed Win, so another press during winDelay cannot schedule a second
        // one.
        chosen_ = true;
        hint_.Hide();
        tutorial::VibrateUnlessOff();
        engine::Scheduler::Get().InvokeCall(
            *this, [this] { Win(); }, winDelay);
        return;
    }
    tutorial::AnswerWrongPress(*this, kOperation, id, reaction);
    // A press during the lock returns earlier, so it does not extend the lock: after 0.6 s presses
    // count again, however many were rejected.
    locked_ = true;
    engine::Scheduler::Get().InvokeCall(
        *this, [this] { Unlock(); }, lockSeconds);
}

void TapChoice::Unlock() {
    locked_ = false;
}

void TapChoice::ShowHint() {
    if (!chosen_) hint_.Show(*this, kOperation, answer);
}

void TapChoice::Win() {
    if (LevelManager* level = ModeHost::LevelInPlay("TapChoice")) level->ShowSuccess();
}
