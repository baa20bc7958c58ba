/*
 * Turns stored progress into the level to play, the template that plays it and the titles shown
 * for it. PlayableLevel first brings the stored number into range, then TemplateOf maps it to a
 * path; only the main sequence can shift the number, to step over hidden templates. Limits and the
 * hidden list are read from GameManager, and the current level from Progress, at each call, so
 * nothing is kept here between calls.
 */
#include "levelflow/level_numbers.h"

#include "engine/core/strings.h"
#include "shell/game_manager.h"
#include "shell/progress.h"

namespace levelflow {

int32_t TemplateNumberFor(int32_t level, bool skipHidden, const std::vector<int32_t>& hidden) {
    int32_t templateNumber = level;
    if (!skipHidden) return templateNumber;
    int32_t skipped = 0;
    for (int32_t entry : hidden) {
        // The position reached so far is level + skipped, so this asks whether it is at or past
        // the hidden entry. Level 5 with 3 and 6 hidden: 5 >= 3 gives template 6, then 5 >= 6 - 1
        // gives 7. The list must ascend, since each skip shifts the later tests.
        if (level >= entry - skipped) {
            ++templateNumber;
            ++skipped;
        }
    }
    return templateNumber;
}

std::string MainTemplatePath(int32_t templateNumber) {
    return "Levels/Level" + std::to_string(templateNumber);
}

std::string ChapterTemplatePath(Chapter chapter, int32_t level) {
    return "LevelsChapter" + std::string(engine::EnumName(chapter)) + "/Level" +
           std::to_string(level);
}

bool HasLevelTable(Chapter chapter) {
    return !IsChapter(chapter) ||
           static_cast<size_t>(chapter) < GameManager::Instance()->listChapter.size();
}

int32_t LastLevelOf(Chapter chapter) {
    GameManager* shell = GameManager::Instance();
    if (!IsChapter(chapter)) return shell->maxLevel;
    return HasLevelTable(chapter) ? shell->listChapter[static_cast<size_t>(chapter)].maxLevel : 0;
}

int32_t OpeningLevel(Chapter chapter, std::string* note) {
    return PlayableLevel(Progress::CurrentLevel(chapter), LastLevelOf(chapter), note);
}

LevelTemplate TemplateOf(Chapter chapter, int32_t level) {
    if (IsChapter(chapter)) return {level, ChapterTemplatePath(chapter, level)};
    GameManager* shell = GameManager::Instance();
    const int32_t number =
        TemplateNumberFor(level, shell->hint_Content_iOS && shell->isIOS, shell->listLevelHint_iOS);
    return {number, MainTemplatePath(number)};
}

std::string OpeningTemplatePath(Chapter chapter) {
    if (!HasLevelTable(chapter)) return "";
    return TemplateOf(chapter, OpeningLevel(chapter, nullptr)).path;
}

std::string NextTemplatePath(Chapter chapter, int32_t level) {
    // Also true for a chapter without a table row, whose last level counts as 0.
    if (level >= LastLevelOf(chapter)) return "";
    return TemplateOf(chapter, level + 1).path;
}

TextKey MainLevelTitleKey(int32_t level) {
    return {"title.level", {std::to_string(level)}};
}

TextKey ChapterLevelTitleKey(Chapter chapter, int32_t level) {
    return {"title.level." + std::string(engine::EnumName(chapter)), {std::to_string(level)}};
}

TextKey ChapterUpperNameKey(Chapter chapter) {
    return {"chapter.upper." + std::string(engine::EnumName(chapter)), {}};
}

std::string MainLevelTitle(int32_t level) {
    TextKey t = MainLevelTitleKey(level);
    return engine::Strings::Format(t.key, t.args);
}

std::string ChapterLevelTitle(Chapter chapter, int32_t level) {
    TextKey t = ChapterLevelTitleKey(chapter, level);
    return engine::Strings::Format(t.key, t.args);
}

std::string ChapterUpperName(Chapter chapter) {
    return engine::Strings::Get(ChapterUpperNameKey(chapter).key);
}

int32_t PlayableLevel(int32_t stored, int32_t lastLevel, std::string* note) {
    int32_t level = stored;
    // Stored 120 with 100 levels plays 100. Stored 0 with an unknown length passes this test
    // unchanged and becomes 1 below.
    if (lastLevel >= 1 && level > lastLevel) level = lastLevel;
    if (level < 1) level = 1;
    if (note && level != stored)
        *note = "stored level " + std::to_string(stored) + " is outside 1.." +
                (lastLevel >= 1 ? std::to_string(lastLevel) : std::string("?")) + "; playing " +
                std::to_string(level);
    return level;
}

}  // namespace levelflow
