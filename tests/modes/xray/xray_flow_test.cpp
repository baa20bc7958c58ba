// An X-ray level: the glass flies to its marker, then the covers fade, then the after-picture.

#include <gtest/gtest.h>

#include "glass_support.h"

namespace modestest {
namespace {

// Plays an X-ray level from the finger's first press to the after-picture, and checks its hint.
// The fixture lays two covers, one over nothing and one over the teddy, and sets a marker for the
// glass to fly to. Control passes in a fixed order: the glass finds the item, flies to the marker,
// success begins, the covers fade, and the pictures swap. The tests step simulated time to points
// between these stages, so each check depends on the waits before it.
class XrayFlowTest : public ModesTest {
  protected:
    void SetUp() override {
        ModesTest::SetUp();
        level_ = MakeLevel(GameMode::Xray);
        first_ = Make("First", {}, &level_->gameObject());
        success_ = Make("Success", {}, &level_->gameObject());
        level_->first = first_;
        level_->success = success_;
        target_ = MakeItem("Teddy", {2, 2});
        level_->itemXray = target_;
        // Cover 0 hides nothing and cover 1, at (2, 2), lies over the teddy.
        for (Vector2 at : {Vector2{-2, 2}, Vector2{2, 2}}) {
            GameObject* cover = MakeCover("Gift" + std::to_string(int(at.x)), at);
            level_->listObjectRemove_Xray.emplace_back(cover);
        }
        level_->listObjectRemove_Xray.emplace_back();  // an empty entry is skipped
        marker_ = Make("PosSuccessXray", {2, 2.5f});
        level_->posSuccessXray = &marker_->transform();
        glass_ = MakeGlass({3, -4}, "XrayGlass");
        glass_->smoothFollow = 1;
        game_->modeXray_Glass = &glass_->gameObject();
        Frames();
    }
    Vector2 GlassAt() const { return glass_->transform().position().xy(); }
    float CoverAlpha(int i) const {
        return level_->listObjectRemove_Xray[i]->GetComponent<engine::SpriteRenderer>()->color.a;
    }

    LevelManager* level_ = nullptr;
    GameObject *first_ = nullptr, *success_ = nullptr, *target_ = nullptr, *marker_ = nullptr;
    MoveGlass* glass_ = nullptr;
};

TEST_F(XrayFlowTest, GlassFliesThenCoversFadeThenTheAfterPicture) {
    EXPECT_TRUE(first_->activeSelf());
    EXPECT_FALSE(success_->activeSelf());
    Down({4, -5});
    // The finger sits 1.1 right of and below the lens centre, so centring the lens on (-2, 2)
    // takes a finger at (-0.9, 0.9).
    Move({-2 + 1.1f, 2 - 1.1f});  // over the empty gift: nothing
    Frames();
    EXPECT_FALSE(target_->GetComponent<ItemSearch>()->done);
    Move({2 + 1.1f, 2 - 1.1f});  // over the teddy
    Frames();
    EXPECT_TRUE(target_->GetComponent<ItemSearch>()->done);
    EXPECT_EQ(game_->gameState, GameState::Playing);  // the glass is on its way
    // The flight is under way at 0.16 s and over by 0.32 s, and success waits for the landing.
    Seconds(0.16f);
    EXPECT_NE(GlassAt(), Vector2(2, 2.5f));
    EXPECT_EQ(game_->gameState, GameState::Playing);
    Seconds(0.16f);
    EXPECT_NEAR(GlassAt().x, 2, 1e-4);
    EXPECT_NEAR(GlassAt().y, 2.5f, 1e-4);
    EXPECT_EQ(game_->gameState, GameState::Success);
    const Vector2 landed = GlassAt();
    Move({-3, -3});  // the glass no longer follows
    EXPECT_EQ(GlassAt(), landed);
    Seconds(0.14f);
    EXPECT_GT(CoverAlpha(0), 0);
    EXPECT_LT(CoverAlpha(0), 1);
    // 0.42 s after the landing check the covers are gone, yet the after-picture has not come.
    Seconds(0.28f);
    EXPECT_FALSE(level_->listObjectRemove_Xray[0]->activeSelf());
    EXPECT_FALSE(level_->listObjectRemove_Xray[1]->activeSelf());
    EXPECT_FALSE(success_->activeSelf());
    Seconds(0.1f);  // 0.5 s after success began
    EXPECT_TRUE(success_->activeSelf());
    EXPECT_FALSE(first_->activeSelf());
}

TEST_F(XrayFlowTest, HintBlinksTheCoversUntilTheNextPress) {
    game_->isShowHint = true;
    level_->ShowHintXray();
    auto* cover = level_->listObjectRemove_Xray[0]->GetComponent<engine::SpriteRenderer>();
    // The cover is off at 0.52 s, on at 1.02 s and off at 1.52 s. The blink switches the renderer,
    // whereas the fade ends with the whole object inactive.
    Seconds(0.52f);
    EXPECT_FALSE(cover->enabled());
    Seconds(0.5f);
    EXPECT_TRUE(cover->enabled());
    Seconds(0.5f);
    EXPECT_FALSE(cover->enabled());
    Down({0, 0});
    EXPECT_FALSE(game_->isShowHint);
    // The press came while the cover was hidden; the flag drops at once, but the cover gets up to
    // 0.6 s to be drawn again.
    Seconds(0.6f);
    EXPECT_TRUE(cover->enabled());
}

}  // namespace
}  // namespace modestest
