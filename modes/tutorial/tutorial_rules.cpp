// The scripted tutorial levels: a template of some mode (Drag, in the game's content) whose
// win comes from its tutorial script (Level1_Tutorial, Level2_Tutorial) instead of the mode.
// The script reports success through LevelManager::ShowSuccess like every mode; the win then
// follows at once, without the mode's presentation, and the script gives its own buzz.

#include "modes/level_manager.h"
#include "modes/mode_host.h"
#include "modes/mode_rules.h"
#include "modes/mode_rules_shared.h"
#include "modes/tutorial/tutorial_feedback.h"

namespace {

class ScriptedRules final : public ModeRules {
  public:
    // Answers for the mode of the template; only what the script changes differs.
    GameMode mode() const override { return GameMode::Drag; }

    void ShowControls(const ModeControls& controls, ModeHost&, LevelManager&) const override {
        // A tap level teaches no dragging: the first real drag level keeps its free hint.
        moderules::ShowModeControls(controls, {}, 3, moderules::kTapPanel);
    }

    void Prepare(LevelManager& level) const override { ModeRules::For(level.mode).Prepare(level); }

    void JudgeRelease(LevelManager& level) const override {
        ModeRules::For(level.mode).JudgeRelease(level);
    }

    SuccessStaging staging() const override { return {false, 0}; }

    void PresentSuccess(LevelManager&) const override {}

    void ShowHint(LevelManager& level, ModeHost& host) const override {
        // Played by taps, not by dragging: the hint points at the control to press next.
        if (tutorial::TapScript* script = tutorial::FindTapScript(level.gameObject()))
            script->ShowHint();
        else
            host.StartDragHint();
    }

    // The win comes from the script; the mode's references are not used.
    void CheckContract(const LevelManager&, ContractReport&) const override {}

    bool swapsOnWin(const LevelManager& level) const override {
        return ModeRules::For(level.mode).swapsOnWin(level);
    }
    std::vector<PlayTarget> PlayTargets(const LevelManager& level) const override {
        return ModeRules::For(level.mode).PlayTargets(level);
    }
    HiddenAnswers HiddenAnswersOf(const LevelManager& level) const override {
        return ModeRules::For(level.mode).HiddenAnswersOf(level);
    }
    engine::Transform* SlotRow(const LevelManager& level) const override {
        return ModeRules::For(level.mode).SlotRow(level);
    }
    bool scripted() const override { return true; }
};

}  // namespace

const ModeRules& moderules::Scripted() {
    static const ScriptedRules rules;
    return rules;
}
