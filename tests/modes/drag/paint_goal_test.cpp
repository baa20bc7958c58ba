// The verdict of a wipe level: the brushes must have uncovered a fair share of the whole
// picture, wherever it stands, before the level is won.

#include "modes/drag/paint_goal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "glass_support.h"
#include "modes/drag/play_controller.h"

namespace modestest {
namespace {

class PaintGoalTest : public ModesTest {
  protected:
    /// A 4 x 4 picture centred on `at`, a brush of half side 0.5 starting at its lower left,
    /// and the goal over them in a Drag level.
    void Build(Vector2 at, float share = 0.6f) {
        level_ = MakeLevel(GameMode::Drag);
        GameObject* target = Make("View", at);
        auto* view = target->AddComponent<engine::SpriteRenderer>();
        view->sprite = FlatSprite(400, 400, {142, 202, 230, 255}, "view");
        GameObject* o = Make("Reveal");
        auto* reveal = o->AddComponent<PlayController>();
        reveal->targetSpriteRenderer = view;
        reveal->spriteExternalAlphaMaterial =
            std::make_shared<engine::Material>(engine::Shader::SpriteExternalAlpha);
        reveal->uvSpaceMaterial = std::make_shared<engine::Material>(engine::Shader::UVSpaceBrush);
        reveal->alphaTextureSize = 128;
        brush_ = Make("Sponge", at + Vector2(-1.5f, -1.5f))->AddComponent<PaintObject>();
        brush_->radius = 0.5f;
        reveal->paintObjects.emplace_back(brush_);
        goal_ = o->AddComponent<PaintGoal>();
        goal_->reveal = reveal;
        goal_->share = share;
        at_ = at;
    }
    /// Walks the brush along the polyline (picture-relative points) in small steps, one a frame.
    void Wipe(const std::vector<Vector2>& path) {
        for (size_t i = 1; i < path.size(); ++i)
            for (int k = 1; k <= 20; ++k) {
                const Vector2 p = Vector2::Lerp(path[i - 1], path[i], k / 20.0f) + at_;
                brush_->transform().localPosition = {p.x, p.y, 0};
                Frames();
            }
        Frames(2);
    }
    LevelManager* level_ = nullptr;
    PaintObject* brush_ = nullptr;
    PaintGoal* goal_ = nullptr;
    Vector2 at_;
};

struct WipeCase {
    std::string name;
    Vector2 at;
    std::vector<Vector2> path;  // relative to the picture's centre
    bool wins;
};

// Four rows back and forth over the whole 3 x 3 pane.
const std::vector<Vector2> kWholePane = {{-1.5f, -1.5f}, {1.5f, -1.5f}, {1.5f, -0.5f},
                                         {-1.5f, -0.5f}, {-1.5f, 0.5f}, {1.5f, 0.5f},
                                         {1.5f, 1.5f},   {-1.5f, 1.5f}};

const WipeCase kWipes[] = {
    {"one straight swipe across", {0, 0}, {{-2.5f, 0}, {2.5f, 0}}, false},
    {"one diagonal swipe", {0, 0}, {{-2, -2}, {2, 2}}, false},
    {"a dab in the top corner", {0, 0}, {{-1.5f, 1.5f}, {-1.4f, 1.6f}}, false},
    {"two rows of four",
     {0, 0},
     {{-1.5f, -1.5f}, {1.5f, -1.5f}, {1.5f, -0.5f}, {-1.5f, -0.5f}},
     false},
    {"four rows, the whole pane", {0, 0}, kWholePane, true},
    {"three of four rows, top to bottom",
     {0, 0},
     {{-1.5f, 1.5f}, {1.5f, 1.5f}, {1.5f, 0.5f}, {-1.5f, 0.5f}, {-1.5f, -0.5f}, {1.5f, -0.5f}},
     true},
    {"columns instead of rows",
     {0, 0},
     {{-1.5f, -1.5f},
      {-1.5f, 1.5f},
      {-0.5f, 1.5f},
      {-0.5f, -1.5f},
      {0.5f, -1.5f},
      {0.5f, 1.5f},
      {1.5f, 1.5f},
      {1.5f, -1.5f}},
     true},
    // A picture away from the origin is counted where it is drawn, not near the origin.
    {"the whole pane of a picture up and right", {1.5f, 2.5f}, kWholePane, true},
    {"beside a picture up and right",
     {1.5f, 2.5f},
     {{-5.5f, -5.5f},
      {-2.5f, -5.5f},
      {-2.5f, -4.5f},
      {-5.5f, -4.5f},
      {-5.5f, -3.5f},
      {-2.5f, -3.5f}},
     false},
};

TEST_F(PaintGoalTest, WinsOnlyOnceAFairShareOfThePictureIsWiped) {
    for (const auto& c : kWipes) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Build(c.at);
        Frames(2);
        Wipe(c.path);
        EXPECT_EQ(game_->gameState != GameState::Playing, c.wins)
            << "revealed " << goal_->revealed();
    }
}

TEST_F(PaintGoalTest, TheShareGrowsWithTheTrailAndIsJudgedOnce) {
    Build({0, 0});
    Frames(2);
    Wipe({{-1.5f, -1.5f}, {1.5f, -1.5f}});
    const float oneRow = goal_->revealed();
    EXPECT_GT(oneRow, 0.15f);
    EXPECT_LT(oneRow, 0.35f);
    Wipe({{1.5f, -1.5f}, {1.5f, -0.5f}, {-1.5f, -0.5f}});
    EXPECT_GT(goal_->revealed(), oneRow + 0.15f);
    EXPECT_EQ(game_->gameState, GameState::Playing);
    Wipe({{-1.5f, -0.5f}, {-1.5f, 0.5f}, {1.5f, 0.5f}});
    ASSERT_EQ(game_->gameState, GameState::Success);
    // A verdict already given is not given again, even if the state were to read Playing.
    game_->gameState = GameState::Playing;
    Frames(5);
    EXPECT_EQ(game_->gameState, GameState::Playing);
}

TEST_F(PaintGoalTest, NothingIsJudgedWhileTheLevelIsNotPlayed) {
    Build({0, 0}, 0.2f);
    game_->gameState = GameState::Win;
    Frames(2);
    Wipe({{-1.5f, -1.5f}, {1.5f, -1.5f}, {1.5f, 1.5f}});
    EXPECT_EQ(game_->gameState, GameState::Win);
    EXPECT_EQ(goal_->revealed(), 0);
}

TEST_F(PaintGoalTest, AShareOutOfRangeIsHeldInRange) {
    Build({0, 0}, 7);
    Frames(1);
    EXPECT_EQ(goal_->share, 1);
    goal_->share = -1;
    goal_->Start();
    EXPECT_FLOAT_EQ(goal_->share, 0.05f);
}

}  // namespace
}  // namespace modestest
