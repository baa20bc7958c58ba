// The hidden developer mode of the game scene and its level jump.

#include <algorithm>

#include "engine/prefs/player_prefs.h"
#include "engine/ui/input_field.h"
#include "levelflow/game_play_manager.h"
#include "levelflow/scene_helpers.h"
#include "levelflow/whole_number.h"
#include "shell/constant.h"
#include "shell/game_manager.h"

namespace {

/// Its presence means developer mode is on.
constexpr const char* kCheatLevel = "CheatLevel";
/// Taps on the hidden control that stay without effect; the next one turns the mode on.
constexpr int32_t kSilentTaps = 10;

}  // namespace

void GamePlayManager::Cheat() {
    ++clickCheat;
    if (clickCheat <= kSilentTaps || engine::PlayerPrefs::HasKey(kCheatLevel)) return;
    engine::PlayerPrefs::SetInt(kCheatLevel, 1);
    // Every level of the main sequence counts as reached.
    engine::PlayerPrefs::SetInt(Constant::MAXLEVEL, GameManager::Instance()->maxLevel);
    levelflow::SetShown(DevMode, true);
}

void GamePlayManager::CheckCheat() {
    if (engine::PlayerPrefs::HasKey(kCheatLevel)) levelflow::SetShown(DevMode, true);
}

void GamePlayManager::Hacklevel() {
    if (!input) return;
    std::optional<int32_t> typed = levelflow::ParseWholeNumber(input->text);
    if (!typed) return;
    GameManager* shell = GameManager::Instance();
    int32_t level = std::min(*typed, shell->maxLevel);
    if (level < 1) return;
    if (IsChapter(shell->currentChapter))
        engine::PlayerPrefs::SetInt(
            Constant::ChapterKey(Constant::CURRENTLEVEL_CHAPTER, shell->currentChapter), level);
    else
        engine::PlayerPrefs::SetInt(Constant::CURRENTLEVEL, level);
    JumpToStoredLevel();
}

void GamePlayManager::JumpToStoredLevel() {
    StopEmoji();
    SetupLevel();
    levelflow::SetShown(transitionNext, true);
    StartCoroutine(DeactiveObj(transitionNext));
}
