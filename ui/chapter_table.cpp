/*
 * Answers questions about chapters for the menu. Lookups by number or row check the range and give
 * nothing outside it, while unlocking and completion are passed on to Progress.
 */
#include "ui/chapter_table.h"

#include <string>

#include "engine/core/log.h"
#include "shell/progress.h"

namespace chapter_table {

std::optional<Chapter> ChapterOf(int32_t number) {
    // Tested before the cast, so the number equal to Chapter::Max is turned away as well.
    if (number < 0 || number >= kChapterCount) return std::nullopt;
    return static_cast<Chapter>(number);
}

std::optional<DataChapter> RowOf(const std::vector<DataChapter>& rows, Chapter chapter) {
    const auto index = static_cast<size_t>(chapter);
    // Returns a copy, independent of the table.
    if (index < rows.size()) return rows[index];
    engine::Debug::LogWarning("GameManager.listChapter: no row for chapter " +
                              std::string(engine::EnumName(chapter)) + " (index " +
                              std::to_string(index) + ")");
    return std::nullopt;
}

bool IsUnlocked(Chapter chapter) {
    return Progress::IsChapterUnlocked(chapter);
}

void StoreUnlocked(Chapter chapter) {
    Progress::UnlockChapter(chapter);
}

bool IsCompleted(Chapter chapter, int32_t maxLevel) {
    return Progress::IsChapterCompleted(chapter, maxLevel);
}

}  // namespace chapter_table
