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

// Which template plays which level is worked out here and only here: the game scene's set-up,
// the decode ahead of the level the game scene will open, and the decode ahead of the next
// level at a win all ask these, so that what is decoded ahead is what is then played.

/// The last level of `chapter` (`Max`: the main sequence, `GameManager.maxLevel`); 0 when the
/// chapter has no row in the chapter table (no upper bound known).
int32_t LastLevelOf(Chapter chapter);
/// Whether `chapter` has a row in the shell's chapter table (the main sequence always has).
bool HasLevelTable(Chapter chapter);
/// The level the game scene opens now for `chapter`: the stored one, made playable. `note`
/// receives a line for the debug log when the stored number had to change.
int32_t OpeningLevel(Chapter chapter, std::string* note);

/// The template that plays level `level` of `chapter` with the shell's tables: main levels step
/// over the hidden iOS hint-content templates while those are hidden.
struct LevelTemplate {
    int32_t number = 0;  // the N of ".../Level" + N
    std::string path;    // "Levels/Level12", "LevelsChapterHuman/Level3"
};
LevelTemplate TemplateOf(Chapter chapter, int32_t level);
/// The template the game scene opens now for `chapter`; "" when the chapter has no row in the
/// chapter table.
std::string OpeningTemplatePath(Chapter chapter);
/// The template of the level after `level`; "" when `level` is the last of its sequence.
std::string NextTemplatePath(Chapter chapter, int32_t level);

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
