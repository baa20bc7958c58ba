#pragma once
/// What the menu asks about a chapter: its row in the shell's chapter table, whether it is
/// open, whether its furthest won level has passed its last one. Rows are indexed by the
/// Chapter value; a table with a missing row is content to fix, never a crash.

#include <cstdint>
#include <optional>
#include <vector>

#include "shell/game_types.h"

namespace chapter_table {

inline constexpr int32_t kChapterCount = static_cast<int32_t>(Chapter::Max);

/// The chapter of a number 0 to 3; nothing for any other number.
std::optional<Chapter> ChapterOf(int32_t number);

/// The row of `chapter` in `rows`; nothing (and a log line naming the chapter) when absent.
std::optional<DataChapter> RowOf(const std::vector<DataChapter>& rows, Chapter chapter);

/// The chapter has been unlocked.
bool IsUnlocked(Chapter chapter);
/// Unlocks the chapter for good.
void StoreUnlocked(Chapter chapter);
/// The chapter's furthest won level is past its `maxLevel` levels.
bool IsCompleted(Chapter chapter, int32_t maxLevel);

}  // namespace chapter_table
