// The decoy of a Drag level: a press on it wobbles it and nothing else; a press that picks up
// the item is the item's alone; outside a played Drag level it is still.

#include "modes/drag/drag_decoy.h"

#include <gtest/gtest.h>

#include <cmath>

#include "log_capture.h"
#include "modes/drag/item_drag.h"
#include "other_modes_fixture.h"

namespace modestest {
namespace {

class DragDecoyTest : public ModesTest {
  protected:
    void SetUp() override {
        ModesTest::SetUp();
        level_ = MakeLevel(GameMode::Drag);
        GameObject* marker = Make("Target", {-4, 6}, &level_->gameObject());
        level_->posSuccessDrag = &marker->transform();
        GameObject* item = Make("Item", {0, 0}, &level_->gameObject());
        level_->itemDrag = item;
        item_ = item->AddComponent<ItemDrag>();
        decoy_ = Make("Box", {2, 0}, &level_->gameObject())->AddComponent<DragDecoy>();
        Frames();
    }
    bool Turned() const { return std::fabs(decoy_->transform().localEulerAngles.z) > 1e-3f; }

    LevelManager* level_ = nullptr;
    ItemDrag* item_ = nullptr;
    DragDecoy* decoy_ = nullptr;
};

TEST_F(DragDecoyTest, APressAnswersOnlyWhereNoItemIsTaken) {
    const struct {
        Vector2 press;
        bool reacts;
        bool picksItem;
    } cases[] = {
        {{2, 0}, true, false},        // on the prop
        {{2.9f, 0.3f}, true, false},  // inside its radius, out of the item's reach
        {{3.1f, 0}, false, false},    // just outside the radius
        {{1.4f, 0}, false, true},     // both reach: the item is picked up, the prop keeps still
        {{-2, -2}, false, false},     // elsewhere
    };
    for (const auto& c : cases) {
        LogCapture log;
        Down(c.press);
        Frames(5);
        EXPECT_EQ(log.Count("decoy : "), c.reacts ? 1 : 0) << c.press.x << "," << c.press.y;
        EXPECT_EQ(Turned(), c.reacts) << c.press.x << "," << c.press.y;
        EXPECT_EQ(item_->held(), c.picksItem) << c.press.x << "," << c.press.y;
        Up(c.press);
        Seconds(1);  // the wobble is over
        EXPECT_FALSE(Turned());
        EXPECT_EQ(decoy_->transform().position().xy(), Vector2(2, 0));
        EXPECT_EQ(game_->gameState, GameState::Playing);
    }
}

TEST_F(DragDecoyTest, PressesInARowNeverLeaveItTurnedNorWin) {
    for (int i = 0; i < 6; ++i) {
        Down({2, 0});
        Frames(3);
        Up({2, 0});
    }
    Seconds(1);
    EXPECT_NEAR(decoy_->transform().localEulerAngles.z, 0, 1e-4);
    EXPECT_EQ(game_->gameState, GameState::Playing);
    EXPECT_EQ(item_->transform().position().xy(), Vector2(0, 0));
}

TEST_F(DragDecoyTest, StillOutsideAPlayedDragLevel) {
    LogCapture log;
    game_->gameMode = GameMode::Search;
    Down({2, 0});
    Up({2, 0});
    game_->gameMode = GameMode::Drag;
    game_->gameState = GameState::Win;
    Down({2, 0});
    Up({2, 0});
    EXPECT_EQ(log.Count("decoy : "), 0);
}

}  // namespace
}  // namespace modestest
