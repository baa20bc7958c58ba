// The glass of Search and X-ray levels: where it goes with the finger, and which presses it
// ignores.

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "glass_support.h"

namespace modestest {
namespace {

class MoveGlassTest : public ModesTest {
  protected:
    void SetUp() override {
        ModesTest::SetUp();
        MakeLevel(GameMode::Search);
        glass_ = MakeGlass({3, -4});
    }
    Vector2 At() const { return glass_->transform().position().xy(); }
    /// A button in the lower left corner of the screen (200 x 200 pixels).
    void MakeButton() {
        GameObject* canvas = Make("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        GameObject* button = Make("BtnHint", {}, canvas);
        auto* rect = button->AddComponent<engine::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->pivot = {0, 0};
        rect->sizeDelta = {200, 200};
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>();
    }
    /// The world point under the button.
    Vector2 OnButton() const { return camera_->ScreenToWorldPoint({100, 1820, 0}).xy(); }
    MoveGlass* glass_ = nullptr;
};

TEST_F(MoveGlassTest, EasesAQuarterOfTheWayTowardsTheFingerPlusOffset) {
    Frames();
    Down({0, 0});
    EXPECT_EQ(At(), Vector2(3, -4));  // not in the press frame
    Move({4.1f, -6.1f});              // target (3, -5)
    EXPECT_NEAR(At().x, 3, 1e-5);
    EXPECT_NEAR(At().y, -4.25f, 1e-5);
    Move({4.1f, -6.1f});
    EXPECT_NEAR(At().y, -4.4375f, 1e-5);
    Up({4.1f, -6.1f});
    const Vector2 left = At();
    Frames(5);
    EXPECT_EQ(At(), left);  // release leaves it where it is
}

TEST_F(MoveGlassTest, CannotLeaveThePlayArea) {
    glass_->smoothFollow = 1;
    Frames();
    Down({0, 0});
    const Vector2 far[] = {{30, 0}, {-30, 0}, {0, 40}, {0, -40}};
    const Vector2 clamped[] = {{6, 1.1f}, {-6, 1.1f}, {-1.1f, 9.6f}, {-1.1f, -5.5f}};
    for (int i = 0; i < 4; ++i) {
        Move(far[i]);
        EXPECT_NEAR(At().x, clamped[i].x, 1e-4) << i;
        EXPECT_NEAR(At().y, clamped[i].y, 1e-4) << i;
    }
}

TEST_F(MoveGlassTest, PressOnTheInterfaceIsIgnoredUntilTheNextPress) {
    MakeButton();
    Frames();
    game_->isShowHint = true;
    Down(OnButton());
    Move({0, 0});
    EXPECT_EQ(At(), Vector2(3, -4));
    EXPECT_TRUE(game_->isShowHint);  // a running hint goes on
    Up({0, 0});
    Down({0, 0});
    EXPECT_FALSE(game_->isShowHint);  // a press on the play area ends it, glass unmoved
    EXPECT_EQ(At(), Vector2(3, -4));
    Move({0, 0});
    EXPECT_NE(At(), Vector2(3, -4));
}

TEST_F(MoveGlassTest, StillOutsideItsModesOrOnceTheLevelIsSolved) {
    Frames();
    game_->gameMode = GameMode::Drag;
    Down({0, 0});
    Move({0, 0});
    EXPECT_EQ(At(), Vector2(3, -4));
    Up({0, 0});
    game_->gameMode = GameMode::Xray;
    game_->gameState = GameState::Success;
    Down({0, 0});
    Move({0, 0});
    EXPECT_EQ(At(), Vector2(3, -4));
}

TEST_F(MoveGlassTest, OffsetFromTheTemplateIsOverwritten) {
    GameObject* o = Make("Other");
    auto* g = o->AddComponent<MoveGlass>();
    EXPECT_EQ(g->Offset, Vector2(-1.1f, 1.1f));
    EXPECT_EQ(MoveGlass::Instance.get(), g);
}

}  // namespace
}  // namespace modestest
