// The level each screen leads to is decoded while that screen shows, so it opens without
// decoding anything on the main thread: the boot screen's first level, the tap-to-start level
// and an open chapter's level from the menu, and a locked chapter's level while the video that
// unlocks it plays.

#include "engine/core/content_path.h"
#include "engine/render/sprite.h"
#include "services/ad_network.h"
#include "tests/ui/shipped_scenes_test_support.h"
#include "ui/menu_manager.h"

namespace gameuitest {
namespace {

using engine::PlayerPrefs;
using engine::Sprite;

class LevelArtAheadTest : public ShippedScenesTest {
  protected:
    void SetUp() override {
        ShippedScenesTest::SetUp();
        Sprite::ClearCache();
    }
    void TearDown() override {
        Sprite::ClearCache();
        ShippedScenesTest::TearDown();
    }
    static std::vector<std::string> PicturesOf(const std::string& levelTemplate) {
        auto text = engine::ContentPath::ReadText(levelTemplate + ".json");
        return text ? Sprite::PicturesNamedIn(*text) : std::vector<std::string>{};
    }
    /// Expects every picture of `levelTemplate` to be ready (nothing left to decode on the main
    /// thread) as the game scene is asked for, then arrives there and expects that level.
    static void ExpectOpenedReady(const std::string& levelTemplate) {
        const auto pictures = PicturesOf(levelTemplate);
        EXPECT_FALSE(pictures.empty()) << levelTemplate;
        for (const std::string& picture : pictures)
            EXPECT_TRUE(Sprite::IsReady(picture)) << levelTemplate << ": " << picture;
        ArriveIn("GamePlay");
        LevelManager* level = GamePlayManager::Instance()->currentLevelManager();
        ASSERT_TRUE(level);
        EXPECT_EQ(level->gameObject().name(), levelTemplate.substr(levelTemplate.rfind('/') + 1));
    }
    static size_t Count(const std::string& levelTemplate) {
        size_t ready = 0;
        for (const std::string& picture : PicturesOf(levelTemplate))
            ready += Sprite::IsReady(picture) ? 1 : 0;
        return ready;
    }
    static void BackToMenu() {
        GamePlayManager::Instance()->ClickButtonMenu();
        ArriveIn("Menu1");
    }
};

TEST_F(LevelArtAheadTest, EveryWayIntoTheGameSceneFindsItsLevelReady) {
    PlayerPrefs::SetInt("CurrentLevel", 4);
    PlayerPrefs::SetInt("MaxLevel", 4);
    for (const char* seen : {"FirstTutLv1", "FirstTutLv2", "FirstTutLv3", "FirstTutLv7"})
        PlayerPrefs::SetInt(seen, 1);
    PlayerPrefs::SetInt("Unlock_Chapter_Circle", 1);
    PlayerPrefs::SetInt("CurrentLevel_Chapter_Circle", 3);

    ASSERT_TRUE(engine::Engine::Get().LoadSceneImmediately("Boot"));
    RunFrames(2);  // the boot screen shows
    ExpectOpenedReady("Levels/Level4");

    BackToMenu();
    MenuManager::Instance()->ClickButtonTapToStart();
    ExpectOpenedReady("Levels/Level4");

    BackToMenu();
    MenuManager::Instance()->ClickButtonSelectChapter(2);
    ExpectOpenedReady("LevelsChapterCircle/Level3");

    BackToMenu();
    MenuManager::Instance()->ClickButtonSelectChapter(0);  // locked: the unlock popup
    MenuManager::Instance()->WatchAdsUnlockChapter();
    RunSeconds(services::AdNetwork::kVideoSeconds);
    ExpectOpenedReady("LevelsChapterCheating/Level1");
}

TEST_F(LevelArtAheadTest, WithEveryChapterOpenEveryCardFindsItsLevelReady) {
    // The largest main level behind the start button and every chapter open: all their levels
    // must fit in what may be decoded ahead at once.
    PlayerPrefs::SetInt("CurrentLevel", 24);
    PlayerPrefs::SetInt("MaxLevel", 24);
    const std::vector<std::string> chapters{"Cheating", "Human", "Circle", "Around"};
    for (const std::string& chapter : chapters) PlayerPrefs::SetInt("Unlock_Chapter_" + chapter, 1);
    // As in play: the boot screen, the game scene (whose materials then stay loaded), the menu.
    ASSERT_TRUE(engine::Engine::Get().LoadSceneImmediately("Boot"));
    RunFrames(2);
    ArriveIn("GamePlay");
    BackToMenu();
    EXPECT_EQ(Count("Levels/Level24"), PicturesOf("Levels/Level24").size());
    for (const std::string& chapter : chapters) {
        const std::string level = "LevelsChapter" + chapter + "/Level1";
        EXPECT_EQ(Count(level), PicturesOf(level).size()) << level;
    }
    MenuManager::Instance()->ClickButtonSelectChapter(3);
    ExpectOpenedReady("LevelsChapterAround/Level1");
}

TEST_F(LevelArtAheadTest, TheMenuIsReadyOnceALevelHasBeenPlayedForTwoSeconds) {
    PlayerPrefs::SetInt("CurrentLevel", 4);
    PlayerPrefs::SetInt("MaxLevel", 4);
    ASSERT_TRUE(engine::Engine::Get().LoadSceneImmediately("GamePlay"));
    RunSeconds(2);
    auto menu = engine::ContentPath::ReadText("scenes/Menu1.json");
    ASSERT_TRUE(menu);
    const auto pictures = Sprite::PicturesShownIn(*menu);
    EXPECT_GT(pictures.size(), 5u);
    for (const std::string& picture : pictures) EXPECT_TRUE(Sprite::IsReady(picture)) << picture;
}

TEST_F(LevelArtAheadTest, WithDecodeAheadOffTheMenuLeavesLevelsToTheirLoad) {
    // The check above would pass if every picture simply stayed cached; this one shows that it
    // is the menu that readies them.
    setenv("HUNCH_PREFETCH", "0", 1);
    PlayerPrefs::SetInt("CurrentLevel", 5);
    PlayerPrefs::SetInt("MaxLevel", 5);
    ASSERT_TRUE(engine::Engine::Get().LoadSceneImmediately("Menu1"));
    RunFrames(2);
    unsetenv("HUNCH_PREFETCH");
    EXPECT_EQ(Count("Levels/Level5"), 0u);
    ASSERT_TRUE(engine::Engine::Get().LoadSceneImmediately("Menu1"));
    RunFrames(2);
    EXPECT_EQ(Count("Levels/Level5"), PicturesOf("Levels/Level5").size());
}

}  // namespace
}  // namespace gameuitest
