#pragma once
/// The in-game controller of the "GamePlay" scene. It owns the scene's interface (level title,
/// quest line, hint and next buttons, the controls of each mode, the popups) and the level
/// object being played. Its operations live in one file per concern:
///   game_play_manager_setup.cpp   choosing, loading and labelling the level; mode controls
///   game_play_manager_hints.cpp   the hint button and what each mode shows as a hint
///   game_play_manager_win.cpp     the win, stored progress, the next level, leaving the scene
///   game_play_manager_popups.cpp  settings panel, rating popup, quit popup
///   game_play_manager_cheat.cpp   the hidden developer mode and its level jump

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "modes/mode_host.h"
#include "modes/template_ref.h"
#include "shell/game_types.h"
#include "shell/singleton.h"

namespace engine {
class Animator;
class Image;
class InputField;
class Material;
class ParticleSystem;
class Text;
}  // namespace engine

class LevelManager;

/// The modes reach it only as their ModeHost (modes/mode_host.h).
class GamePlayManager : public Singleton<GamePlayManager>, public ModeHost {
  public:
    static constexpr const char* kTypeName = "GamePlayManager";

    GameMode gameMode = GameMode::Draw;
    GameState gameState = GameState::Playing;
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::Text> textQuest;
    engine::Ref<engine::GameObject> btnHint;
    engine::Ref<engine::GameObject> btnNext;
    engine::Ref<engine::ParticleSystem> fxWin;
    engine::Ref<engine::GameObject> commingSoon;
    engine::Ref<engine::GameObject> iconSuccess;
    engine::Ref<engine::Transform> parentLevel;
    engine::Ref<engine::GameObject> transitionNext;
    int32_t currentLevel = 0;

  private:
    int32_t currentLevel_FixHint = 0;
    engine::Ref<LevelManager> levelManager;
    bool clickNext = false;

  public:
    engine::Ref<engine::GameObject> tutorial_lv1;
    engine::Ref<engine::GameObject> tutorial_lv2;
    engine::Ref<engine::GameObject> tutorial_lv3;
    engine::Ref<engine::GameObject> tutorial_lv7;  // shown at level 6
    engine::Ref<engine::GameObject> tutorial_lv8;
    engine::Ref<engine::GameObject> tutorial_lv13;
    bool showTutLv2 = false;
    engine::Ref<engine::Image> music;
    engine::Ref<engine::Image> sound;
    engine::Ref<engine::Image> vibrate;
    // Switch faces, as picture paths.
    std::string musicOn;
    std::string musicOff;
    std::string soundOn;
    std::string soundOff;
    std::string vibrateOn;
    std::string vibrateOff;
    engine::Ref<engine::Animator> settingAnimator;

  private:
    std::string settingOn = "SettingsOn";
    std::string settingOff = "SettingsOff";
    bool activeSetting = false;

  public:
    engine::Ref<engine::GameObject> popupRate;
    engine::Ref<engine::GameObject> contentPopRate;
    std::string starOn;
    std::string starOff;
    std::vector<engine::Ref<engine::Image>> _Star;
    engine::Ref<engine::GameObject> Rate;
    engine::Ref<engine::GameObject> Rate_success;
    engine::Ref<engine::GameObject> popupQuit;
    engine::Ref<engine::GameObject> contentPopQuit;
    /// The point template that Draw levels copy for their points.
    TemplateRef hintObject;

  private:
    bool useHint = false;

  public:
    engine::Ref<engine::ParticleSystem> fx_emoji;
    /// One material per TypeEmoji value, indexed by the value.
    std::vector<std::shared_ptr<engine::Material>> listMaterialEmoji;
    engine::Ref<engine::GameObject> modeDraw_Line;
    engine::Ref<engine::GameObject> modeDelete_onMouseEvent;
    engine::Ref<engine::GameObject> modeDelete_Erase;
    engine::Ref<engine::GameObject> modeSearch_Glass;
    engine::Ref<engine::GameObject> modeXray_Glass;
    bool isShowHint = false;
    engine::Ref<engine::Transform> modeDrag_Tut;

  private:
    int32_t modeDrag_corou = 0;  // routine id of the running drag hint; 0 for none

  public:
    /// Per-mode panels: 0 Draw, 1 Delete, 2 Search and X-ray, 3 Drag.
    std::vector<engine::Ref<engine::GameObject>> listUIMode;
    engine::Ref<engine::GameObject> popupCompleteChapter;
    engine::Ref<engine::GameObject> contentPopupCompleteChapter;
    /// One avatar picture path per chapter, indexed by the Chapter value.
    std::vector<std::string> listAvatarChapter;
    engine::Ref<engine::Image> avatarChapter;
    engine::Ref<engine::Text> textChapter;
    engine::Ref<engine::GameObject> popupUnlockChapter;
    engine::Ref<engine::GameObject> contentPopupUnlockChapter;
    /// Says that the level's template did not load, with the menu and (when there is one) the
    /// next level as ways on.
    engine::Ref<engine::GameObject> popupLevelNotLoaded;
    engine::Ref<engine::GameObject> contentPopupLevelNotLoaded;
    engine::Ref<engine::GameObject> btnSkipLevel;

  private:
    bool closeRate = false;

  public:
    engine::Ref<engine::GameObject> DevMode;
    engine::Ref<engine::InputField> input;
    int32_t clickCheat = 0;

    void Start() override;
    void Update() override;

    // Level loading and mode setup.
    void SetupLevel();
    void SetupMode();
    engine::Routine DeactiveObj(engine::Ref<engine::GameObject> obj);

    // Hints.
    void ClickButtonHint();
    void ShowHintSuccess() override;
    engine::Routine ShowTutDrag();
    void CheckHintTut() override;
    /// The tutorial hands and lines step aside: the player has acted, or the level is won.
    void HideGuidance();

    // Win and progression.
    void WinLevel(float timeDelay) override;
    void ShowEmoji();
    void ShowButtonNext();
    void ClickButtonNext();
    void HideCommingSoon();
    void CompleteChapter();
    void ClickButtonCompleteChapter();
    void ShowPopupUnlockChapter();
    void CLickButtonLaterChapter();
    void ClickButtonMenu();
    void ShowLevelNotLoaded(bool nextLevelExists);
    /// The way past a level that did not load: the next one is played, this one stays unwon.
    void ClickButtonSkipLevel();

    // Settings, rating and quit popups.
    void ClickButtonSetting();
    void ButtonMusic();
    void ButtonSound();
    void ButtonVibrate();
    void SetupMusicSetting();
    void SetupSoundSetting();
    void SetupVibrateSetting();
    void ShowPopRateUs();
    void Rate_Star(int32_t index);
    engine::Routine ShowRateSuccess();
    void ClosePopRate();
    void OpenPopupQuit();
    void ClosePopupQuit();
    void QuitGame();
    void ClickVibration(int32_t volume);

    // Developer tools.
    void Cheat();
    void CheckCheat();
    void Hacklevel();

    /// The level controller of the level being played (null while none has loaded).
    LevelManager* currentLevelManager() const;
    /// Makes `level` the level being played: its mode is played, and the modes reach it.
    void TakeLevel(LevelManager& level);

    // What the modes ask of the game scene.
    GameMode playedMode() const override { return gameMode; }
    GameState playState() const override { return gameState; }
    void SetPlayState(GameState state) override { gameState = state; }
    LevelManager* levelInPlay() const override { return currentLevelManager(); }
    ModeControls modeControls() const override;
    const TemplateRef& pointTemplate() const override { return hintObject; }
    bool hintShowing() const override { return isShowHint; }
    void SetHintShowing(bool showing) override { isShowHint = showing; }
    bool openingTutorialShown() const override { return showTutLv2; }
    void StartDragHint() override;
    /// One soft swell of the hint button, back to its own size; nothing while it is hidden
    /// or already swelling.
    void NudgeHint() override;

  private:
    friend struct LevelflowRegistration;

    bool hintNudging_ = false;
    void SwellHint(int left, engine::Vector3 size);

    void ResetForNewLevel();
    void SetupChapterLevel(Chapter chapter);
    void SetupMainLevel();
    void FinishLevelObject(engine::GameObject& level);
    void ShowFirstTimeTutorials();
    void LogLevelStart();
    void StoreMainProgress();
    void StoreChapterProgress(Chapter chapter);
    void AskForRating();
    void Advance();
    /// Sets the stored level up in place of the one showing (see the definition for the pictures).
    void ReplaceLevel();
    /// Asks for the menu's pictures to be decoded ahead: the menu button opens it at once.
    static void PrefetchMenu();
    void StopEmoji();
    void JumpToStoredLevel();
    void ShowModeHint();
    void CountHint();
    void ShowDragHand(LevelManager& level);
    void RefreshSwitchFaces();
    /// Tells the back key what this scene's popups are and how each closes.
    void ListBackSteps();
    void ShowStars(int32_t lit);
    int32_t DayCounter() const;
};
