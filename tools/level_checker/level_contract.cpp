/*
 * Checks that a level object carries what its mode needs and collects the findings as breaches and
 * notes. CheckTemplate builds an object from a prefab and hands it to CheckLevelObject, which
 * finds the LevelManager and runs the common checks and those of the mode's rules on it. Findings
 * from those checks pass through one Sink into the caller's Report.
 */
#include "tools/level_checker/level_contract.h"

#include <string>

#include "engine/render/animator.h"
#include "modes/level_manager.h"
#include "modes/mode_rules.h"

namespace levelcheck {
namespace {

using engine::GameObject;

/// The mode's rules write into the checker's report.
class Sink final : public ContractReport {
  public:
    explicit Sink(Report& report) : report_(report) {}
    void Breach(std::string text) override { report_.breaches.push_back(std::move(text)); }
    void Note(std::string text) override { report_.notes.push_back(std::move(text)); }

  private:
    // Held by reference, so the report must outlive the sink.
    Report& report_;
};

void CheckAnimation(const LevelManager& level, const ModeRules& rules, Sink& sink) {
    if (!level.anim) return;
    const auto& controller = level.anim->controller;
    for (const char* state : {"Win", "WinAnimation"}) {
        // WinAnimation is required of every level that has an animator, Win only where the mode's
        // rules swap on a win.
        if (std::string(state) == "Win" && !rules.swapsOnWin(level)) continue;
        // A missing controller counts as lacking the state, which also keeps the lookup from going
        // through a null pointer.
        if (!controller || !controller->FindState(state))
            sink.Breach("the level's animator (anim) has no state \"" + std::string(state) + "\"");
    }
}

void Check(const LevelManager& level, Report& report) {
    Sink sink(report);
    const ModeRules& rules = ModeRules::Of(level);
    sink.Require(static_cast<bool>(level.iconSuccess), "iconSuccess", level.mode);
    rules.CheckContract(level, sink);
    CheckAnimation(level, rules, sink);
    // A scripted level says what to do in its own pictures.
    if (!rules.scripted() && level.textQuest.empty())
        sink.Note("the quest line (textQuest) is empty");
}

}  // namespace

Report CheckLevelObject(GameObject& level) {
    Report report;
    auto controllers = level.GetComponents<LevelManager>();
    // Returns early because front() below needs at least one element. Several managers are a
    // breach too, but the first is still checked.
    if (controllers.empty()) {
        report.breaches.push_back("the root carries no LevelManager");
        return report;
    }
    if (controllers.size() > 1)
        report.breaches.push_back("the root carries more than one LevelManager");
    Check(*controllers.front(), report);
    return report;
}

Report CheckTemplate(const engine::Prefab& prefab) {
    // Owns the built level for the length of the check; it is destroyed on return, and only the
    // report leaves.
    std::unique_ptr<GameObject> level;
    std::string error = engine::ContentLoader::BuildPrefab(prefab, level);
    if (!error.empty()) return Report{{"does not load: " + error}, {}};
    return CheckLevelObject(*level);
}

}  // namespace levelcheck
