// Level numbers, template numbers, titles and paths.

#include "levelflow/level_numbers.h"

#include <gtest/gtest.h>

#include "engine/core/strings.h"

namespace {

const std::vector<int32_t> kHiddenOnIos = {1, 3, 4, 8, 17, 25, 26, 31, 47, 50, 62, 103, 124, 151};

struct TemplateCase {
    int32_t level;
    bool skipHidden;
    int32_t templateNumber;
};

class TemplateNumberTest : public ::testing::TestWithParam<TemplateCase> {};

// Skipping counts only the shown templates. For level 13 the hidden numbers up to the result are
// 1, 3, 4, 8 and 17, five in all, so 13 + 5 = 18. Without skipping, the level number is the
// template number.
TEST_P(TemplateNumberTest, MapsLevelToTemplate) {
    const TemplateCase& c = GetParam();
    EXPECT_EQ(levelflow::TemplateNumberFor(c.level, c.skipHidden, kHiddenOnIos), c.templateNumber)
        << "level " << c.level;
}

// With the hidden templates skipped, the shown templates run 2, 5, 6, 7, 9, ..., 16, 18, ...
INSTANTIATE_TEST_SUITE_P(IosHintContent, TemplateNumberTest,
                         ::testing::Values(TemplateCase{1, true, 2}, TemplateCase{2, true, 5},
                                           TemplateCase{3, true, 6}, TemplateCase{4, true, 7},
                                           TemplateCase{5, true, 9}, TemplateCase{11, true, 15},
                                           TemplateCase{12, true, 16}, TemplateCase{13, true, 18},
                                           TemplateCase{1, false, 1}, TemplateCase{5, false, 5},
                                           TemplateCase{433, false, 433}));

// The range runs past the last hidden number, 151, so every gap is crossed. The result must also
// grow strictly from level to level, so no two levels share a template.
TEST(TemplateNumber, NeverLandsOnAHiddenTemplate) {
    for (int32_t level = 1; level <= 200; ++level) {
        int32_t t = levelflow::TemplateNumberFor(level, true, kHiddenOnIos);
        for (int32_t hidden : kHiddenOnIos) EXPECT_NE(t, hidden) << "level " << level;
        if (level > 1) {
            EXPECT_GT(t, levelflow::TemplateNumberFor(level - 1, true, kHiddenOnIos));
        }
    }
}

TEST(LevelTitles, MainAndChapterInBothLanguages) {
    struct Case {
        const char *language, *main12, *human3, *circle;
    } cases[] = {{"zh", "关卡12", "人情 - 关卡3", "圆圈"},
                 {"en", "LEVEL 12", "HUMAN - LEVEL 3", "CIRCLE"}};
    for (const Case& c : cases) {
        // The language is a global setting and has to be chosen before each group of titles is
        // built. After the loop it stays at English, the last row.
        engine::Strings::SetLanguage(c.language);
        EXPECT_EQ(levelflow::MainLevelTitle(12), c.main12);
        EXPECT_EQ(levelflow::ChapterLevelTitle(Chapter::Human, 3), c.human3);
        EXPECT_EQ(levelflow::ChapterUpperName(Chapter::Circle), c.circle);
    }
}

TEST(LevelPaths, MainAndChapter) {
    EXPECT_EQ(levelflow::MainTemplatePath(12), "Levels/Level12");
    EXPECT_EQ(levelflow::ChapterTemplatePath(Chapter::Human, 3), "LevelsChapterHuman/Level3");
    EXPECT_EQ(levelflow::ChapterTemplatePath(Chapter::Cheating, 1), "LevelsChapterCheating/Level1");
}

// The highest level of the sequence is last. A stored number above it plays last (7 with last 5
// gives 5), anything below 1 plays 1, and a last of 0 sets no upper limit (40 stays 40).
struct StoredCase {
    int32_t stored;
    int32_t last;
    int32_t played;
};

class PlayableLevelTest : public ::testing::TestWithParam<StoredCase> {};

TEST_P(PlayableLevelTest, ClampsIntoTheSequence) {
    const StoredCase& c = GetParam();
    std::string note;
    EXPECT_EQ(levelflow::PlayableLevel(c.stored, c.last, &note), c.played);
    // The note is filled exactly when the number was changed, so an unchanged level must leave it
    // empty.
    EXPECT_EQ(note.empty(), c.stored == c.played) << note;
}

INSTANTIATE_TEST_SUITE_P(Stored, PlayableLevelTest,
                         ::testing::Values(StoredCase{7, 5, 5}, StoredCase{5, 5, 5},
                                           StoredCase{1, 5, 1}, StoredCase{0, 5, 1},
                                           StoredCase{-3, 5, 1}, StoredCase{40, 0, 40}));

}  // namespace
