#include "levelflow/level_numbers.h"

#include <cctype>

namespace levelflow {

int32_t TemplateNumberFor(int32_t level, bool skipHidden, const std::vector<int32_t>& hidden) {
    int32_t templateNumber = level;
    if (!skipHidden) return templateNumber;
    int32_t skipped = 0;
    for (int32_t entry : hidden) {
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

std::string MainLevelTitle(int32_t level) {
    return "关卡" + std::to_string(level);
}

std::string ChapterUpperName(Chapter chapter) {
    std::string name(engine::EnumName(chapter));
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::string ChapterLevelTitle(Chapter chapter, int32_t level) {
    return ChapterUpperName(chapter) + " - LEVEL " + std::to_string(level);
}

int32_t PlayableLevel(int32_t stored, int32_t lastLevel, std::string* note) {
    int32_t level = stored;
    if (lastLevel >= 1 && level > lastLevel) level = lastLevel;
    if (level < 1) level = 1;
    if (note && level != stored)
        *note = "stored level " + std::to_string(stored) + " is outside 1.." +
                (lastLevel >= 1 ? std::to_string(lastLevel) : std::string("?")) + "; playing " +
                std::to_string(level);
    return level;
}

}  // namespace levelflow
