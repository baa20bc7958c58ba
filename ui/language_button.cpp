/*
 * Moves to the next language, then plays the button sound.
 */
#include "ui/language_button.h"

#include "shell/game_manager.h"
#include "shell/language.h"

void LanguageButton::Next() {
    GameLanguage::PickNext();
    GameManager::Instance()->PLaySoundButton();
}
