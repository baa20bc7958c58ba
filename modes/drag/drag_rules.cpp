// Drag: every rule of the mode. The player drags the level's item onto its target (or, for
// a "move out" level, away from where it starts); ItemDrag (modes/drag/item_drag.cpp) follows the
// finger and reports the success. The first real drag level gives its hint for free; the
// hint is a hand that drags a ghost of the move.

#include "engine/render/animator.h"
#include "modes/drag/paint_goal.h"
#include "modes/level_manager.h"
#include "modes/mode_host.h"
#include "modes/mode_rules.h"
#include "modes/mode_rules_shared.h"
#include "modes/scene_helpers.h"
#include "shell/progress.h"

namespace {

/// The size the layout check gives a target that draws nothing.
constexpr float kTargetRadius = 0.05f;

class DragRules final : public ModeRules {
  public:
    GameMode mode() const override { return GameMode::Drag; }

    void ShowControls(const ModeControls& controls, ModeHost& host,
                      LevelManager& level) const override {
        // A paint reveal is wiped rather than dragged, and shows its own badge when the scene
        // has one.
        const bool wiped = level.gameObject().GetComponentInChildren<PaintGoal>(true);
        moderules::ShowModeControls(controls, {}, 3,
                                    wiped ? moderules::kWipePanel : moderules::kNoPanel);
        if (Progress::TakeOnce(Progress::Once::DragHint)) host.ShowHintSuccess();
    }

    void Prepare(LevelManager& level) const override { moderules::ShowBefore(level); }

    void PresentSuccess(LevelManager& level) const override {
        scene::SetShown(level.first, false);
        scene::SetShown(level.itemDrag, !level.hideItem);
        if (level.anim)
            level.anim->Play("Win");
        else
            scene::SetShown(level.success, true);
    }

    void ShowHint(LevelManager&, ModeHost& host) const override { host.StartDragHint(); }

    void CheckContract(const LevelManager& level, ContractReport& report) const override {
        report.Require(static_cast<bool>(level.first), "first", mode());
        report.Require(static_cast<bool>(level.success), "success", mode());
        if (report.Require(static_cast<bool>(level.itemDrag), "itemDrag", mode()) &&
            !level.itemDrag->GetComponentByTypeName("ItemDrag"))
            report.Breach("itemDrag '" + level.itemDrag->name() + "' carries no ItemDrag");
        report.Require(static_cast<bool>(level.posSuccessDrag), "posSuccessDrag", mode());
    }

    bool swapsOnWin(const LevelManager&) const override { return true; }

    std::vector<PlayTarget> PlayTargets(const LevelManager& level) const override {
        std::vector<PlayTarget> targets;
        if (level.itemDrag) targets.push_back({"drag item", level.itemDrag.get()});
        if (level.posSuccessDrag)
            targets.push_back(
                {"drag target", &level.posSuccessDrag->gameObject(), 0, kTargetRadius});
        return targets;
    }
};

}  // namespace

const ModeRules& moderules::Drag() {
    static const DragRules rules;
    return rules;
}
