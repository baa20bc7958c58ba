/*
 * Describes the interface components to a type registry, so that their data and operations can be
 * reached by name at run time. The entry function hands one registry to four helpers in turn, and
 * each helper adds a group of related types as a chain of name and member-pointer pairs. The
 * strings are what outside data refers to, while the pointers are checked by the compiler:
 * renaming a member forces an edit here, but changing a string compiles silently and breaks
 * whatever still uses the old name.
 */
#include "ui/register_game_ui.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/box_gift_process.h"
#include "ui/effect_coin.h"
#include "ui/effect_up_score.h"
#include "ui/language_button.h"
#include "ui/menu_manager.h"
#include "ui/settings_manager.h"
#include "ui/shining.h"
#include "ui/solved_levels_counter.h"
#include "ui/ui_canvas_scale.h"
#include "ui/ui_text_scale.h"

// A struct rather than loose functions, because components such as SettingsManager and Shining
// name it as their friend. That lets the helpers take the addresses of private members like
// _isVibrateOn; the same line in a free function would not compile.
struct GameUiRegistration {
    // The Button operations flip a stored switch, while the Setup ones only show again what is
    // stored. numberChapter is live state as well as data: ShowPopupUnlockChapter writes it and
    // WatchAdsUnlockChapter reads it back, so setting it by name changes which chapter the video
    // opens.
    static void registerMenu(engine::TypeRegistry& r) {
        using M = MenuManager;
        r.add<M>(M::kTypeName)
            .field("popupUnlock", &M::popupUnlock)
            .field("contentPopupUnlock", &M::contentPopupUnlock)
            .field("iconModePopupUnlock", &M::iconModePopupUnlock)
            .field("textPopupUnlock", &M::textPopupUnlock)
            .field("tutorial", &M::tutorial)
            .field("handTutorial", &M::handTutorial)
            .field("iconChapter", &M::iconChapter)
            .field("lock_Chapter", &M::lock_Chapter)
            .field("complete_Chapter", &M::complete_Chapter)
            .field("Object_BG", &M::Object_BG)
            .field("popupSetting", &M::popupSetting)
            .field("contentPopupSetting", &M::contentPopupSetting)
            .field("musicOn", &M::musicOn)
            .field("musicOff", &M::musicOff)
            .field("soundOn", &M::soundOn)
            .field("soundOff", &M::soundOff)
            .field("vibrateOn", &M::vibrateOn)
            .field("vibrateOff", &M::vibrateOff)
            .field("numberChapter", &M::numberChapter)
            .op("ClickButtonTapToStart", &M::ClickButtonTapToStart)
            .op("ClickButtonSelectChapter", &M::ClickButtonSelectChapter)
            .op("ShowPopupUnlockChapter", &M::ShowPopupUnlockChapter)
            .op("ClocePopupUnlockChapter", &M::ClocePopupUnlockChapter)
            .op("WatchAdsUnlockChapter", &M::WatchAdsUnlockChapter)
            .op("ClickButtonSetting", &M::ClickButtonSetting)
            .op("ClickButtonCloseSetting", &M::ClickButtonCloseSetting)
            .op("ButtonMusic", &M::ButtonMusic)
            .op("ButtonSound", &M::ButtonSound)
            .op("ButtonVibrate", &M::ButtonVibrate)
            .op("SetupMusicSetting", &M::SetupMusicSetting)
            .op("SetupSoundSetting", &M::SetupSoundSetting)
            .op("SetupVibrateSetting", &M::SetupVibrateSetting);
    }

    // The Update operations matter after start-up: the component runs them itself only in Start,
    // so invoking one by name is how a later switch change reaches its sources.
    static void registerSettings(engine::TypeRegistry& r) {
        using S = SettingsManager;
        r.add<S>(S::kTypeName)
            .field("_audioClickBt", &S::_audioClickBt)
            .field("_dragWrong", &S::_dragWrong)
            .field("_levelComplete", &S::_levelComplete)
            .field("_btNext", &S::_btNext)
            .field("_isSettingsOn", &S::_isSettingsOn)
            .field("_isVibrateOn", &S::_isVibrateOn)
            .field("_soundAudio", &S::_soundAudio)
            .field("_musicAudio", &S::_musicAudio)
            .op("UpdateMusic", &S::UpdateMusic)
            .op("UpdateSound", &S::UpdateSound)
            .op("UpdateVibrate", &S::UpdateVibrate)
            .op("ChangeSound", &S::ChangeSound);
    }

    // The cast on StartEffect spells out the float signature, which keeps the choice of function
    // definite even where the name is overloaded.
    static void registerScoreAndCoin(engine::TypeRegistry& r) {
        using E = EffectUpScore;
        r.add<E>(E::kTypeName)
            .field("timeEffect", &E::timeEffect)
            .field("runTime", &E::runTime)
            .field("timeHalfEffect", &E::timeHalfEffect)
            .field("colorEffect", &E::colorEffect)
            .field("addSizeFont", &E::addSizeFont)
            .field("myText", &E::myText)
            .field("mesEffect", &E::mesEffect)
            .field("oldColor", &E::oldColor)
            .field("oldSize", &E::oldSize)
            .field("stepScore", &E::stepScore)
            .field("stepColor", &E::stepColor)
            .field("stepSize", &E::stepSize)
            .field("runUp", &E::runUp)
            .field("scoreNew", &E::scoreNew)
            .field("scoreRun", &E::scoreRun)
            .op("StartEffect", static_cast<void (E::*)(float)>(&E::StartEffect));
        r.add<EffectCoin>(EffectCoin::kTypeName)
            .op("SetUp", static_cast<void (EffectCoin::*)(engine::Vector3)>(&EffectCoin::SetUp));
        // Registered by name alone, since the class has no data members and takes its number from
        // stored progress.
        r.add<SolvedLevelsCounter>(SolvedLevelsCounter::kTypeName);
        r.add<LanguageButton>(LanguageButton::kTypeName).op("Next", &LanguageButton::Next);
    }

    // The references to image, sprite, text and rectTransform are looked up again in Awake or
    // Start, so a value given to them earlier is replaced. The plain numbers and rectangles are
    // read while running, so changing them by name has a visible effect.
    static void registerEffects(engine::TypeRegistry& r) {
        r.add<Shining>(Shining::kTypeName)
            .field("width", &Shining::width)
            .field("shiningTime", &Shining::shiningTime)
            .field("image", &Shining::image)
            .field("sprite", &Shining::sprite)
            .field("waitForSeconds", &Shining::waitForSeconds);
        r.add<BoxGiftProcess>(BoxGiftProcess::kTypeName).op("Hide", &BoxGiftProcess::Hide);
        r.add<UICanvasScale>(UICanvasScale::kTypeName)
            .field("screenRatioScale", &UICanvasScale::screenRatioScale)
            .field("rect", &UICanvasScale::rect)
            .field("rectTransform", &UICanvasScale::rectTransform);
        r.add<UITextScale>(UITextScale::kTypeName)
            .field("ratio", &UITextScale::ratio)
            .field("rect", &UITextScale::rect)
            .field("text", &UITextScale::text)
            .field("rectTransform", &UITextScale::rectTransform);
    }
};

// A new component type belongs in one of these helpers; if private members are to be listed, its
// class must also befriend GameUiRegistration.
void registerGameUiTypes(engine::TypeRegistry& registry) {
    GameUiRegistration::registerMenu(registry);
    GameUiRegistration::registerSettings(registry);
    GameUiRegistration::registerScoreAndCoin(registry);
    GameUiRegistration::registerEffects(registry);
}
