#pragma once
/// Level numbers, template numbers, resource paths and titles. A level number is what the
/// player sees and what the progress keys store; a template number is the N of
/// "Levels/Level" + N. They differ only while the iOS hint-content templates are hidden.

#include <cstdint>
#include <string>
#include <vector>

#include "shell/game_types.h"

namespace levelflow {

/// The template that plays main-sequence level `level`. With `skipHidden`, the template numbers
/// in `hidden` (ascending) are stepped over: each hidden number at or below the running
/// position pushes the level one template further.
int32_t TemplateNumberFor(int32_t level, bool skipHidden, const std::vector<int32_t>& hidden);

/// "Levels/Level12".
std::string MainTemplatePath(int32_t templateNumber);
/// "LevelsChapterHuman/Level3".
std::string ChapterTemplatePath(Chapter chapter, int32_t level);
/// The template the game scene opens now for `chapter` (`Max`: the main sequence), picked from
/// the stored progress and the shell's tables as the game scene's set-up picks it; "" when the
/// chapter has no row in the chapter table.
std::string OpeningTemplatePath(Chapter chapter);

/// A shown text as the string tables name it: a key and the values for its "{0}", "{1}".
struct TextKey {
    std::string key;
    std::vector<std::string> args;
};

/// "LEVEL 12" / "关卡12".
TextKey MainLevelTitleKey(int32_t level);
/// "HUMAN - LEVEL 3".
TextKey ChapterLevelTitleKey(Chapter chapter, int32_t level);
/// The chapter's name in capitals ("CIRCLE").
TextKey ChapterUpperNameKey(Chapter chapter);

/// The same texts in the current language.
std::string MainLevelTitle(int32_t level);
std::string ChapterLevelTitle(Chapter chapter, int32_t level);
std::string ChapterUpperName(Chapter chapter);

/// A stored level number made safe to play: above `lastLevel` it becomes `lastLevel`, below 1
/// it becomes 1. `lastLevel` below 1 means the sequence length is unknown and sets no upper
/// bound. `note` receives a line for the debug log when the number had to change.
int32_t PlayableLevel(int32_t stored, int32_t lastLevel, std::string* note);

}  // namespace levelflow
