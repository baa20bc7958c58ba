// Delete: every rule of the mode, and the whole of how a Delete level is won.
//
// The player rubs pictures out with the brush (modes/delete/eraser.cpp moves it,
// modes/delete/object_eraser.cpp clears the pixels). The verdict comes when the finger is lifted,
// in this order:
//   1. The level controller sees the release (LevelManager::Update) and asks JudgeRelease below.
//   2. Eraser::CheckWin first runs this frame's brush step if the brush has not run it yet
//      (StepOnce), so the stroke's last step counts towards its own verdict.
//   3. Every picture of the level still alive gives its verdict (ObjectEraser::Checkdone): one
//      to be erased (_isAccept) passes when the stroke cleared at least _ratio of its visible
//      pixels; one that must stay passes when the stroke cleared less than _ratio of it.
//   4. All pass: the level is solved (ShowSuccess) and the brush forgets the level's pictures.
// A stroke that fails leaves nothing behind: the pictures show their pixels again.

#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/animator.h"
#include "modes/delete/eraser.h"
#include "modes/delete/hint_object.h"
#include "modes/delete/object_eraser.h"
#include "modes/delete/rub_reaction.h"
#include "modes/level_manager.h"
#include "modes/mode_host.h"
#include "modes/mode_rules.h"
#include "modes/mode_rules_shared.h"
#include "modes/scene_helpers.h"
#include "modes/tutorial/tutorial_feedback.h"
#include "shell/game_manager.h"

void Eraser::StepOnce() {
    if (steppedFrame_ == engine::Time::frameCount) return;
    steppedFrame_ = engine::Time::frameCount;
    Step();
}

// Pictures of a level that is gone take no part; with none left alive there is nothing that a
// stroke could have solved.
bool Eraser::CheckWin() {
    StepOnce();
    bool all = true;
    int judged = 0;
    rubbedLastStroke_ = false;
    for (auto& entry : objectErasers) {
        if (!entry) continue;
        rubbedLastStroke_ = rubbedLastStroke_ || entry->countedPixels() > 0;
        all = entry->Checkdone() && all;
        ++judged;
    }
    return judged > 0 && all;
}

// A picture without visible pixels has nothing to count: its share is taken as zero, so a
// picture that must stay passes and one to be erased passes only with a ratio of zero.
bool ObjectEraser::Checkdone() {
    auto share = [this](float count) { return _totalPixel > 0 ? count / _totalPixel : 0.0f; };
    if (_isAccept) {
        bool pass = share(_countPixel) >= _ratio;
        _countPixel = 0;
        return pass;
    }
    bool pass = share(_countPixelFail) < _ratio;
    _countPixelFail = 0;
    return pass;
}

namespace {

// The answer to a rub that was judged and failed: the fail sound, a line in the log, and a
// shake of each part of the level that says it reacts.
void AnswerFailedRub(LevelManager& level) {
    engine::Debug::Log("failed rub");
    if (GameManager* shell = GameManager::Instance()) shell->PlaySoundFail();
    std::vector<RubReaction*> reactions;
    level.gameObject().GetComponentsInChildren(reactions);
    for (RubReaction* reaction : reactions)
        tutorial::Wobble(reaction->gameObject(), reaction->strength);
}

class DeleteRules final : public ModeRules {
  public:
    GameMode mode() const override { return GameMode::Delete; }

    void ShowControls(const ModeControls& controls, ModeHost&, LevelManager&) const override {
        moderules::ShowModeControls(controls, {&controls.deleteInput, &controls.deleteBrush}, 1);
        Eraser::Instance()->OnSpawnLevel();
    }

    void Prepare(LevelManager& level) const override { moderules::ShowBefore(level); }

    void JudgeRelease(LevelManager& level) const override {
        Eraser* brush = Eraser::Instance();
        if (!brush->CheckWin()) {
            if (brush->rubbedLastStroke()) AnswerFailedRub(level);
            return;
        }
        level.ShowSuccess();
        brush->ResetEraser();
    }

    void PresentSuccess(LevelManager& level) const override {
        scene::SetShown(level.first, false);
        if (level.anim)
            level.anim->Play("Win");
        else
            scene::SetShown(level.success, true);
    }

    void ShowHint(LevelManager&, ModeHost&) const override {
        for (const auto& picture : Eraser::Instance()->objectErasers)
            if (picture && picture->hintObject) picture->hintObject->CallHint();
    }

    void PutAwayControls(const ModeControls& controls) const override {
        scene::SetShown(controls.deleteInput, false);
    }

    void CheckContract(const LevelManager& level, ContractReport& report) const override {
        report.Require(static_cast<bool>(level.first), "first", mode());
        report.Require(static_cast<bool>(level.success), "success", mode());
    }

    bool swapsOnWin(const LevelManager&) const override { return true; }
};

}  // namespace

const ModeRules& moderules::Delete() {
    static const DeleteRules rules;
    return rules;
}
