// Picking the rules of a level, and the pieces several modes share.

#include "modes/mode_rules.h"

#include "modes/level_manager.h"
#include "modes/mode_host.h"
#include "modes/mode_rules_shared.h"
#include "modes/scene_helpers.h"
#include "modes/tutorial/tutorial_feedback.h"

const ModeRules& ModeRules::For(GameMode mode) {
    switch (mode) {
        case GameMode::Draw:
            return moderules::Draw();
        case GameMode::Delete:
            return moderules::Delete();
        case GameMode::Search:
            return moderules::Search();
        case GameMode::Drag:
            return moderules::Drag();
        case GameMode::Xray:
            return moderules::Xray();
    }
    // A value outside the enumeration cannot come from content (the loader refuses it).
    return moderules::Draw();
}

const ModeRules& ModeRules::Of(const LevelManager& level) {
    if (tutorial::IsScripted(level.gameObject())) return moderules::Scripted();
    return For(level.mode);
}

bool ContractReport::Require(bool set, const char* field, GameMode mode) {
    if (set) return true;
    Breach("LevelManager." + std::string(field) + " is not set; " +
           std::string(engine::EnumName(mode)) + " levels need it");
    return false;
}

namespace moderules {

void ShowModeControls(const ModeControls& controls,
                      std::initializer_list<const engine::Ref<engine::GameObject>*> mine,
                      size_t panel, size_t preferred) {
    for (const auto& each : controls.panels) scene::SetShown(each, false);
    for (const auto* control : {&controls.drawLine, &controls.deleteInput, &controls.deleteBrush,
                                &controls.searchGlass, &controls.xrayGlass}) {
        bool shown = false;
        for (const auto* own : mine) shown = shown || own == control;
        scene::SetShown(*control, shown);
    }
    // The panels past the four of the modes are optional: a scene without them shows the
    // mode's own panel instead.
    if (preferred < controls.panels.size() && controls.panels[preferred]) panel = preferred;
    if (panel < controls.panels.size()) scene::SetShown(controls.panels[panel], true);
}

void ShowBefore(LevelManager& level) {
    scene::SetShown(level.success, false);
    scene::SetShown(level.first, true);
}

bool GlassHintRunning() {
    ModeHost* host = ModeHost::Current();
    return host && host->playState() == GameState::Playing && host->hintShowing();
}

}  // namespace moderules
