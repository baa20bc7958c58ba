// A Draw level whose success pictures are made from the winning stroke, played with real
// input: the drawer still hides its own line, the art lies along the stroke the finger drew,
// and what follows the stroke moves on it.

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "modes/draw/draw_line.h"
#include "modes/draw/stroke_art.h"
#include "modes/draw/stroke_follower.h"
#include "modes/draw/stroke_path.h"
#include "tests/levelflow/levelflow_test_support.h"

namespace leveltest {
namespace {

/// How far the art may lie from the finger's path: smoothing rounds the corners a little.
constexpr float kAlongStroke = 0.12f;
/// How far a plank's corner reaches from the line: half the bridge (0.15) and half a plank
/// (0.7 of the 0.4 spacing).
constexpr float kPlankReach = 0.15f + 0.14f;

class WinningStrokeTest : public LevelflowTest {
  protected:
    /// Main level 4 with points at (-2, 0) and (2, 0); its success pictures hold a plank
    /// bridge and a walker that starts at (-4, 1) and rides 0.5 above the line.
    Scene Play(float walkSeconds = 1) {
        json level = DrawLevel("Level4", {{-2, 0}, {2, 0}});
        for (json& child : level["children"])
            if (child["name"] == "Success")
                child["children"] = {{{"name", "Bridge"},
                                      {"components",
                                       {{{"type", "StrokeArt"},
                                         {"style", "Planks"},
                                         {"width", 0.3},
                                         {"spacing", 0.4}}}}},
                                     {{"name", "Walker"},
                                      {"transform", {{"position", {-4, 1, 0}}}},
                                      {"components",
                                       {{{"type", "StrokeFollower"},
                                         {"mode", "Walk"},
                                         {"near", {-3, 0}},
                                         {"offset", {0, 0.5}},
                                         {"seconds", walkSeconds}}}}}};
        Write("Levels/Level4", level);
        engine::PlayerPrefs::SetInt("CurrentLevel", 4);
        auto& world = engine::World::Get();
        GameObject* cameraObject = world.CreateGameObject("Main Camera");
        cameraObject->tag = "MainCamera";
        camera_ = cameraObject->AddComponent<engine::Camera>();
        camera_->orthographicSize = 10.67f;
        Scene s = MakeScene();
        drawer_ = s.game->modeDraw_Line->AddComponent<DrawLine>();
        drawer_->linePrefab = {"Prefabs/Line", engine::Resources::Load("Prefabs/Line")};
        RunFrames(2);
        art_ = world.FindObjectOfType<StrokeArt>(true);
        walker_ = world.FindObjectOfType<StrokeFollower>(true);
        return s;
    }

    /// Down at the first point, one move a frame every 0.15 along the polyline, up at the last.
    void Stroke(const std::vector<Vector2>& path) {
        auto screen = [this](Vector2 w) { return camera_->WorldToScreenPoint(Vector3(w)).xy(); };
        engine::Input::InjectPointer(engine::PointerPhase::Down, screen(path[0]));
        RunFrames(1);
        for (size_t i = 1; i < path.size(); ++i) {
            int steps =
                std::max(1, static_cast<int>(Vector2::Distance(path[i - 1], path[i]) / 0.15f));
            for (int k = 1; k <= steps; ++k) {
                engine::Input::InjectPointer(
                    engine::PointerPhase::Move,
                    screen(Vector2::Lerp(path[i - 1], path[i], static_cast<float>(k) / steps)));
                RunFrames(1);
            }
        }
        engine::Input::InjectPointer(engine::PointerPhase::Up, screen(path.back()));
        RunFrames(1);
    }

    /// Every corner of the art's triangles, in world units.
    std::vector<Vector2> ArtPoints() const {
        std::vector<Vector2> out;
        std::vector<engine::MeshFilter*> meshes;
        art_->gameObject().GetComponentsInChildren<engine::MeshFilter>(meshes, true);
        for (engine::MeshFilter* mesh : meshes)
            for (const Vector3& p : mesh->mesh().vertices)
                out.push_back(mesh->transform().TransformPoint(p.xy()));
        return out;
    }

    static float DistanceToPath(Vector2 p, const std::vector<Vector2>& path) {
        float best = 1e9f;
        for (size_t i = 1; i < path.size(); ++i) {
            Vector2 a = path[i - 1], ab = path[i] - a;
            float t = std::clamp(Vector2::Dot(p - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f);
            best = std::min(best, Vector2::Distance(p, a + ab * t));
        }
        return best;
    }

    engine::Camera* camera_ = nullptr;
    DrawLine* drawer_ = nullptr;
    StrokeArt* art_ = nullptr;
    StrokeFollower* walker_ = nullptr;
};

struct DrawnBridge {
    std::string name;
    std::vector<Vector2> stroke;
    Vector2 walkEnds;  // where the walker's origin ends: the far end of the stroke, lifted
};

class WinningStrokeShapes : public WinningStrokeTest,
                            public ::testing::WithParamInterface<DrawnBridge> {};

TEST_P(WinningStrokeShapes, TheArtLiesAlongTheStrokeAndTheWalkerCrossesIt) {
    const DrawnBridge& c = GetParam();
    Scene s = Play();
    ASSERT_TRUE(art_ && walker_);
    Stroke(c.stroke);
    ASSERT_EQ(s.game->gameState, GameState::Success);
    EXPECT_FALSE(drawer_->currentLine->activeSelf()) << "the drawer's own line still goes";
    ASSERT_GT(art_->pieceCount(), 0);
    std::vector<Vector2> art = ArtPoints();
    ASSERT_FALSE(art.empty());
    for (Vector2 p : art)
        ASSERT_LT(DistanceToPath(p, c.stroke), kPlankReach + kAlongStroke)
            << "art at (" << p.x << ", " << p.y << ") is off the stroke";
    EXPECT_FALSE(walker_->arrived());
    RunFrames(80);
    ASSERT_TRUE(walker_->arrived());
    Vector2 at = walker_->transform().position().xy();
    EXPECT_NEAR(at.x, c.walkEnds.x, kAlongStroke);
    EXPECT_NEAR(at.y, c.walkEnds.y, kAlongStroke);
}

INSTANTIATE_TEST_SUITE_P(
    Bridges, WinningStrokeShapes,
    ::testing::Values(
        DrawnBridge{"sagging", {{-2.5f, 0}, {-1, -0.8f}, {1, -0.8f}, {2.5f, 0}}, {2.5f, 0.5f}},
        // Drawn from the far side, the walker still starts at the end nearer where it stands.
        DrawnBridge{"drawn backwards", {{2.5f, 0.1f}, {0, 1.2f}, {-2.5f, 0.1f}}, {2.5f, 0.6f}}),
    [](const auto& info) { return info.param.name == "sagging" ? "Sagging" : "DrawnBackwards"; });

TEST_F(WinningStrokeTest, AFailedTryDressesNothingAndTheWinningOneIsTheOneDrawn) {
    Scene s = Play();
    Stroke({{-2.5f, 3}, {2.5f, 3}});
    ASSERT_EQ(s.game->gameState, GameState::Playing);
    EXPECT_EQ(art_->pieceCount(), 0);
    std::vector<Vector2> win{{-2.5f, 0}, {0, 0.6f}, {2.5f, 0}};
    Stroke(win);
    ASSERT_EQ(s.game->gameState, GameState::Success);
    for (Vector2 p : ArtPoints()) ASSERT_LT(DistanceToPath(p, win), kPlankReach + kAlongStroke);
}

TEST_F(WinningStrokeTest, AMoveThatTakesNoTimeLandsOnItsFirstShownFrame) {
    Scene s = Play(0);
    Stroke({{-2.5f, 0}, {2.5f, 0}});
    ASSERT_EQ(s.game->gameState, GameState::Success);
    RunFrames(1);
    EXPECT_TRUE(walker_->arrived());
    EXPECT_NEAR(walker_->transform().position().x, 2.5f, kAlongStroke);
}

}  // namespace
}  // namespace leveltest
