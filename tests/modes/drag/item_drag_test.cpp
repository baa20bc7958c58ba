// The draggable item: pick-up radius, grab offset, smoothing, the clamp box, the snap while
// the finger is down, the move-out rule, and the idle shake.

#include "modes/drag/item_drag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "log_capture.h"
#include "other_modes_fixture.h"

namespace modestest {
namespace {

// Drives a draggable item with pointer events and simulated time in a Drag level whose target
// marker stands at (-4, 6). SetUp makes the level and marker. A test then creates its items with
// MakeItem, runs a frame before the first press, and reads back position, held state and game
// state. Setting smoothFollow to 1 puts the item on its target in a single frame, so that limits
// and distances can be checked without the easing.
class ItemDragTest : public ModesTest {
  protected:
    void SetUp() override {
        ModesTest::SetUp();
        level_ = MakeLevel(GameMode::Drag);
        marker_ = Make("Target", {-4, 6});
        level_->posSuccessDrag = &marker_->transform();
    }
    ItemDrag* MakeItem(Vector2 at, const std::string& name = "Item") {
        GameObject* o = Make(name, at);
        // The level refers to one item only, so after a second call it points at the newer one.
        level_->itemDrag = o;
        return o->AddComponent<ItemDrag>();
    }
    static Vector2 At(const ItemDrag* item) { return item->transform().position().xy(); }

    LevelManager* level_ = nullptr;
    GameObject* marker_ = nullptr;
};

// The bound is a circle and includes its edge: 1.5 picks up and 1.51 does not. The press at (1.2,
// 1.2) is about 1.70 away and must miss, although each coordinate alone is under 1.5.
TEST_F(ItemDragTest, PressExactlyAtThePickUpRadiusPicksUp) {
    LogCapture log;
    ItemDrag* item = MakeItem({0, 0});
    Frames();
    const struct {
        Vector2 press;
        bool picks;
    } cases[] = {{{1.5f, 0}, true},
                 {{0, -1.5f}, true},
                 {{1.51f, 0}, false},
                 {{0, 0}, true},
                 {{1.2f, 1.2f}, false}};
    for (const auto& c : cases) {
        Down(c.press);
        EXPECT_EQ(item->held(), c.picks) << c.press.x << "," << c.press.y;
        EXPECT_EQ(At(item), Vector2(0, 0));  // the press frame does not move it
        Up(c.press);
    }
    // One log line per press, misses included.
    EXPECT_EQ(log.Count("distance : "), 5);
}

TEST_F(ItemDragTest, FollowsAQuarterOfTheWayKeepingTheGrabOffset) {
    ItemDrag* item = MakeItem({0, 0});
    Frames();
    Down({1, 0});  // grabbed 1 to the right of its centre
    Move({1, 4});  // target: (0, 4)
    EXPECT_NEAR(At(item).x, 0, 1e-5);
    EXPECT_NEAR(At(item).y, 1, 1e-5);
    // The finger has not moved, so this step is smoothing alone: 1 + (4 - 1) / 4 = 1.75.
    Move({1, 4});
    EXPECT_NEAR(At(item).y, 1.75f, 1e-5);
}

TEST_F(ItemDragTest, DragStopsAtTheClampBox) {
    ItemDrag* item = MakeItem({0, 0});
    item->smoothFollow = 1;
    Frames();
    Down({0, 0});
    const Vector2 far[] = {{20, 0}, {-20, 0}, {0, 30}, {0, -30}, {9, 12}};
    // Each axis is limited on its own: x to -6..6 and y to -5.5..9.6. None of these points comes
    // within 5 units of the marker, so no snap ends the hold during the loop.
    const Vector2 clamped[] = {{6, 0}, {-6, 0}, {0, 9.6f}, {0, -5.5f}, {6, 9.6f}};
    for (int i = 0; i < 5; ++i) {
        Move(far[i]);
        EXPECT_NEAR(At(item).x, clamped[i].x, 1e-4) << i;
        EXPECT_NEAR(At(item).y, clamped[i].y, 1e-4) << i;
    }
}

TEST_F(ItemDragTest, SnapsWhileTheFingerIsStillDown) {
    ItemDrag* item = MakeItem({0, 0});
    item->smoothFollow = 1;
    Frames();
    Down({0, 0});
    // Still about 3.61 from the marker, too far to snap.
    Move({-2, 3});
    EXPECT_TRUE(item->held());
    Move({-3, 5});  // 1.41 from the marker
    EXPECT_FALSE(item->held());
    EXPECT_EQ(game_->gameState, GameState::Playing);  // the snap tween runs first
    Move({0, 0});  // the finger goes on; the item does not follow
    Seconds(0.26f);
    EXPECT_EQ(At(item), Vector2(-4, 6));
    EXPECT_EQ(game_->gameState, GameState::Success);
    Up({0, 0});
    EXPECT_EQ(At(item), Vector2(-4, 6));
    EXPECT_FALSE(item->gameObject().activeSelf());  // hideItem
}

TEST_F(ItemDragTest, ReleaseAwayFromTheTargetLeavesItThereToBePickedUpAgain) {
    ItemDrag* item = MakeItem({0, 0});
    item->smoothFollow = 1;
    Frames();
    Down({0, 0});
    Move({2, 2});
    Up({2, 2});
    EXPECT_FALSE(item->held());
    EXPECT_NEAR(At(item).x, 2, 1e-5);
    Seconds(1);
    // Half a unit from where it was dropped but about 3.2 from where it started, so the pick-up
    // distance is measured from the current position.
    Down({2.5f, 2});
    EXPECT_TRUE(item->held());
}

TEST_F(ItemDragTest, MoveOutSucceedsAtTwoAndAHalfFromTheMarker) {
    level_->moveOut = true;
    level_->hideItem = false;
    // With the marker at the origin, the item's x is its distance from it. That distance decides,
    // not the length of the drag: 2.49 plays on, 2.5 wins.
    marker_->transform().localPosition = {0, 0, 0};
    ItemDrag* item = MakeItem({1, 0});  // starts 1 away: 1.5 more is not enough
    item->smoothFollow = 1;
    Frames();
    Down({1, 0});
    Move({2.4f, 0});
    EXPECT_TRUE(item->held());
    EXPECT_EQ(game_->gameState, GameState::Playing);
    Move({2.49f, 0});
    EXPECT_EQ(game_->gameState, GameState::Playing);
    Move({2.5f, 0});
    EXPECT_FALSE(item->held());
    EXPECT_EQ(game_->gameState, GameState::Success);
    EXPECT_TRUE(item->gameObject().activeSelf());
}

TEST_F(ItemDragTest, EveryItemIsJudgedAgainstTheSameMarker) {
    ItemDrag* a = MakeItem({-3, 0}, "A");
    ItemDrag* b = MakeItem({3, 0}, "B");
    a->smoothFollow = b->smoothFollow = 1;
    Frames();
    Down({3, 0});
    EXPECT_FALSE(a->held());
    EXPECT_TRUE(b->held());
    // About 0.71 from the marker, so B snaps without a release.
    Move({-3.5f, 5.5f});
    Seconds(0.3f);
    EXPECT_EQ(At(b), Vector2(-4, 6));
    EXPECT_EQ(At(a), Vector2(-3, 0));
    EXPECT_EQ(game_->gameState, GameState::Success);
}

// An item that lies where it would already win wins only once the player has really moved
// it; an item that starts outside its winning zone is judged as before.
TEST_F(ItemDragTest, AWinNeedsTheItemReallyMoved) {
    const struct {
        const char* name;
        bool moveOut;
        Vector2 start;
        std::vector<Vector2> path;  // finger positions after the press at start (item follows 1:1)
        bool wins;
    } cases[] = {
        {"snap: a touch on an item lying on the target", false, {0, 0}, {}, false},
        {"snap: a small wiggle on the target", false, {0, 0}, {{0.5f, 0}, {0.2f, 0.3f}}, false},
        {"snap: carried a clear distance inside the zone", false, {-1, 0}, {{0, 0}}, true},
        {"snap: out of the zone and back", false, {1.2f, 0}, {{1.6f, 0}, {1.4f, 0}}, true},
        {"snap: starts outside, first entry wins", false, {2, 0}, {{1.5f, 0}}, true},
        {"move-out: a touch on an item lying far out", true, {3, 0}, {}, false},
        {"move-out: nudged a little further out", true, {3, 0}, {{3.5f, 0}}, false},
        {"move-out: carried a clear distance while out", true, {3, 0}, {{4, 0}}, true},
        {"move-out: back inside and out again", true, {2.6f, 0}, {{2.4f, 0}, {2.6f, 0}}, true},
        {"move-out: starts inside, first exit wins", true, {2, 0}, {{2.5f, 0}}, true},
    };
    for (const auto& c : cases) {
        TearDown();  // a fresh scene for each case
        SetUp();
        level_->moveOut = c.moveOut;
        level_->hideItem = false;
        marker_->transform().localPosition = {0, 0, 0};
        ItemDrag* item = MakeItem(c.start);
        item->smoothFollow = 1;
        Frames();
        Down(c.start);
        EXPECT_TRUE(item->held()) << c.name;
        for (Vector2 p : c.path) Move(p);
        Seconds(0.3f);  // the snap tween
        EXPECT_EQ(game_->gameState == GameState::Success, c.wins) << c.name;
    }
}

TEST_F(ItemDragTest, AShortCarryOnTheTargetThenADropLeavesTheLevelPlaying) {
    marker_->transform().localPosition = {0, 0, 0};
    ItemDrag* item = MakeItem({0.5f, 0});
    item->smoothFollow = 1;
    Frames();
    Down({0.5f, 0});
    Move({1.3f, 0});  // 0.8 from where it lay: not yet
    Up({1.3f, 0});
    EXPECT_EQ(game_->gameState, GameState::Playing);
    Down({1.3f, 0});
    Move({1.6f, 0});  // out of the zone
    Move({1.0f, 0});
    Seconds(0.3f);
    EXPECT_EQ(game_->gameState, GameState::Success);
}

TEST_F(ItemDragTest, IdleShakeAfterThreeSecondsThenEverySixButNotWhileHeld) {
    ItemDrag* item = MakeItem({0, 0});
    Frames();
    auto turned = [&] { return std::fabs(item->transform().localEulerAngles.z) > 1e-3f; };
    Seconds(2.9f);
    EXPECT_FALSE(turned());
    bool shook = false;
    for (int i = 0; i < 20 && !shook; ++i) {
        Frames();
        shook = turned();
    }
    EXPECT_TRUE(shook);
    Seconds(2.5f);  // the 2 s shake is over and back upright
    EXPECT_FALSE(turned());
    Down({0, 0});  // held across the next repeat, at 9 s
    // 2.9 + 2.5 + 4.0 is 9.4 s, plus the frames polled above, which takes the hold past the repeat
    // at 9 s.
    Seconds(4.0f);
    EXPECT_TRUE(item->held());
    EXPECT_FALSE(turned());
}

TEST_F(ItemDragTest, OverlappingShakesLeaveTheItemUpright) {
    ItemDrag* item = MakeItem({0, 0});
    Frames();
    Seconds(3.5f);  // the first idle shake is under way
    Down({0, 0});
    Up({0, 0});  // the drop wobble starts during it
    // Long enough for both shakes to end, and still short of the next idle shake at 9 s.
    Seconds(3.0f);
    EXPECT_NEAR(item->transform().localEulerAngles.z, 0, 1e-4);
}

TEST_F(ItemDragTest, NothingHappensOutsideAPlayedDragLevel) {
    ItemDrag* item = MakeItem({0, 0});
    Frames();
    game_->gameMode = GameMode::Search;
    Down({0, 0});
    EXPECT_FALSE(item->held());
    Up({0, 0});
    // The mode is put back so that the Win state alone can refuse the next press.
    game_->gameMode = GameMode::Drag;
    game_->gameState = GameState::Win;
    Down({0, 0});
    EXPECT_FALSE(item->held());
}

}  // namespace
}  // namespace modestest
