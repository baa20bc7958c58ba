// The hidden developer mode of the game scene and its level jump.

#include <algorithm>

#include "engine/ui/input_field.h"
#include "levelflow/game_play_manager.h"
#include "levelflow/whole_number.h"
#include "modes/scene_helpers.h"
#include "shell/game_manager.h"
#include "shell/progress.h"

namespace {

/// Taps on the hidden control that stay without effect; the next one turns the mode on.
constexpr int32_t kSilentTaps = 10;

}  // namespace

void GamePlayManager::Cheat() {
    ++clickCheat;
    if (clickCheat <= kSilentTaps || !Progress::TakeOnce(Progress::Once::DeveloperMode)) return;
    // Every level of the main sequence counts as reached.
    Progress::ReachLevel(GameManager::Instance()->maxLevel);
    scene::SetShown(DevMode, true);
}

void GamePlayManager::CheckCheat() {
    if (Progress::Done(Progress::Once::DeveloperMode)) scene::SetShown(DevMode, true);
}

void GamePlayManager::Hacklevel() {
    if (!input) return;
    std::optional<int32_t> typed = levelflow::ParseWholeNumber(input->text);
    if (!typed) return;
    GameManager* shell = GameManager::Instance();
    int32_t level = std::min(*typed, shell->maxLevel);
    if (level < 1) return;
    Progress::PlayLevel(level, shell->currentChapter);
    JumpToStoredLevel();
}

void GamePlayManager::JumpToStoredLevel() {
    StopEmoji();
    ReplaceLevel();
    scene::SetShown(transitionNext, true);
    StartCoroutine(DeactiveObj(transitionNext));
}
