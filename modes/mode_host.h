#pragma once
/// What the in-game controller offers the modes: the play state, the scene's mode controls,
/// the level being played and the staging of the win. The level flow implements it; the modes
/// know only this, which keeps them below the level flow.
///
/// `Current()` is the controller of the running game scene. It is never made up: a mode piece
/// that runs without a game scene (a template built by the level checker, a test of one piece)
/// finds none, says so in the log once and does nothing.

#include <vector>

#include "engine/core/object.h"
#include "shell/game_types.h"

struct TemplateRef;
class LevelManager;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

/// The game scene's controls that belong to one mode or another, as the scene wires them.
struct ModeControls {
    engine::Ref<engine::GameObject> drawLine;     // the drawer of Draw levels
    engine::Ref<engine::GameObject> deleteInput;  // the press area of Delete levels
    engine::Ref<engine::GameObject> deleteBrush;  // the brush of Delete levels
    engine::Ref<engine::GameObject> searchGlass;
    engine::Ref<engine::GameObject> xrayGlass;
    /// The per-mode panels: 0 Draw, 1 Delete, 2 Search and X-ray, 3 Drag, then the optional
    /// badges of tap levels (4), of the x-ray glass (5) and of paint reveals (6).
    std::vector<engine::Ref<engine::GameObject>> panels;
};

class ModeHost {
  public:
    /// The controller of the running game scene; null when none runs.
    static ModeHost* Current();
    /// Current(), or null after a warning naming `who` (logged once per run and caller).
    static ModeHost* Require(const char* who);
    /// The controller of the level being played, or null after a warning naming `who`.
    static LevelManager* LevelInPlay(const char* who);

    virtual GameMode playedMode() const = 0;
    virtual GameState playState() const = 0;
    virtual void SetPlayState(GameState state) = 0;
    /// The controller of the level being played; null while none has loaded.
    virtual LevelManager* levelInPlay() const = 0;
    virtual ModeControls modeControls() const = 0;
    /// The template that Draw levels copy for their points.
    virtual const TemplateRef& pointTemplate() const = 0;
    /// A search or x-ray hint is running; the glass's next press ends it.
    virtual bool hintShowing() const = 0;
    virtual void SetHintShowing(bool showing) = 0;
    /// The second level's opening tutorial still covers the play area.
    virtual bool openingTutorialShown() const = 0;
    /// Hides the hint tutorials once the player starts playing.
    virtual void CheckHintTut() = 0;
    /// Shows the level's hint as if the player had bought it.
    virtual void ShowHintSuccess() = 0;
    /// Starts the hand that shows a Drag level's move, repeated while the level is played.
    virtual void StartDragHint() = 0;
    /// Draws the eye to the hint button for a moment, if it is showing; a player who keeps
    /// missing is pointed at the help there is.
    virtual void NudgeHint() {}
    /// Takes the solved level over: the win screen, stored progress, the next button after
    /// `timeDelay` seconds.
    virtual void WinLevel(float timeDelay) = 0;

  protected:
    ModeHost();
    virtual ~ModeHost();
    ModeHost(const ModeHost&) = delete;
    ModeHost& operator=(const ModeHost&) = delete;
};
