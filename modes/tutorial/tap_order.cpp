/*
 * Runs an ordered tap level with next_ as its record of progress. Press compares each id with it,
 * then either moves it on together with the hint, or leaves it alone and locks presses until
 * Unlock.
 */
#include "modes/tutorial/tap_order.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "modes/level_manager.h"
#include "modes/mode_host.h"
#include "modes/tutorial/tap_reactions.h"

namespace {
constexpr const char* kOperation = "Press";
}

void TapOrder::Start() {
    for (int id = 1; id <= count; ++id)
        if (!tutorial::ButtonFor(*this, kOperation, id)) {
            // The first id without a control ends the check, so one message appears even when
            // several are missing.
            engine::Debug::LogError("TapOrder '" + gameObject().Path() + "': no control calls " +
                                    kOperation + " with " + std::to_string(id) +
                                    "; the level cannot be won");
            return;
        }
    if (count < 1)
        engine::Debug::LogError("TapOrder '" + gameObject().Path() +
                                "': count is below 1; the level cannot be won");
}

void TapOrder::Press(int id) {
    if (count < 1 || next_ > count) return;  // done: nothing more to answer
    if (locked_) {
        tutorial::RejectPress(tutorial::ButtonFor(*this, kOperation, id));
        return;
    }
    // A step already made counts as out of order too: with next_ at 3, a press of 1 lands here.
    if (id != next_) {
        tutorial::AnswerWrongPress(*this, kOperation, id, reaction);
        locked_ = true;
        engine::Scheduler::Get().InvokeCall(
            *this, [this] { Unlock(); }, lockSeconds);
        return;
    }
    tutorial::VibrateUnlessOff();
    tutorial::PlayStep(anim, states, id);
    // With count 4, the press of 4 makes this 5, which shuts Press and ShowHint while Win waits
    // out winDelay.
    next_ = id + 1;
    if (next_ > count) {
        hint_.Hide();
        engine::Scheduler::Get().InvokeCall(
            *this, [this] { Win(); }, winDelay);
    } else {
        hint_.MoveTo(*this, kOperation, next_);
    }
}

void TapOrder::Unlock() {
    locked_ = false;
}

void TapOrder::ShowHint() {
    if (count >= 1 && next_ <= count) hint_.Show(*this, kOperation, next_);
}

void TapOrder::Win() {
    if (LevelManager* level = ModeHost::LevelInPlay("TapOrder")) level->ShowSuccess();
}
