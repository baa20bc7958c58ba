// X-ray: every rule of the mode. The answer hides under covers that only the x-ray glass sees
// through; when the glass finds it, the glass flies onto the level's target and the level is
// solved: the covers open and the "after" content shows. The hint blinks the covers.

#include "engine/core/tween.h"
#include "engine/render/sprite_renderer.h"
#include "modes/level_manager.h"
#include "modes/mode_host.h"
#include "modes/mode_rules.h"
#include "modes/mode_rules_shared.h"
#include "modes/scene_helpers.h"

namespace {

constexpr float kXrayFlySeconds = 0.3f;
constexpr float kAfterShownSeconds = 0.5f;
constexpr float kBlinkSeconds = 0.5f;
/// Where the glass waits for the finger.
const engine::Vector3 kGlassStart(3, -4, 0);
/// The size the layout check gives the glass's target, which draws nothing.
constexpr float kTargetRadius = 0.05f;

// The target's position is read once, when the flight starts, so a target that moves afterwards is
// not followed. Success is reported on arrival, through a reference tested at that moment: a level
// gone during the 0.3 s flight reports nothing.
void FlyGlassTo(LevelManager& level, engine::Transform& glass, engine::Transform& target) {
    engine::Ref<LevelManager> self(level);
    engine::Tween::DOMove(glass, target.position(), kXrayFlySeconds).OnComplete([self] {
        if (self) self->ShowSuccess();
    });
}

class XrayRules final : public ModeRules {
  public:
    GameMode mode() const override { return GameMode::Xray; }

    void ShowControls(const ModeControls& controls, ModeHost&, LevelManager&) const override {
        moderules::ShowModeControls(controls, {&controls.xrayGlass}, 2, moderules::kXrayPanel);
        // The glass belongs to the host's controls, and a finished flight leaves it on the level's
        // target, so it has to be put back at its start.
        if (controls.xrayGlass) controls.xrayGlass->transform().SetPosition(kGlassStart);
    }

    void Prepare(LevelManager& level) const override {
        for (const auto& cover : level.listObjectRemove_Xray) scene::SetShown(cover, true);
        moderules::ShowBefore(level);
    }

    // The found item itself is not used, because the flight needs just the glass and the target.
    // If the host, the glass or posSuccessXray is missing, the problem is logged and no flight
    // starts, so this path reports no success.
    void ItemFound(LevelManager& level, engine::Transform&) const override {
        ModeHost* host = ModeHost::Require("X-ray level");
        engine::Ref<engine::GameObject> glass = host ? host->modeControls().xrayGlass : nullptr;
        if (glass && level.posSuccessXray)
            FlyGlassTo(level, glass->transform(), *level.posSuccessXray);
        else
            scene::LogContentProblem(level.gameObject().name(), "no x-ray glass or posSuccessXray");
    }

    // The covers are dealt with at once, while the change of content waits in a routine started on
    // the level. Empty entries in the cover list are skipped.
    void PresentSuccess(LevelManager& level) const override {
        for (const auto& cover : level.listObjectRemove_Xray)
            if (cover) level.RemoveObject_XraySearch(*cover);
        level.StartCoroutine(level.SuccessModeXray());
    }

    void ShowHint(LevelManager& level, ModeHost& host) const override {
        host.SetHintShowing(true);
        level.ShowHintXray();
    }

    // A missing target would stop ItemFound from starting the flight that wins the level. A cover
    // without a SpriteRenderer is reported because ShowHintXray would pass over it and it would
    // not blink.
    void CheckContract(const LevelManager& level, ContractReport& report) const override {
        report.Require(static_cast<bool>(level.posSuccessXray), "posSuccessXray", mode());
        for (const auto& cover : level.listObjectRemove_Xray)
            if (cover && !cover->GetComponent<engine::SpriteRenderer>())
                report.Breach("x-ray cover '" + cover->name() + "' carries no SpriteRenderer");
    }

    // Absent references are left out, so the list holds from zero to two targets.
    std::vector<PlayTarget> PlayTargets(const LevelManager& level) const override {
        std::vector<PlayTarget> targets;
        if (level.itemXray) targets.push_back({"x-ray answer", level.itemXray.get()});
        if (level.posSuccessXray)
            targets.push_back({"x-ray target", &level.posSuccessXray->gameObject(), kTargetRadius});
        return targets;
    }

    // Without itemXray the list of items stays empty.
    HiddenAnswers HiddenAnswersOf(const LevelManager& level) const override {
        HiddenAnswers answers{"x-ray answer ", {}, false, {}};
        if (level.itemXray) answers.items.push_back(level.itemXray.get());
        return answers;
    }
};

}  // namespace

// After half a second the new content is shown before the old is hidden, both in the same step, so
// there is no wait with neither on screen.
engine::Routine LevelManager::SuccessModeXray() {
    co_await engine::WaitForSeconds(kAfterShownSeconds);
    scene::SetShown(success, true);
    scene::SetShown(first, false);
}

// Each usable cover gets a blink routine of its own, so one cover disappearing does not stop the
// others.
void LevelManager::ShowHintXray() {
    for (const auto& cover : listObjectRemove_Xray)
        if (auto* sprite = cover ? cover->GetComponent<engine::SpriteRenderer>() : nullptr)
            StartCoroutine(ShowItemXray(sprite));
}

// Flips the sprite every 0.5 s, so a cover that starts visible goes off at 0.5 s, comes back at 1
// s and repeats once a second. The end of the hint is noticed at the next check, up to 0.5 s late.
engine::Routine LevelManager::ShowItemXray(engine::Ref<engine::SpriteRenderer> sprite) {
    while (sprite) {
        if (!moderules::GlassHintRunning()) {
            // The hint can end while the sprite is switched off; without this the cover would stay
            // invisible and give the answer away.
            sprite->SetEnabled(true);
            co_return;
        }
        co_await engine::WaitForSeconds(kBlinkSeconds);
        // The cover may have been destroyed during the wait, so the test at the top of the loop no
        // longer holds here.
        if (!sprite) co_return;
        sprite->SetEnabled(!sprite->enabled());
    }
}

const ModeRules& moderules::Xray() {
    // Built on the first call and shared by every level; the rules hold no data of their own and
    // take the level as an argument.
    static const XrayRules rules;
    return rules;
}
