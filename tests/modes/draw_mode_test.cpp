// Draw mode with real input and physics: the drawer's line enters the points' and walls'
// triggers as it grows, and the level judges the stroke when the finger lifts.

#include "engine/core/world.h"
#include "engine/physics/edge_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "modes/draw_line.h"
#include "tests/levelflow/levelflow_test_support.h"

namespace leveltest {
namespace {

using engine::PlayerPrefs;
using engine::PointerPhase;

// Each test calls Play to build the scene, then feeds pointer events and runs at least one frame
// after each, because the drawer and the level react only while frames run. Assertions therefore
// read the state left by the last frame.
class DrawModeTest : public LevelflowTest {
  protected:
    /// Main level 4: points along y = 0 from x = -2 to 2, so the walls stand at x = -5.5 and
    /// 5.5 and at y = -3.5 and 3.5.
    Scene Play(float smooth = 1) {
        Write("Levels/Level4", DrawLevel("Level4", {{-2, 0}, {0, 0}, {2, 0}}));
        PlayerPrefs::SetInt("CurrentLevel", 4);
        auto& world = engine::World::Get();
        GameObject* cameraObject = world.CreateGameObject("Main Camera");
        cameraObject->tag = "MainCamera";
        camera_ = cameraObject->AddComponent<engine::Camera>();
        camera_->orthographicSize = 10.67f;
        Scene s = MakeScene();
        // The drawer component goes on the scene's own modeDraw_Line object, with the pen as its
        // child.
        GameObject* drawer = s.game->modeDraw_Line.get();
        GameObject* pen = world.CreateGameObject("Pen", drawer);
        pen->SetActive(false);
        drawer_ = drawer->AddComponent<DrawLine>();
        drawer_->linePrefab = {"Prefabs/Line", engine::Resources::Load("Prefabs/Line")};
        drawer_->Pen = &pen->transform();
        drawer_->smoothMouse = smooth;
        // The prefab, the pen and the smoothing factor are all assigned before these frames, so
        // the drawer has its settings when it first runs and before any pointer event arrives.
        RunFrames(2);
        return s;
    }

    Vector2 Screen(Vector2 world) const {
        return camera_->WorldToScreenPoint(Vector3(world.x, world.y, 0)).xy();
    }
    /// Down at the first point, then one move a frame along the polyline, up at the last.
    void Stroke(const std::vector<Vector2>& path, float step = 0.15f) {
        engine::Input::InjectPointer(PointerPhase::Down, Screen(path[0]));
        RunFrames(1);
        for (size_t i = 1; i < path.size(); ++i) {
            Vector2 a = path[i - 1], b = path[i];
            // The division is cut down to a whole number of moves: from -2.6 to 2.6 is 5.2 units,
            // 5.2 / 0.15 gives 34, so each move covers about 0.153. The minimum of 1 keeps k /
            // steps defined when two path points coincide or lie closer than a step.
            int steps = std::max(1, static_cast<int>(Vector2::Distance(a, b) / step));
            // Counting starts at 1 because the previous event already sits at a; the last k equals
            // steps, so the segment ends exactly on b and the next one starts there.
            for (int k = 1; k <= steps; ++k) {
                engine::Input::InjectPointer(
                    PointerPhase::Move, Screen(Vector2::Lerp(a, b, static_cast<float>(k) / steps)));
                RunFrames(1);
            }
        }
        engine::Input::InjectPointer(PointerPhase::Up, Screen(path.back()));
        RunFrames(1);
    }

    // Both pointers are set by Play, so Screen and Stroke may be called only after it.
    engine::Camera* camera_ = nullptr;
    DrawLine* drawer_ = nullptr;
};

TEST_F(DrawModeTest, AStrokeThroughEveryPointSolvesTheLevel) {
    Scene s = Play();
    Stroke({{-2.6f, 0}, {2.6f, 0}});
    EXPECT_EQ(s.game->gameState, GameState::Success);
    EXPECT_FALSE(drawer_->currentLine->activeSelf()) << "the line goes at release";
    EXPECT_FALSE(drawer_->Pen->gameObject().activeSelf());
}

TEST_F(DrawModeTest, MissingAPointFailsAndTheNextStrokeIsJudgedAlone) {
    Scene s = Play();
    // The stroke stops at x = 0.6, past the points at -2 and 0 but short of the one at 2. Release
    // must also clear presentcount, or the next stroke would inherit these two hits.
    Stroke({{-2.6f, 0}, {0.6f, 0}});
    LevelManager* level = s.game->currentLevelManager();
    EXPECT_EQ(s.game->gameState, GameState::Playing);
    EXPECT_EQ(level->presentcount, 0);
    // This stroke alone reaches just the point at 2; together with the first it would cover all
    // three, which must not count.
    Stroke({{0.6f, 0}, {2.6f, 0}});
    EXPECT_EQ(s.game->gameState, GameState::Playing) << "two strokes do not add up";
    // The slanted line passes about 0.15 above the first point, through the second and about 0.15
    // below the third, so a near hit is enough.
    Stroke({{-2.6f, 0.2f}, {2.6f, -0.2f}});
    EXPECT_EQ(s.game->gameState, GameState::Success);
}

TEST_F(DrawModeTest, TouchingAWallFailsEvenThroughEveryPoint) {
    Scene s = Play();
    // The horizontal part touches all three points first; the upward part then crosses the wall at
    // y = 3.5, and that hit must outweigh the complete set.
    Stroke({{-2.6f, 0}, {2.6f, 0}, {2.6f, 3.8f}});
    EXPECT_EQ(s.game->gameState, GameState::Playing);
    EXPECT_FALSE(s.game->currentLevelManager()->collisionWall) << "reset at release";
    Stroke({{-2.6f, 0}, {2.6f, 0}});
    EXPECT_EQ(s.game->gameState, GameState::Success);
}

TEST_F(DrawModeTest, LevelTwoTutorialBlocksDrawing) {
    Scene s = Play();
    // The level is still number 4, so this flag is the only difference from the stroke that solves
    // it in the first test.
    s.game->showTutLv2 = true;
    Stroke({{-2.6f, 0}, {2.6f, 0}});
    EXPECT_FALSE(drawer_->currentLine->activeSelf());
    EXPECT_TRUE(drawer_->fingerPositions.empty());
    EXPECT_EQ(s.game->gameState, GameState::Playing);
}

TEST_F(DrawModeTest, ATapLeavesAZeroLengthLineAtTheTapPoint) {
    Play();
    engine::Input::InjectPointer(PointerPhase::Down, Screen({1, 1}));
    RunFrames(1);
    // This must stop the test on failure, because both entries are indexed below.
    ASSERT_EQ(drawer_->fingerPositions.size(), 2u) << "the first frame of a stroke adds no point";
    EXPECT_NEAR(drawer_->fingerPositions[0].x, 1, 0.02f);
    EXPECT_NEAR(drawer_->fingerPositions[1].y, 1, 0.02f);
    // The collider and the renderer hold the same two coinciding points, so what is drawn and what
    // can touch a trigger agree from the first frame.
    EXPECT_EQ(drawer_->edgeCollider->pointCount(), 2);
    EXPECT_EQ(drawer_->lineRenderer->positionCount(), 2);
    EXPECT_TRUE(drawer_->currentLine->activeSelf());
    engine::Input::InjectPointer(PointerPhase::Up, Screen({1, 1}));
    RunFrames(1);
    EXPECT_FALSE(drawer_->currentLine->activeSelf());
}

TEST_F(DrawModeTest, SmoothedTipTrailsButKeepsItsSpacing) {
    Play(0.5f);
    engine::Input::InjectPointer(PointerPhase::Down, Screen({-2, -2}));
    RunFrames(1);
    engine::Input::InjectPointer(PointerPhase::Move, Screen({2, -2}));
    RunFrames(1);
    // With a factor of 0.5 the tip goes from x = -2 half of the 4 units towards x = 2, which gives
    // 0.
    EXPECT_NEAR(drawer_->mouse.x, 0, 0.02f) << "half way in one frame";
    // No new event is sent, yet the tip keeps closing in: halving the gap each frame gives 1, 1.5,
    // 1.75, 1.875 and 1.9375. The last step is only 0.0625, too short to be stored as a point of
    // its own.
    RunFrames(5);
    const auto& p = drawer_->fingerPositions;
    // The loop starts at 2 because a stroke opens with two points at the same place, whose
    // distance is zero.
    for (size_t i = 2; i < p.size(); ++i) EXPECT_GT(Vector2::Distance(p[i], p[i - 1]), 0.1f);
    EXPECT_EQ(drawer_->edgeCollider->pointCount(), static_cast<int>(p.size()));
    EXPECT_EQ(drawer_->lineRenderer->positionCount(), static_cast<int>(p.size()));
}

TEST_F(DrawModeTest, NoNewStrokeAfterTheLevelIsSolved) {
    Scene s = Play();
    Stroke({{-2.6f, 0}, {2.6f, 0}});
    ASSERT_EQ(s.game->gameState, GameState::Success);
    engine::Input::InjectPointer(PointerPhase::Down, Screen({0, 2}));
    RunFrames(1);
    EXPECT_FALSE(drawer_->currentLine->activeSelf());
}

}  // namespace
}  // namespace leveltest
