// A level whose template cannot be loaded (missing, broken, nested past what is read) would
// leave an empty play area that cannot be won: the player is told so and offered a way on.

#include "engine/core/log.h"
#include "levelflow/game_play_manager.h"
#include "modes/scene_helpers.h"
#include "shell/game_manager.h"
#include "shell/progress.h"
#include "ui/animation_popup.h"

namespace {
constexpr float kPopupSeconds = 0.25f;
}  // namespace

void GamePlayManager::ShowLevelNotLoaded(bool nextLevelExists) {
    engine::Debug::LogWarning("level " + std::to_string(currentLevel) +
                              " cannot be played: its template did not load; offering the menu" +
                              (nextLevelExists ? " and the next level" : ""));
    scene::SetShown(btnSkipLevel, nextLevelExists);
    scene::SetShown(popupLevelNotLoaded, true);
    if (contentPopupLevelNotLoaded)
        AnimationPopup::Instance()->ShowPopup(*contentPopupLevelNotLoaded, TypePopup::Scale,
                                              kPopupSeconds);
}

void GamePlayManager::ClickButtonSkipLevel() {
    GameManager* shell = GameManager::Instance();
    shell->PLaySoundButton();
    // Played past, not won: the furthest level won stays where it is.
    Progress::PlayLevel(currentLevel + 1, shell->currentChapter);
    Advance();
}
