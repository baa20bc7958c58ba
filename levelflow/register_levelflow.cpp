/*
 * Makes the game scene's controller and LevelControl known to the type registry by name, and gives
 * the shell a way to decode the coming level's pictures. registerLevelflowTypes is the entry
 * point: it hands over the prefetch callback, then registers the popup type, the controller's
 * fields and operations, and the level-side switch. The callback serves the screens shown before
 * the game scene and works out the template through the same functions that scene uses, so both
 * arrive at the same level.
 */
#include "levelflow/register_levelflow.h"

#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_codecs.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "levelflow/game_play_manager.h"
#include "levelflow/level_control.h"
#include "levelflow/level_numbers.h"
#include "modes/level_manager.h"
#include "shell/level_ahead.h"
#include "ui/animation_popup.h"

// Each entry pairs a name given as text with a member pointer. The compiler checks the pointer but
// not the text, so renaming a member leaves its registered name as it was. Spellings such as
// commingSoon and CLickButtonLaterChapter are part of those names.
struct LevelflowRegistration {
    using GPM = GamePlayManager;

    // Fields that hold run state are listed beside the scene references. Values given to
    // gameState, clickNext, useHint or currentLevel before Start do not last: SetupLevel resets
    // the first three and takes the level from stored progress.
    static void GamePlayFields(engine::TypeRegistry& r) {
        r.add<GPM>("GamePlayManager")
            .field("gameMode", &GPM::gameMode)
            .field("gameState", &GPM::gameState)
            .field("textLevel", &GPM::textLevel)
            .field("textQuest", &GPM::textQuest)
            .field("btnHint", &GPM::btnHint)
            .field("btnNext", &GPM::btnNext)
            .field("fxWin", &GPM::fxWin)
            .field("commingSoon", &GPM::commingSoon)
            .field("iconSuccess", &GPM::iconSuccess)
            .field("parentLevel", &GPM::parentLevel)
            .field("transitionNext", &GPM::transitionNext)
            .field("currentLevel", &GPM::currentLevel)
            .field("currentLevel_FixHint", &GPM::currentLevel_FixHint)
            .field("levelManager", &GPM::levelManager)
            .field("clickNext", &GPM::clickNext)
            .field("tutorial_lv1", &GPM::tutorial_lv1)
            .field("tutorial_lv2", &GPM::tutorial_lv2)
            .field("tutorial_lv3", &GPM::tutorial_lv3)
            .field("tutorial_lv7", &GPM::tutorial_lv7)
            .field("tutorial_lv8", &GPM::tutorial_lv8)
            .field("tutorial_lv13", &GPM::tutorial_lv13)
            .field("showTutLv2", &GPM::showTutLv2)
            .field("music", &GPM::music)
            .field("sound", &GPM::sound)
            .field("vibrate", &GPM::vibrate)
            .field("musicOn", &GPM::musicOn)
            .field("musicOff", &GPM::musicOff)
            .field("soundOn", &GPM::soundOn)
            .field("soundOff", &GPM::soundOff)
            .field("vibrateOn", &GPM::vibrateOn)
            .field("vibrateOff", &GPM::vibrateOff)
            .field("settingAnimator", &GPM::settingAnimator)
            .field("settingOn", &GPM::settingOn)
            .field("settingOff", &GPM::settingOff)
            .field("activeSetting", &GPM::activeSetting);
        // A second add for the same type and name; GamePlayOperations makes a third. The split
        // relies on the registry extending the existing entry rather than starting it anew.
        r.add<GPM>("GamePlayManager")
            .field("popupRate", &GPM::popupRate)
            .field("contentPopRate", &GPM::contentPopRate)
            .field("starOn", &GPM::starOn)
            .field("starOff", &GPM::starOff)
            .field("_Star", &GPM::_Star)
            .field("Rate", &GPM::Rate)
            .field("Rate_success", &GPM::Rate_success)
            .field("popupQuit", &GPM::popupQuit)
            .field("contentPopQuit", &GPM::contentPopQuit)
            .field("hintObject", &GPM::hintObject)
            .field("useHint", &GPM::useHint)
            .field("fx_emoji", &GPM::fx_emoji)
            .field("listMaterialEmoji", &GPM::listMaterialEmoji)
            .field("modeDraw_Line", &GPM::modeDraw_Line)
            .field("modeDelete_onMouseEvent", &GPM::modeDelete_onMouseEvent)
            .field("modeDelete_Erase", &GPM::modeDelete_Erase)
            .field("modeSearch_Glass", &GPM::modeSearch_Glass)
            .field("modeXray_Glass", &GPM::modeXray_Glass)
            .field("isShowHint", &GPM::isShowHint)
            .field("modeDrag_Tut", &GPM::modeDrag_Tut)
            .field("modeDrag_corou", &GPM::modeDrag_corou)
            .field("listUIMode", &GPM::listUIMode)
            .field("popupCompleteChapter", &GPM::popupCompleteChapter)
            .field("contentPopupCompleteChapter", &GPM::contentPopupCompleteChapter)
            .field("listAvatarChapter", &GPM::listAvatarChapter)
            .field("avatarChapter", &GPM::avatarChapter)
            .field("textChapter", &GPM::textChapter)
            .field("popupUnlockChapter", &GPM::popupUnlockChapter)
            .field("contentPopupUnlockChapter", &GPM::contentPopupUnlockChapter)
            .field("popupLevelNotLoaded", &GPM::popupLevelNotLoaded)
            .field("contentPopupLevelNotLoaded", &GPM::contentPopupLevelNotLoaded)
            .field("btnSkipLevel", &GPM::btnSkipLevel)
            .field("closeRate", &GPM::closeRate)
            .field("DevMode", &GPM::DevMode)
            .field("input", &GPM::input)
            .field("clickCheat", &GPM::clickCheat);
    }

    // SetupLevel is listed but ReplaceLevel is not: called by name, SetupLevel rebuilds the level
    // without the picture hand-over that Advance gets through ReplaceLevel. Advance and StopEmoji
    // are not listed either; ClickButtonNext reaches them. WinLevel takes an argument, the delay
    // in seconds before the Next button shows.
    static void GamePlayOperations(engine::TypeRegistry& r) {
        r.add<GPM>("GamePlayManager")
            .op("SetupLevel", &GPM::SetupLevel)
            .op("SetupMode", &GPM::SetupMode)
            .op("ClickButtonHint", &GPM::ClickButtonHint)
            .op("ShowHintSuccess", &GPM::ShowHintSuccess)
            .op("CheckHintTut", &GPM::CheckHintTut)
            .op("WinLevel", &GPM::WinLevel)
            .op("ShowEmoji", &GPM::ShowEmoji)
            .op("ShowButtonNext", &GPM::ShowButtonNext)
            .op("ClickButtonNext", &GPM::ClickButtonNext)
            .op("HideCommingSoon", &GPM::HideCommingSoon)
            .op("CompleteChapter", &GPM::CompleteChapter)
            .op("ClickButtonCompleteChapter", &GPM::ClickButtonCompleteChapter)
            .op("ShowPopupUnlockChapter", &GPM::ShowPopupUnlockChapter)
            .op("CLickButtonLaterChapter", &GPM::CLickButtonLaterChapter)
            .op("ClickButtonSkipLevel", &GPM::ClickButtonSkipLevel)
            .op("ClickButtonMenu", &GPM::ClickButtonMenu)
            .op("ClickButtonSetting", &GPM::ClickButtonSetting)
            .op("ButtonMusic", &GPM::ButtonMusic)
            .op("ButtonSound", &GPM::ButtonSound)
            .op("ButtonVibrate", &GPM::ButtonVibrate)
            .op("SetupMusicSetting", &GPM::SetupMusicSetting)
            .op("SetupSoundSetting", &GPM::SetupSoundSetting)
            .op("SetupVibrateSetting", &GPM::SetupVibrateSetting)
            .op("ShowPopRateUs", &GPM::ShowPopRateUs)
            .op("Rate_Star", &GPM::Rate_Star)
            .op("ClosePopRate", &GPM::ClosePopRate)
            .op("OpenPopupQuit", &GPM::OpenPopupQuit)
            .op("ClosePopupQuit", &GPM::ClosePopupQuit)
            .op("QuitGame", &GPM::QuitGame)
            .op("ClickVibration", &GPM::ClickVibration)
            .op("Cheat", &GPM::Cheat)
            .op("CheckCheat", &GPM::CheckCheat)
            .op("Hacklevel", &GPM::Hacklevel);
    }

    // A level template can bind CallWin to one of its own events, so the operation is registered
    // along with the fields. It is separate from the controller's WinLevel, which is what stores
    // progress.
    static void LevelSide(engine::TypeRegistry& r) {
        r.add<LevelControl>("LevelControl")
            .field("_contentObj", &LevelControl::_contentObj)
            .field("_winObj", &LevelControl::_winObj)
            .field("_anim", &LevelControl::_anim)
            .field("_waitToWin", &LevelControl::_waitToWin)
            .field("_questEN", &LevelControl::_questEN)
            .op("CallWin", &LevelControl::CallWin);
    }
};

void registerLevelflowTypes(engine::TypeRegistry& registry) {
    // The boot screen and the menu sit below the level flow; this is how they have the game
    // scene's pictures and the level they lead to decoded while they show.
    SetOpeningLevelPrefetch([](Chapter chapter) {
        // Materials are loaded once a run and kept: their pictures are worth decoding ahead
        // only before the game scene first opens.
        static bool materialsLoaded = false;
        // The first call passes true and later ones false, whichever chapter is asked for, because
        // the flag is one static shared by all calls. The file belongs to the scene that
        // ClickButtonCompleteChapter loads as GamePlay.
        engine::Sprite::PrefetchPicturesOf("scenes/GamePlay.json", !materialsLoaded);
        // Set after the call above, which still needs the old value; set before it, even the first
        // call would pass false.
        materialsLoaded = true;
        // Stored progress is read at this moment, so the path follows the level reached by now.
        // With main level 12 stored and no templates hidden it is Levels/Level12, the same path
        // SetupMainLevel loads.
        const std::string path = levelflow::OpeningTemplatePath(chapter);
        // Empty for a chapter without a table row; then only the scene's own pictures are asked
        // for.
        if (!path.empty()) engine::Sprite::PrefetchPicturesOf(path + ".json");
    });
    // The controller opens and closes its popups through AnimationPopup::Instance(), so that type
    // is registered together with it.
    registerAnimationPopupType(registry);
    LevelflowRegistration::GamePlayFields(registry);
    LevelflowRegistration::GamePlayOperations(registry);
    LevelflowRegistration::LevelSide(registry);
}
