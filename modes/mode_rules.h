#pragma once
/// The rules of one play mode, in one place. Each GameMode has one implementation, in its own
/// folder under modes/ (modes/draw, modes/delete, modes/search, modes/drag, modes/xray; the
/// scripted tutorial levels in modes/tutorial/tutorial_rules.cpp): how its level is prepared on the
/// first frame, how a release or a found item is judged, how its success is staged, what its
/// hint shows, and what a level template of the mode must hold for the level checker.
///
/// The level flow picks the rules once per level (`ModeRules::Of`) and drives them through
/// this interface only; a mode reports success through `LevelManager::ShowSuccess`.
///
/// The rules hold no state: what a level needs between frames lives in its LevelManager, whose
/// fields the templates set.

#include <string>
#include <vector>

#include "shell/game_types.h"

class LevelManager;
class ModeHost;
struct ModeControls;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

/// How a solved level shows its success before the win screen.
struct SuccessStaging {
    /// The short success buzz (unless the player turned vibration off).
    bool vibrate = true;
    /// Seconds from the success to the win sound and the win screen.
    float winDelay = 0.5f;
};

/// Where the level checker writes what a template breaks.
class ContractReport {
  public:
    virtual void Breach(std::string text) = 0;
    virtual void Note(std::string text) = 0;
    /// A breach when the field is empty ("LevelManager.<field> is not set; <Mode> levels
    /// need it"); true when it is set.
    bool Require(bool set, const char* field, GameMode mode);

  protected:
    ~ContractReport() = default;
};

/// Something the player must reach or see to play a level of the mode, for the layout check.
struct PlayTarget {
    std::string label;  // "drag item": the layout check adds the object's name
    engine::GameObject* object = nullptr;
    /// > 0: a circle of this radius around the object's position; otherwise the drawn box of
    /// the object, or (with fallbackRadius > 0) a circle when it draws nothing.
    float radius = 0;
    float fallbackRadius = 0;
    /// The label is the whole name (no object name added).
    bool labelIsName = false;
};

/// The answers a glass must uncover, for the layout check's "leaks" rule.
struct HiddenAnswers {
    const char* kind = "";
    std::vector<engine::GameObject*> items;
    /// When set, an item counts as hidden only while one of these covers overlaps it.
    bool onlyUnderCovers = false;
    std::vector<engine::GameObject*> covers;
};

class ModeRules {
  public:
    /// The rules of a mode (one shared instance per mode).
    static const ModeRules& For(GameMode mode);
    /// The rules that play `level`: those of a tutorial script on it, else its mode's.
    static const ModeRules& Of(const LevelManager& level);

    virtual ~ModeRules() = default;
    virtual GameMode mode() const = 0;

    // --- play ------------------------------------------------------------------------------

    /// The level was made: show the mode's controls and panel in the game scene.
    virtual void ShowControls(const ModeControls& controls, ModeHost& host,
                              LevelManager& level) const = 0;
    /// The level's first frame: prepare its objects for the mode.
    virtual void Prepare(LevelManager& level) const = 0;
    /// The finger was lifted while the level is played.
    virtual void JudgeRelease(LevelManager& /*level*/) const {}
    /// A glass found `item` (Search) or the answer (X-ray).
    virtual void ItemFound(LevelManager& /*level*/, engine::Transform& /*item*/) const {}
    /// How the success of a solved level is staged.
    virtual SuccessStaging staging() const { return {}; }
    /// The level is solved: show it (the win follows after the staging's delay).
    virtual void PresentSuccess(LevelManager& level) const = 0;
    /// The hint, bought or given.
    virtual void ShowHint(LevelManager& level, ModeHost& host) const = 0;
    /// The in-game controller took the win: put away the controls that must not be used on the
    /// win screen.
    virtual void PutAwayControls(const ModeControls& /*controls*/) const {}

    // --- the template's contract, for the level checker -------------------------------------

    virtual void CheckContract(const LevelManager& level, ContractReport& report) const = 0;
    /// The level's animator swaps its before/after pictures with a "Win" state.
    virtual bool swapsOnWin(const LevelManager& /*level*/) const { return false; }
    virtual std::vector<PlayTarget> PlayTargets(const LevelManager& /*level*/) const { return {}; }
    virtual HiddenAnswers HiddenAnswersOf(const LevelManager& /*level*/) const { return {}; }
    /// The row of slots the found items fly to, when the mode has one.
    virtual engine::Transform* SlotRow(const LevelManager& /*level*/) const { return nullptr; }
    /// A scripted level plays through its own script: its win needs none of the mode's
    /// references.
    virtual bool scripted() const { return false; }
};

/// The rules of each mode, defined in the mode's own file.
namespace moderules {
const ModeRules& Draw();
const ModeRules& Delete();
const ModeRules& Search();
const ModeRules& Drag();
const ModeRules& Xray();
/// The tutorial levels played by taps on their own script (a Drag level by its template).
const ModeRules& Scripted();
}  // namespace moderules
