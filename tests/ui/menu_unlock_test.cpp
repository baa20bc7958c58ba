// Chapter buttons and the unlock popup: an open chapter goes straight to the game, a locked one
// opens the popup with its picture and number; a watched video unlocks it and starts it, and
// no reward leaves everything as it was.

#include <algorithm>

#include "gameui_test_support.h"
#include "services/ad_network.h"

namespace gameuitest {
namespace {

// Long enough for the stand-in's video, the 0.3 s before the continuation and the scene load.
constexpr float kVideoAndLoad = services::AdNetwork::kVideoSeconds + 1.0f;

class MenuUnlockTest : public GameUiTest {
  protected:
    // The menu has had its first frame before each test, so a test that needs an open chapter
    // stores the key afterwards and relies on the click reading it.
    void SetUp() override {
        GameUiTest::SetUp();
        Boot();
        menu = MakeMenu();
        RunFrames(1);
    }
    Menu menu;
};

TEST_F(MenuUnlockTest, SelectingALockedChapterOpensThePopupWithItsPictureAndNumber) {
    // The popup is not closed between rounds, so each selection must replace the picture, the
    // number and the chapter left by the one before.
    for (int c = 0; c < 4; ++c) {
        menu.manager->ClickButtonSelectChapter(c);
        EXPECT_TRUE(menu.popupUnlock->activeSelf()) << kChapterNames[c];
        EXPECT_TRUE(menu.contentUnlock->activeSelf()) << kChapterNames[c];
        EXPECT_EQ(menu.manager->chapterOfPopup(), c);
        EXPECT_EQ(menu.icon->sprite, std::string("art/menu/chapter_") + kChapterNames[c] + ".svg");
        // The number is ten times the chapter's place: 10, 20, 30 and 40 for indexes 0 to 3.
        EXPECT_EQ(menu.unlockText->text, std::to_string(10 * (c + 1)));
        RunSeconds(0.4f);
        EXPECT_FLOAT_EQ(menu.contentUnlock->transform().localScale.x, 1.0f);
    }
    // One more frame gives a wrongly requested scene load the chance to show before the test says
    // there was none.
    RunFrames(1);
    EXPECT_TRUE(ScenesLoaded().empty());
    EXPECT_EQ(LogCount("PlayChapter"), 0);
}

TEST_F(MenuUnlockTest, SelectingAnOpenChapterStartsItInTheGameScene) {
    PlayerPrefs::SetInt("Unlock_Chapter_Circle", 1);
    menu.manager->ClickButtonSelectChapter(2);
    EXPECT_FALSE(menu.popupUnlock->activeSelf());
    // The chapter is set within the click itself, while the scene becomes active only after the
    // next frame, so the game scene finds the chapter already chosen.
    EXPECT_EQ(shell_->currentChapter, Chapter::Circle);
    EXPECT_EQ(LogCount("PlayChapter"), 1);
    RunFrames(1);
    EXPECT_EQ(ActiveScene(), "GamePlay");
}

TEST_F(MenuUnlockTest, NumbersOutsideTheFourChaptersDoNothing) {
    // 4 is the first number past the end and -1 lies below the start; neither may open the popup
    // or change the chapter.
    for (int n : {4, 7, -1}) {
        menu.manager->ClickButtonSelectChapter(n);
        EXPECT_FALSE(menu.popupUnlock->activeSelf()) << n;
        EXPECT_EQ(shell_->currentChapter, Chapter::Max) << n;
    }
    RunFrames(1);
    EXPECT_TRUE(ScenesLoaded().empty());
}

TEST_F(MenuUnlockTest, TapToStartPlaysTheMainSequence) {
    menu.manager->ClickButtonTapToStart();
    RunFrames(1);
    EXPECT_EQ(ActiveScene(), "GamePlay");
    EXPECT_EQ(shell_->currentChapter, Chapter::Max);
}

TEST_F(MenuUnlockTest, AWatchedVideoUnlocksTheChapterAndStartsIt) {
    menu.manager->ClickButtonSelectChapter(1);
    menu.manager->WatchAdsUnlockChapter();
    // Runs just the length of the video. The reward's continuation comes 0.3 s later, so the key
    // must still be absent here.
    RunSeconds(services::AdNetwork::kVideoSeconds);
    EXPECT_FALSE(PlayerPrefs::HasKey("Unlock_Chapter_Human")) << "not before the reward's delay";
    // An ASSERT, because the checks below mean nothing if the game scene never arrives.
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "GamePlay"; }, 100));
    EXPECT_EQ(PlayerPrefs::GetInt("Unlock_Chapter_Human", 0), 1);
    EXPECT_EQ(shell_->currentChapter, Chapter::Human);
    // The order counts as well as the content: the chapter's start is logged before its unlock.
    EXPECT_EQ(LogOf({"PlayChapter", "Unlock_Chapter_Human"}),
              (std::vector<std::string>{"PlayChapter", "Unlock_Chapter_Human"}));
    auto events = EventNames();
    // The event carries the chapter's index, not its name, and must be sent exactly once for one
    // video.
    EXPECT_EQ(std::count(events.begin(), events.end(), "WatchAds_UnlockChapter_1"), 1);
    for (const char* other : {"Cheating", "Circle", "Around"})
        EXPECT_FALSE(PlayerPrefs::HasKey(std::string("Unlock_Chapter_") + other));
}

TEST_F(MenuUnlockTest, ARewardAfterThePopupClosedStillUnlocksItsChapter) {
    menu.manager->ClickButtonSelectChapter(3);
    menu.manager->WatchAdsUnlockChapter();
    // Closed while the video is still running, so the reward must remember which chapter it was
    // for and not depend on the popup being open.
    menu.manager->ClocePopupUnlockChapter();
    RunSeconds(0.5f);
    EXPECT_FALSE(menu.popupUnlock->activeSelf());
    // The limit is higher than in the test above because most of the video is still to run at this
    // point.
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "GamePlay"; }, 400));
    EXPECT_EQ(PlayerPrefs::GetInt("Unlock_Chapter_Around", 0), 1);
    EXPECT_EQ(shell_->currentChapter, Chapter::Around);
}

TEST_F(MenuUnlockTest, ARewardAfterTheMenuHasGoneStillKeepsTheUnlock) {
    menu.manager->ClickButtonSelectChapter(1);
    menu.manager->WatchAdsUnlockChapter();
    // With the menu destroyed in the middle of the video, the unlock and its event must still
    // happen once, but nothing may start the chapter. A continuation that needed the menu would
    // lose the reward here.
    engine::World::Get().Destroy(&menu.manager->gameObject());
    RunSeconds(kVideoAndLoad);
    EXPECT_EQ(PlayerPrefs::GetInt("Unlock_Chapter_Human", 0), 1) << "the video was watched";
    auto events = EventNames();
    EXPECT_EQ(std::count(events.begin(), events.end(), "WatchAds_UnlockChapter_1"), 1);
    EXPECT_EQ(LogCount("Unlock_Chapter_Human"), 1);
    EXPECT_EQ(LogCount("PlayChapter"), 0) << "no menu left to start the chapter from";
    EXPECT_TRUE(ScenesLoaded().empty());
    EXPECT_EQ(shell_->currentChapter, Chapter::Max);
}

TEST_F(MenuUnlockTest, ClosingThePopupAnimatesItOutAndSwitchesItsRootOff) {
    menu.manager->ClickButtonSelectChapter(0);
    // Lets the opening animation finish first, so that the close starts from a fully shown popup.
    RunSeconds(0.4f);
    menu.manager->ClocePopupUnlockChapter();
    RunSeconds(0.4f);
    EXPECT_FALSE(menu.contentUnlock->activeSelf());
    EXPECT_FALSE(menu.popupUnlock->activeSelf());
    EXPECT_FALSE(PlayerPrefs::HasKey("Unlock_Chapter_Cheating"));
}

/// Without a reward (no video, a failed show, a video closed early) the popup stays.
class NoRewardTest : public MenuUnlockTest, public ::testing::WithParamInterface<std::string> {
  protected:
    // The ad mode is the test's parameter, so one body covers each way a video can end without a
    // reward.
    std::string AdsMode() const override { return GetParam(); }
};

TEST_P(NoRewardTest, PopupStaysAndNothingChanges) {
    menu.manager->ClickButtonSelectChapter(2);
    menu.manager->WatchAdsUnlockChapter();
    // Waits as long as a rewarded video and its scene load would take, so a late reward would be
    // caught too.
    RunSeconds(kVideoAndLoad);
    EXPECT_TRUE(menu.popupUnlock->activeSelf());
    EXPECT_TRUE(menu.contentUnlock->activeSelf());
    EXPECT_FALSE(PlayerPrefs::HasKey("Unlock_Chapter_Circle"));
    EXPECT_EQ(shell_->currentChapter, Chapter::Max);
    EXPECT_TRUE(ScenesLoaded().empty());
    EXPECT_EQ(LogCount("PlayChapter"), 0);
    auto events = EventNames();
    EXPECT_EQ(std::count(events.begin(), events.end(), "WatchAds_UnlockChapter_2"), 0);
}

INSTANTIATE_TEST_SUITE_P(AdModes, NoRewardTest,
                         ::testing::Values("unavailable", "show-fail", "close-early"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "show-fail" becomes "show_fail".
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST_F(MenuUnlockTest, AnUnlockedChapterStaysOpenOnLaterVisits) {
    menu.manager->ClickButtonSelectChapter(0);
    menu.manager->WatchAdsUnlockChapter();
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "GamePlay"; }, 400));
    // A second menu is built after the unlock, so its lock can be off only through the stored key.
    // Chapter 1, never unlocked, shows that the other locks remain.
    Menu again = MakeMenu();
    RunFrames(1);
    EXPECT_FALSE(again.lock[0]->activeSelf());
    EXPECT_TRUE(again.lock[1]->activeSelf());
}

}  // namespace
}  // namespace gameuitest
