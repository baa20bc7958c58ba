/*
 * Tells the engine's type registry which members of the shell's components can be reached by name.
 * Each type is added under a string, and chained calls then pair further strings with member
 * pointers. The strings are the outward names and the pointers the C++ side, so the two can change
 * separately. registerShellTypes is the entry point and runs the groups one after another on the
 * registry it is given.
 */
#include "shell/register_shell.h"

#include "shell/database.h"
#include "shell/escape_manager.h"
#include "shell/facebook_event_manager.h"
#include "shell/game_manager.h"
#include "shell/login_7day.h"
#include "shell/splash.h"

// Splash declares this struct a friend, so the functions here could also name that class's private
// members, which a free function could not. The functions are static and keep no state; the
// registry passed in receives everything.
struct ShellRegistration {
    // The strings must match what scenes and bindings spell, odd capitals included: an operation
    // bound as "PLaySoundButton" is not found under a tidied name. When a C++ member is renamed,
    // change the pointer and leave the string alone.
    static void registerGameManager(engine::TypeRegistry& r) {
        r.add<GameManager>("GameManager")
            .field("buildTest", &GameManager::buildTest)
            .field("maxLevel", &GameManager::maxLevel)
            .field("audioBG", &GameManager::audioBG)
            .field("audioButton", &GameManager::audioButton)
            .field("audioWin", &GameManager::audioWin)
            .field("audioOutLevel", &GameManager::audioOutLevel)
            .field("audioAchieved", &GameManager::audioAchieved)
            .field("audioNext", &GameManager::audioNext)
            .field("audioItems", &GameManager::audioItems)
            .field("ratioScale", &GameManager::ratioScale)
            .field("loadRemoveConfigSuccess", &GameManager::loadRemoveConfigSuccess)
            .field("isIOS", &GameManager::isIOS)
            .field("hint_Content_iOS", &GameManager::hint_Content_iOS)
            .field("listLevelHint_iOS", &GameManager::listLevelHint_iOS)
            .field("currentChapter", &GameManager::currentChapter)
            .field("listChapter", &GameManager::listChapter)
            .field("startTimePlay", &GameManager::startTimePlay)
            .field("timePlay", &GameManager::timePlay)
            .field("firebaseIsReady", &GameManager::firebaseIsReady)
            .field("leveltest", &GameManager::leveltest)
            .op("PLaySoundButton", &GameManager::PLaySoundButton)
            .op("PlaySoundWin", &GameManager::PlaySoundWin)
            .op("PlaySoundNext", &GameManager::PlaySoundNext)
            .op("PlaySoundItems", &GameManager::PlaySoundItems)
            .op("PlaySoundOutLevel", &GameManager::PlaySoundOutLevel)
            .op("PlaySoundAchieved", &GameManager::PlaySoundAchieved)
            .op("SetupMusic", &GameManager::SetupMusic)
            .op("SetupSound", &GameManager::SetupSound)
            .op("CheckScreen", &GameManager::CheckScreen)
            .op("LoadScene", &GameManager::LoadScene)
            .op("SaveTimePlay", &GameManager::SaveTimePlay)
            .op("PauseGameShowAds", &GameManager::PauseGameShowAds)
            .op("PauseAudioBG", &GameManager::PauseAudioBG)
            .op("ShowMessage", &GameManager::ShowMessage)
            .op("LogEventFirebase", &GameManager::LogEventFirebase);
    }

    // The "database" field is the in-memory record itself, the same object whose reward count the
    // ad callback raises, so a value set through the registry is seen by that callback too.
    static void registerDatabase(engine::TypeRegistry& r) {
        r.add<Database>("Database")
            .field("database", &Database::database)
            .field("lastTimePlay", &Database::lastTimePlay)
            .field("isFirstSession", &Database::isFirstSession)
            .field("dayActive", &Database::dayActive)
            .op("ReadData", &Database::ReadData)
            .op("SaveData", &Database::SaveData)
            .op("SetStartDate", &Database::SetStartDate)
            .op("SetDiamond", &Database::SetDiamond)
            .op("UnlockSkinHop", &Database::UnlockSkinHop);
    }

    static void registerSmallTypes(engine::TypeRegistry& r) {
        // For a type without a kTypeName, the string given here is also what TypeNameOf returns,
        // and so becomes part of the name of an object that Singleton creates.
        r.add<EscapeManager>("EscapeManager")
            .field("currentPopup", &EscapeManager::currentPopup)
            .op("ChangeCurrentPopup", &EscapeManager::ChangeCurrentPopup);
        // Of the boot steps, LoadScene is the one exposed; the coroutine and its helpers stay out
        // of reach by name.
        r.add<Splash>("Splash")
            .field("imageFill", &Splash::imageFill)
            .op("LoadScene", &Splash::LoadScene);
        r.add<UILogin7Day>("UILogin7Day")
            .field("countLogin", &UILogin7Day::countLogin)
            .op("SetCountLogin", &UILogin7Day::SetCountLogin);
    }
};

// FacebookEventManager registers itself through its own static function, so its names are not
// found in the struct above.
void registerShellTypes(engine::TypeRegistry& registry) {
    ShellRegistration::registerGameManager(registry);
    ShellRegistration::registerDatabase(registry);
    ShellRegistration::registerSmallTypes(registry);
    FacebookEventManager::RegisterType(registry);
}
