// The menu's first frame: the chapter being played goes back to the main sequence, each chapter
// button shows its lock or its completed badge, the first-visit guidance shows once, and the
// background follows the screen's shape.

#include "gameui_test_support.h"
#include "shell/constant.h"
#include "ui/menu_background.h"

namespace gameuitest {
namespace {

// For c = 3 this gives "Unlock_Chapter_Around". The index is not checked, so callers keep it
// within 0 to 3.
std::string UnlockKey(int c) {
    return std::string("Unlock_Chapter_") + kChapterNames[c];
}
std::string MaxKey(int c) {
    return std::string("MaxLevel_Chapter_") + kChapterNames[c];
}

class MenuStartTest : public GameUiTest {};

TEST_F(MenuStartTest, FreshInstallLocksEveryChapterAndShowsNoGuidance) {
    // Human is set first so that the change to Max, the main sequence, is visible; otherwise the
    // check could pass on the starting value.
    Boot()->currentChapter = Chapter::Human;
    Menu m = MakeMenu();
    RunFrames(1);
    EXPECT_EQ(shell_->currentChapter, Chapter::Max);
    for (int c = 0; c < 4; ++c) {
        EXPECT_TRUE(m.lock[c]->activeSelf()) << kChapterNames[c];
        EXPECT_FALSE(m.badge[c]->activeSelf()) << kChapterNames[c];
    }
    EXPECT_FALSE(m.tutorial->activeSelf());
    EXPECT_FALSE(m.hand->activeSelf());
    // The flag has to stay absent while no chapter is open, or the guidance would already count as
    // seen when the first one opens.
    EXPECT_FALSE(PlayerPrefs::HasKey("FirstMenu"));
}

/// One chapter's stored state and what its button must show.
struct ChapterCase {
    int chapter;
    bool unlocked;
    int furthest;  // "MaxLevel_Chapter_" + name; 0 leaves it absent
    bool lock;
    bool badge;
};

class ChapterStateTest : public GameUiTest, public ::testing::WithParamInterface<ChapterCase> {};

TEST_P(ChapterStateTest, ButtonShowsLockOrBadge) {
    const ChapterCase c = GetParam();
    Boot();
    // The preferences are written before the menu is made and runs its first frame, which is when
    // the buttons take their state from them.
    if (c.unlocked) PlayerPrefs::SetInt(UnlockKey(c.chapter), 1);
    if (c.furthest > 0) PlayerPrefs::SetInt(MaxKey(c.chapter), c.furthest);
    Menu m = MakeMenu();
    // The badge starts in the opposite state to the expected one, so the test passes only if the
    // menu sets it both ways, on and off.
    m.badge[c.chapter]->SetActive(!c.badge);  // the scene's own placement must not matter
    RunFrames(1);
    EXPECT_EQ(m.lock[c.chapter]->activeSelf(), c.lock);
    EXPECT_EQ(m.badge[c.chapter]->activeSelf(), c.badge);
    // The other three chapters have nothing stored, so they must look freshly installed; this
    // catches one chapter's state reaching another's button.
    for (int other = 0; other < 4; ++other) {
        if (other == c.chapter) continue;
        EXPECT_TRUE(m.lock[other]->activeSelf()) << kChapterNames[other];
        EXPECT_FALSE(m.badge[other]->activeSelf()) << kChapterNames[other];
    }
}

// Five states for each of four chapters make 20 cases. The furthest level moves one past the last
// when the chapter is won, so kChapterLevels still means playing and kChapterLevels + 1 earns the
// badge. The lock follows the unlock key alone: a won chapter without that key stays locked and
// shows no badge.
std::vector<ChapterCase> ChapterCases() {
    std::vector<ChapterCase> cases;
    for (int c = 0; c < 4; ++c) {
        cases.push_back({c, false, 0, true, false});                   // fresh
        cases.push_back({c, false, kChapterLevels + 1, true, false});  // won but never unlocked
        cases.push_back({c, true, 0, false, false});                   // unlocked, not played
        cases.push_back({c, true, kChapterLevels, false, false});      // on its last level
        cases.push_back({c, true, kChapterLevels + 1, false, true});   // last level won
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(FourChapters, ChapterStateTest, ::testing::ValuesIn(ChapterCases()),
                         [](const auto& info) {
                             const ChapterCase& c = info.param;
                             // Yields names such as "Human_Locked_Furthest0". They stay unique
                             // because no two cases share the chapter, the unlocked flag and the
                             // furthest level together.
                             return std::string(kChapterNames[c.chapter]) +
                                    (c.unlocked ? "_Open" : "_Locked") + "_Furthest" +
                                    std::to_string(c.furthest);
                         });

TEST_F(MenuStartTest, GuidanceShowsOnTheFirstVisitAfterTheFirstChapterOpens) {
    Boot();
    PlayerPrefs::SetInt(UnlockKey(0), 1);
    Menu first = MakeMenu();
    RunFrames(1);
    EXPECT_TRUE(first.tutorial->activeSelf());
    EXPECT_TRUE(first.hand->activeSelf());
    // Showing the guidance also stores the flag, and that flag is what the second menu below
    // finds.
    EXPECT_EQ(PlayerPrefs::GetInt("FirstMenu", 0), 1);

    // The next visit is a new menu scene; the stored flag keeps the guidance away.
    engine::World::Get().Destroy(&first.manager->gameObject());
    RunFrames(1);
    Menu second = MakeMenu();
    RunFrames(1);
    EXPECT_FALSE(second.tutorial->activeSelf());
    EXPECT_FALSE(second.hand->activeSelf());
}

TEST_F(MenuStartTest, GuidanceWaitsWhileTheFirstChapterIsCompletedOrOnlyOthersAreOpen) {
    Boot();
    // Chapter 1 is open but is not the first chapter, and chapter 0 is open but already won, so
    // neither calls for guidance. The flag must stay unwritten as well, since nothing was shown.
    PlayerPrefs::SetInt(UnlockKey(1), 1);
    PlayerPrefs::SetInt(UnlockKey(0), 1);
    PlayerPrefs::SetInt(MaxKey(0), kChapterLevels + 1);
    Menu m = MakeMenu();
    RunFrames(1);
    EXPECT_FALSE(m.tutorial->activeSelf());
    EXPECT_FALSE(PlayerPrefs::HasKey("FirstMenu"));
}

TEST_F(MenuStartTest, AChapterTableWithoutRowsShowsOpenChaptersWithoutBadgesAndSaysSo) {
    // Two rows are left, for indexes 0 and 1, so chapter 3 has none. It still opens by its unlock
    // key, but even a furthest level of 99 earns no badge without a row, and the gap is logged
    // exactly once.
    Boot()->listChapter.resize(2);
    PlayerPrefs::SetInt(UnlockKey(3), 1);
    PlayerPrefs::SetInt(MaxKey(3), 99);
    Menu m = MakeMenu();
    RunFrames(1);
    EXPECT_FALSE(m.lock[3]->activeSelf());
    EXPECT_FALSE(m.badge[3]->activeSelf());
    EXPECT_EQ(LogCount("warning: GameManager.listChapter: no row for chapter Around (index 3)"), 1);
}

TEST_F(MenuStartTest, MissingButtonObjectsAreSkippedWithALogLine) {
    Boot();
    Menu m = MakeMenu();
    // Shortened after the menu is built but before its first frame, so that frame meets a list
    // with no entry for index 3. The entries before the gap must still be handled, which lock[2]
    // shows.
    m.manager->lock_Chapter.resize(3);
    RunFrames(1);
    EXPECT_TRUE(m.lock[2]->activeSelf());
    EXPECT_EQ(LogCount("warning: MenuManager.lock_Chapter: no object for chapter Around"), 1);
}

/// A screen and where the background must end up (placed at (0.15, 0.4), scale 1).
struct ScreenCase {
    int width, height;
    Vector3 scale, position;
};

class BackgroundTest : public GameUiTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(BackgroundTest, TallScreensShrinkOrRaiseTheBackground) {
    const ScreenCase c = GetParam();
    // The screen size is set before the shell and the menu exist, because the menu places its
    // background on its first frame.
    engine::Screen::width = c.width;
    engine::Screen::height = c.height;
    Boot();
    Menu m = MakeMenu();
    RunFrames(1);
    const engine::Transform& bg = m.background->transform();
    EXPECT_FLOAT_EQ(bg.localScale.x, c.scale.x);
    EXPECT_FLOAT_EQ(bg.localScale.y, c.scale.y);
    EXPECT_FLOAT_EQ(bg.localScale.z, c.scale.z);
    EXPECT_FLOAT_EQ(bg.localPosition.x, c.position.x);
    EXPECT_FLOAT_EQ(bg.localPosition.y, c.position.y);
    EXPECT_FLOAT_EQ(bg.localPosition.z, c.position.z);
}

// Width divided by height picks the case. At 0.45 the background shrinks to 0.9 and rises from y
// 0.4 to 2.15; at 0.5 it keeps its scale and rises further, to 3.3; at 0.5625 and 0.75 it stays as
// placed. The x of 0.15 never moves.
INSTANTIATE_TEST_SUITE_P(
    Screens, BackgroundTest,
    ::testing::Values(ScreenCase{1080, 2400, {0.9f, 0.9f, 1}, {0.15f, 2.15f, 0}},  // 0.45
                      ScreenCase{1080, 2160, {1, 1, 1}, {0.15f, 3.3f, 0}},         // 0.5
                      ScreenCase{1080, 1920, {1, 1, 1}, {0.15f, 0.4f, 0}},         // 0.5625
                      ScreenCase{1440, 1920, {1, 1, 1}, {0.15f, 0.4f, 0}}),        // 0.75
    [](const auto& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

// Each field tests true only when the screen calls for that change. One pixel of height separates
// shrinking from not shrinking: 1080 / 2348 is just below 0.46 and 1080 / 2347 just above. Raising
// covers the taller band too and has ended by 0.5102.
TEST(MenuBackgroundRule, EdgesOfTheTwoBands) {
    EXPECT_TRUE(menu_background::ForScreen(1080, 2348).localScale);      // 0.4599
    EXPECT_FALSE(menu_background::ForScreen(1080, 2347).localScale);     // 0.46016
    EXPECT_TRUE(menu_background::ForScreen(1080, 2347).localPosition);   // raised only
    EXPECT_FALSE(menu_background::ForScreen(1080, 2117).localPosition);  // 0.5102
    // A zero height gives no usable ratio, and the background is then left where it is.
    EXPECT_FALSE(menu_background::ForScreen(1080, 0).localPosition);
}

}  // namespace
}  // namespace gameuitest
