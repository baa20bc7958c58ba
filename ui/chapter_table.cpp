#include "ui/chapter_table.h"

#include <string>

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "shell/constant.h"

namespace chapter_table {

std::optional<Chapter> ChapterOf(int32_t number) {
    if (number < 0 || number >= kChapterCount) return std::nullopt;
    return static_cast<Chapter>(number);
}

std::optional<DataChapter> RowOf(const std::vector<DataChapter>& rows, Chapter chapter) {
    const auto index = static_cast<size_t>(chapter);
    if (index < rows.size()) return rows[index];
    engine::Debug::LogWarning("GameManager.listChapter: no row for chapter " +
                              std::string(engine::EnumName(chapter)) + " (index " +
                              std::to_string(index) + ")");
    return std::nullopt;
}

bool IsUnlocked(Chapter chapter) {
    return engine::PlayerPrefs::GetInt(Constant::ChapterKey(Constant::UnlockChapter, chapter), 0) !=
           0;
}

void StoreUnlocked(Chapter chapter) {
    engine::PlayerPrefs::SetInt(Constant::ChapterKey(Constant::UnlockChapter, chapter), 1);
}

bool IsCompleted(Chapter chapter, int32_t maxLevel) {
    const std::string key = Constant::ChapterKey(Constant::MAXLEVEL_CHAPTER, chapter);
    return engine::PlayerPrefs::GetInt(key, 1) > maxLevel;
}

}  // namespace chapter_table
