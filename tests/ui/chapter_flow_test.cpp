// The chapter being played through the real scenes: the menu puts the game on the main
// sequence, a chapter button plays that chapter, the chapter's last level leads to the
// chapter-complete popup, and its button returns to the main sequence. Every level, main or
// chapter, wears the badge of what the player does on it.

#include <map>

#include "engine/core/content_path.h"
#include "engine/ui/text.h"
#include "tests/levelflow/levelflow_test_support.h"
#include "ui/menu_manager.h"
#include "ui/register_game_ui.h"

namespace gameuitest {
namespace {

using engine::PlayerPrefs;

class ChapterFlowTest : public leveltest::LevelflowTest {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        LevelflowTest::SetUp();
        engine::ContentPath::SetRoot(HUNCH_CONTENT_DIR);
        engine::Resources::ClearCache();
        engine::TypeRegistry& r = engine::TypeRegistry::Get();
        registerGameUiTypes(r);
    }
    static std::string Scene() { return engine::SceneManager::GetActiveSceneName(); }
    /// Runs frames until the scene `name` has loaded and had its first frames.
    static void ArriveIn(const std::string& name) {
        for (int i = 0; i < 300 && Scene() != name; ++i) RunFrames(1);
        ASSERT_EQ(Scene(), name);
        RunFrames(2);
    }
};

TEST_F(ChapterFlowTest, MenuThenChapterThenItsEndThenTheMainSequence) {
    PlayerPrefs::SetInt("CurrentLevel", 4);
    PlayerPrefs::SetInt("MaxLevel", 4);
    for (const char* seen : {"FirstTutLv1", "FirstTutLv3", "FirstTutLv7"})
        PlayerPrefs::SetInt(seen, 1);
    PlayerPrefs::SetInt("FirstTutLv2", 0);
    PlayerPrefs::SetInt("Unlock_Chapter_Circle", 1);
    PlayerPrefs::SetInt("CurrentLevel_Chapter_Circle", 3);
    ASSERT_TRUE(engine::Engine::Get().LoadSceneImmediately("Boot"));
    GameManager* shell = GameManager::Instance();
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
    EXPECT_EQ(game->currentLevel, 3);
    EXPECT_EQ(game->textLevel->text, "CIRCLE - LEVEL 3");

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

TEST_F(ChapterFlowTest, EveryLevelWearsTheBadgeOfItsKindOfPlay) {
    for (const char* seen : {"FirstTutLv1", "FirstTutLv2", "FirstTutLv3", "FirstTutLv7"})
        PlayerPrefs::SetInt(seen, 1);
    ASSERT_TRUE(engine::Engine::Get().LoadSceneImmediately("Boot"));
    ArriveIn("GamePlay");
    GamePlayManager* game = GamePlayManager::Instance();
    GameManager* shell = GameManager::Instance();
    const std::map<std::string, std::string> captions = {
        {"ModeDrawUI", "Draw"},     {"ModeDeleteUI", "Rub out"}, {"ModeDragUI", "Drag"},
        {"ModeSearchUI", "Search"}, {"ModeXrayUI", "X-ray"},     {"ModeTapUI", "Tap"},
        {"ModeWipeUI", "Wipe"}};
    // What the player does on each level, as its design says.
    const char* const D = "ModeDrawUI";
    const char* const R = "ModeDeleteUI";
    const char* const G = "ModeDragUI";
    const char* const S = "ModeSearchUI";
    const char* const X = "ModeXrayUI";
    const char* const T = "ModeTapUI";
    const char* const W = "ModeWipeUI";
    const std::vector<const char*> main = {D, D, R, D, D, S, D, D, D, D, G, X, R,
                                           G, S, X, T, R, G, S, X, T, R, W, S, X};
    const std::vector<const char*> chapter = {D, G, D};
    auto shownBadge = [&] {
        std::vector<std::string> shown;
        for (const auto& panel : game->listUIMode)
            if (panel && panel->activeSelf()) shown.push_back(panel->name());
        return shown;
    };
    auto check = [&](const std::string& where, const char* want) {
        game->SetupLevel();
        RunFrames(1);
        ASSERT_EQ(shownBadge(), std::vector<std::string>{want}) << where;
        engine::GameObject* panel = engine::World::Get().FindByPath(std::string("Canvas/") + want);
        ASSERT_TRUE(panel) << want;
        auto* caption = panel->GetComponentInChildren<engine::Text>();
        ASSERT_TRUE(caption) << want;
        EXPECT_EQ(caption->text, captions.at(want)) << where;
    };
    ASSERT_EQ(static_cast<size_t>(shell->maxLevel), main.size());
    for (size_t i = 0; i < main.size(); ++i) {
        PlayerPrefs::SetInt("CurrentLevel", static_cast<int>(i + 1));
        check("level " + std::to_string(i + 1), main[i]);
    }
    for (int c = 0; c < 4; ++c) {
        const auto chapterOf = static_cast<Chapter>(c);
        shell->currentChapter = chapterOf;
        for (size_t i = 0; i < chapter.size(); ++i) {
            PlayerPrefs::SetInt("CurrentLevel_Chapter_" + std::string(engine::EnumName(chapterOf)),
                                static_cast<int>(i + 1));
            check(std::string(engine::EnumName(chapterOf)) + " " + std::to_string(i + 1),
                  chapter[i]);
        }
    }
}

}  // namespace
}  // namespace gameuitest
