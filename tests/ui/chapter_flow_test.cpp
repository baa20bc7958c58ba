// The chapter being played through the real scenes: the menu puts the game on the main
// sequence, a chapter button plays that chapter, the chapter's last level leads to the
// chapter-complete popup, and its button returns to the main sequence.

#include "engine/ui/text.h"
#include "levelflow/level_numbers.h"
#include "tests/ui/shipped_scenes_test_support.h"
#include "ui/menu_manager.h"

namespace gameuitest {
namespace {

using engine::PlayerPrefs;

using ChapterFlowTest = ShippedScenesTest;

TEST_F(ChapterFlowTest, MenuThenChapterThenItsEndThenTheMainSequence) {
    PlayerPrefs::SetInt("CurrentLevel", 4);
    PlayerPrefs::SetInt("MaxLevel", 4);
    for (const char* seen : {"FirstTutLv1", "FirstTutLv3", "FirstTutLv7"})
        PlayerPrefs::SetInt(seen, 1);
    PlayerPrefs::SetInt("FirstTutLv2", 0);
    PlayerPrefs::SetInt("Unlock_Chapter_Circle", 1);
    ASSERT_TRUE(engine::Engine::Get().LoadSceneImmediately("Boot"));
    GameManager* shell = GameManager::Instance();
    // The chapter's last level, however long the content makes the chapter.
    const int last = levelflow::LastLevelOf(Chapter::Circle);
    ASSERT_GT(last, 1);
    PlayerPrefs::SetInt("CurrentLevel_Chapter_Circle", last);
    ArriveIn("GamePlay");
    EXPECT_EQ(shell->currentChapter, Chapter::Max);

    shell->currentChapter = Chapter::Around;  // a chapter left over must not leak into the menu
    GamePlayManager::Instance()->ClickButtonMenu();
    ArriveIn("Menu1");
    EXPECT_EQ(shell->currentChapter, Chapter::Max);

    MenuManager::Instance()->ClickButtonSelectChapter(2);
    EXPECT_EQ(shell->currentChapter, Chapter::Circle);
    ArriveIn("GamePlay");
    GamePlayManager* game = GamePlayManager::Instance();
    EXPECT_EQ(shell->currentChapter, Chapter::Circle);
    EXPECT_EQ(game->currentLevel, last);
    EXPECT_EQ(game->textLevel->text, "CIRCLE - LEVEL " + std::to_string(last));

    game->ClickButtonNext();  // the chapter's last level
    RunSeconds(0.4f);
    EXPECT_TRUE(game->popupCompleteChapter->activeInHierarchy());
    EXPECT_EQ(game->textChapter->text, "CIRCLE");
    EXPECT_EQ(shell->currentChapter, Chapter::Circle);

    game->ClickButtonCompleteChapter();
    EXPECT_EQ(shell->currentChapter, Chapter::Max);
    RunFrames(1);
    ArriveIn("GamePlay");
    EXPECT_EQ(GamePlayManager::Instance()->currentLevel, 4);
    EXPECT_EQ(shell->currentChapter, Chapter::Max);
}

}  // namespace
}  // namespace gameuitest
