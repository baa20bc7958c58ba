#pragma once
/// The controller of the "Menu1" scene. From it the player continues the main sequence (the
/// tap-to-start button) or opens one of the four chapters. A chapter stays locked until one
/// rewarded video is watched for it; each chapter button shows its lock, or its completed
/// badge once its last level has been won. The menu also carries its own settings popup with
/// the music, sound and vibration switches in their two-object form.
///
/// Its operations live in one file per concern:
///   menu_manager.cpp           first frame, tap to start, chapter buttons
///   menu_manager_unlock.cpp    the unlock popup and its rewarded video
///   menu_manager_settings.cpp  the settings popup and its switches

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "shell/game_types.h"
#include "shell/singleton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class MenuManager : public Singleton<MenuManager> {
  public:
    static constexpr const char* kTypeName = "MenuManager";
    static constexpr float kPopupSeconds = 0.25f;

    engine::Ref<engine::GameObject> popupUnlock;
    engine::Ref<engine::GameObject> contentPopupUnlock;
    engine::Ref<engine::Image> iconModePopupUnlock;
    engine::Ref<engine::Text> textPopupUnlock;
    engine::Ref<engine::GameObject> tutorial;
    engine::Ref<engine::GameObject> handTutorial;
    /// The chapter pictures as content paths, indexed by chapter number 0 to 3.
    std::vector<std::string> iconChapter;
    std::vector<engine::Ref<engine::GameObject>> lock_Chapter;
    std::vector<engine::Ref<engine::GameObject>> complete_Chapter;
    engine::Ref<engine::Transform> Object_BG;
    engine::Ref<engine::GameObject> popupSetting;
    engine::Ref<engine::GameObject> contentPopupSetting;
    engine::Ref<engine::GameObject> musicOn;
    engine::Ref<engine::GameObject> musicOff;
    engine::Ref<engine::GameObject> soundOn;
    engine::Ref<engine::GameObject> soundOff;
    engine::Ref<engine::GameObject> vibrateOn;
    engine::Ref<engine::GameObject> vibrateOff;

  private:
    int32_t numberChapter = 0;  // the chapter of the unlock popup opened last
    // The screen the background was last fitted to, and where the scene placed it: a screen
    // turned back to a wider shape gets the scene's placement again.
    int fittedWidth_ = 0;
    int fittedHeight_ = 0;
    engine::Vector3 sceneScale_;
    engine::Vector3 scenePosition_;

  public:
    void Start() override;
    void Update() override;

    void ClickButtonTapToStart();
    void ClickButtonSelectChapter(int32_t numberChapter);
    void ShowPopupUnlockChapter(int32_t chapter);
    void ClocePopupUnlockChapter();
    void WatchAdsUnlockChapter();

    void ClickButtonSetting();
    void ClickButtonCloseSetting();
    void ButtonMusic();
    void ButtonSound();
    void ButtonVibrate();
    void SetupMusicSetting();
    void SetupSoundSetting();
    void SetupVibrateSetting();

    int32_t chapterOfPopup() const { return numberChapter; }

  private:
    friend struct GameUiRegistration;

    void FitBackground();
    void ShowChapterState(Chapter chapter);
    void PrefetchLevelsBehindButtons();
    void ShowFirstVisitGuidance();
    /// Tells the back key what the menu's popups are and how each closes.
    void ListBackSteps();
    static void UnlockAndPlay(engine::Ref<MenuManager> menu, Chapter chapter);
};
