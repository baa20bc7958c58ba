/*
 * Labels the scene with the stored current level, taken from the main sequence's key or from the
 * current chapter's own.
 */
#include "shell/gameplay_placeholder.h"

#include "engine/prefs/player_prefs.h"
#include "shell/constant.h"
#include "shell/game_manager.h"

std::string GamePlayPlaceholder::LevelTitle() {
    Chapter chapter = GameManager::Instance()->currentChapter;
    // `Max` never forms a key, so it must be turned away before ChapterKey is called.
    if (!IsChapter(chapter))
        return "Level " + std::to_string(engine::PlayerPrefs::GetInt(Constant::CURRENTLEVEL, 1));
    int level = engine::PlayerPrefs::GetInt(
        Constant::ChapterKey(Constant::CURRENTLEVEL_CHAPTER, chapter), 1);
    return std::string(engine::EnumName(chapter)) + " " + std::to_string(level);
}

void GamePlayPlaceholder::Awake() {
    if (engine::Text* label = title.get()) label->text = LevelTitle();
}
