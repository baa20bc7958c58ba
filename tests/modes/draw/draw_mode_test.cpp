// Draw mode with real input and physics: the drawer's line enters the points' and walls'
// triggers as it grows, and the level judges the stroke when the finger lifts.

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/edge_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "modes/draw/draw_line.h"
#include "modes/draw/failed_stroke.h"
#include "tests/levelflow/levelflow_test_support.h"

namespace leveltest {
namespace {

using engine::PlayerPrefs;
using engine::PointerPhase;

// Play builds the level, camera and drawer and must come first, since Screen and Stroke use the
// camera it creates. Stroke then feeds pointer events frame by frame, and the tests read the
// outcome from the game state, the drawer and the lines left in the world.
class DrawModeTest : public LevelflowTest {
  protected:
    /// Main level 4: points along y = 0 from x = -2 to 2, so the walls stand at x = -5.5 and
    /// 5.5 and at y = -3.5 and 3.5.
    Scene Play(float smooth = 1,
               const json& level = DrawLevel("Level4", {{-2, 0}, {0, 0}, {2, 0}})) {
        // The level file and the saved level number are in place before the scene is made and the
        // first frames run, so whatever loads the level finds both.
        Write("Levels/Level4", level);
        PlayerPrefs::SetInt("CurrentLevel", 4);
        auto& world = engine::World::Get();
        GameObject* cameraObject = world.CreateGameObject("Main Camera");
        cameraObject->tag = "MainCamera";
        camera_ = cameraObject->AddComponent<engine::Camera>();
        camera_->orthographicSize = 10.67f;
        Scene s = MakeScene();
        GameObject* drawer = s.game->modeDraw_Line.get();
        GameObject* pen = world.CreateGameObject("Pen", drawer);
        pen->SetActive(false);
        drawer_ = drawer->AddComponent<DrawLine>();
        drawer_->linePrefab = {"Prefabs/Line", engine::Resources::Load("Prefabs/Line")};
        drawer_->Pen = &pen->transform();
        // At 0.5 the tip covers half the gap to the finger in a frame. The default of 1 keeps it
        // on the finger, so strokes run where the test paths say.
        drawer_->smoothMouse = smooth;
        // Two frames pass before any input, so the new components have had their first updates
        // when the finger comes down.
        RunFrames(2);
        return s;
    }

    // Paths are written in world units, but the injected pointer takes screen positions.
    Vector2 Screen(Vector2 world) const {
        return camera_->WorldToScreenPoint(Vector3(world.x, world.y, 0)).xy();
    }
    /// Down at the first point, then one move a frame along the polyline, up at the last.
    void Stroke(const std::vector<Vector2>& path, float step = 0.15f) {
        // The path needs at least one point, as its first and last are read without a check.
        engine::Input::InjectPointer(PointerPhase::Down, Screen(path[0]));
        RunFrames(1);
        for (size_t i = 1; i < path.size(); ++i) {
            Vector2 a = path[i - 1], b = path[i];
            // From x = -2.6 to 2.6 the distance is 5.2, and 5.2 / 0.15 cut to a whole number gives
            // 34 moves of about 0.153. The minimum of 1 prevents a division by zero when two path
            // points coincide.
            int steps = std::max(1, static_cast<int>(Vector2::Distance(a, b) / step));
            for (int k = 1; k <= steps; ++k) {
                engine::Input::InjectPointer(
                    PointerPhase::Move, Screen(Vector2::Lerp(a, b, static_cast<float>(k) / steps)));
                // Each move gets its own frame, so the drawer and the triggers meet the line as it
                // grows instead of one long jump to the end.
                RunFrames(1);
            }
        }
        // The finger lifts where the last move left it, so the release adds no new stretch to the
        // stroke. The frame after it is the one in which the stroke is judged.
        engine::Input::InjectPointer(PointerPhase::Up, Screen(path.back()));
        RunFrames(1);
    }

    /// The shell's button source with the real fail sound behind it.
    engine::AudioSource* WireButtonSound(Scene& s) {
        auto sounds = std::filesystem::path(content_) / "sounds";
        std::filesystem::create_directories(sounds);
        // copy_file throws when the target exists, so a second call with the same content folder
        // would fail.
        std::filesystem::copy_file(std::filesystem::path(savedRoot_) / "sounds/fail.ogg",
                                   sounds / "fail.ogg");
        auto* source =
            engine::World::Get().CreateGameObject("Button")->AddComponent<engine::AudioSource>();
        // With no sound at start-up, isPlaying() later turns true only because something asked for
        // a sound.
        source->playOnAwake = false;
        s.shell->audioButton = source;
        return source;
    }
    /// The lines that are showing a failure right now.
    static std::vector<FailedStroke*> Failures() {
        std::vector<FailedStroke*> out;
        for (FailedStroke* f : engine::World::Get().FindObjectsOfType<FailedStroke>(true))
            if (f->gameObject().activeInHierarchy()) out.push_back(f);
        return out;
    }
    // Only vibrations of exactly this length are counted, so a buzz of another length does not
    // disturb the result.
    int Vibrations(int ms) const {
        int n = 0;
        for (const auto& e : Journal("device")) n += e["type"] == "vibrate" && e["ms"] == ms;
        return n;
    }

    // Both pointers are null until Play has run. The world's objects own the components, not the
    // fixture.
    engine::Camera* camera_ = nullptr;
    DrawLine* drawer_ = nullptr;
};

TEST_F(DrawModeTest, AStrokeThroughEveryPointSolvesTheLevel) {
    Scene s = Play();
    // The stroke starts and ends 0.6 beyond the outer points, so it crosses them fully, yet stays
    // well inside the side walls at 5.5.
    Stroke({{-2.6f, 0}, {2.6f, 0}});
    EXPECT_EQ(s.game->gameState, GameState::Success);
    EXPECT_FALSE(drawer_->currentLine->activeSelf()) << "the line goes at release";
    EXPECT_FALSE(drawer_->Pen->gameObject().activeSelf());
}

TEST_F(DrawModeTest, MissingAPointFailsAndTheNextStrokeIsJudgedAlone) {
    Scene s = Play();
    // It stops at x = 0.6 and so touches the points at -2 and 0 but not the one at 2.
    Stroke({{-2.6f, 0}, {0.6f, 0}});
    LevelManager* level = s.game->currentLevelManager();
    EXPECT_EQ(s.game->gameState, GameState::Playing);
    // The count of touched points is back at zero after the release. Without that, the next stroke
    // would start with two points already in hand.
    EXPECT_EQ(level->presentcount, 0);
    // This stroke takes only the point the first one missed. Together they cover all three, which
    // must still not win.
    Stroke({{0.6f, 0}, {2.6f, 0}});
    EXPECT_EQ(s.game->gameState, GameState::Playing) << "two strokes do not add up";
    // A slanted stroke passes the outer points about 0.15 off centre (0.2 - 0.4 * 0.6 / 5.2 at x =
    // -2), so a point need not be hit in the middle.
    Stroke({{-2.6f, 0.2f}, {2.6f, -0.2f}});
    EXPECT_EQ(s.game->gameState, GameState::Success);
}

TEST_F(DrawModeTest, TouchingAWallFailsEvenThroughEveryPoint) {
    Scene s = Play();
    // All three points are touched before the line climbs to y = 3.8, past the top wall at 3.5.
    // The wall must outweigh the points.
    Stroke({{-2.6f, 0}, {2.6f, 0}, {2.6f, 3.8f}});
    EXPECT_EQ(s.game->gameState, GameState::Playing);
    EXPECT_FALSE(s.game->currentLevelManager()->collisionWall) << "reset at release";
    // The same stroke without the climb wins, which shows that the wall hit was not carried over.
    Stroke({{-2.6f, 0}, {2.6f, 0}});
    EXPECT_EQ(s.game->gameState, GameState::Success);
}

TEST_F(DrawModeTest, LevelTwoTutorialBlocksDrawing) {
    Scene s = Play();
    s.game->showTutLv2 = true;
    Stroke({{-2.6f, 0}, {2.6f, 0}});
    EXPECT_FALSE(drawer_->currentLine->activeSelf());
    // No positions are stored either, so the press is ignored from the start instead of being
    // drawn and then hidden.
    EXPECT_TRUE(drawer_->fingerPositions.empty());
    EXPECT_EQ(s.game->gameState, GameState::Playing);
}

TEST_F(DrawModeTest, ATapLeavesAZeroLengthLineAtTheTapPoint) {
    Play();
    engine::Input::InjectPointer(PointerPhase::Down, Screen({1, 1}));
    RunFrames(1);
    // Both positions lie at the tap, which gives the line and its collider the two ends they need
    // before the finger has moved.
    ASSERT_EQ(drawer_->fingerPositions.size(), 2u) << "the first frame of a stroke adds no point";
    EXPECT_NEAR(drawer_->fingerPositions[0].x, 1, 0.02f);
    EXPECT_NEAR(drawer_->fingerPositions[1].y, 1, 0.02f);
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
    // One event jumps the finger 4 units, so everything the line does after it comes from the
    // smoothing and not from further input.
    engine::Input::InjectPointer(PointerPhase::Move, Screen({2, -2}));
    RunFrames(1);
    EXPECT_NEAR(drawer_->mouse.x, 0, 0.02f) << "half way in one frame";
    // Halving the gap each frame, the tip moves 1, 0.5, 0.25, 0.125 and 0.0625. The last of these
    // is shorter than the spacing checked below, so not every frame may add a point.
    RunFrames(5);
    const auto& p = drawer_->fingerPositions;
    // The check starts at index 2 because the first two positions are the same press point and lie
    // no distance apart.
    for (size_t i = 2; i < p.size(); ++i) EXPECT_GT(Vector2::Distance(p[i], p[i - 1]), 0.1f);
    // The collider and the drawn line must hold as many points as the stored positions, or touches
    // would differ from what the player sees.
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

TEST_F(DrawModeTest, AFailedStrokeFlashesShakesAndFadesWhereItWasDrawn) {
    Scene s = Play();
    engine::AudioSource* sound = WireButtonSound(s);
    const std::vector<Vector2> path{{-2.6f, 0}, {0.6f, 0}};  // misses the last point
    Stroke(path);
    // The pointer stays in use while the failure is shown. It is not touched again once the line
    // may have gone.
    std::vector<FailedStroke*> shown = Failures();
    ASSERT_EQ(shown.size(), 1u) << "the missed stroke stays to say so";
    auto* line = shown[0]->gameObject().GetComponent<engine::LineRenderer>();
    // The path is 3.2 long and is walked in 21 moves, so a full stroke has far more than ten
    // points, while a collapsed one has two.
    ASSERT_GT(line->positionCount(), 10) << "the whole stroke, not the collapsed release";
    EXPECT_NEAR(line->GetPosition(0).x, -2.6f, 0.05f);
    EXPECT_NEAR(line->GetPosition(line->positionCount() - 1).x, 0.6f, 0.1f);
    EXPECT_NE(&shown[0]->gameObject(), drawer_->currentLine.get()) << "a fresh line is ready";
    EXPECT_TRUE(sound->isPlaying()) << "the fail sound";
    EXPECT_EQ(Vibrations(DrawLine::kFailVibrationMs), 1);

    RunSeconds(0.1f);
    EXPECT_EQ(line->startColor, shown[0]->flashColor) << "turned berry";
    // The largest offset over ten frames is kept, because a single frame could catch the shake
    // just as it crosses zero.
    float moved = 0;
    for (int i = 0; i < 10; ++i) {
        RunFrames(1);
        moved = std::max(moved, std::abs(line->transform().localPosition.x));
    }
    EXPECT_GT(moved, 0.03f) << "it shakes";
    EXPECT_EQ(s.game->currentLevelManager()->presentcount, 0)
        << "the shown line touches no point again";
    GameObject* mark = shown[0]->gameObject().Find("Mark");
    ASSERT_TRUE(mark) << "where it went wrong is marked";
    auto* ring = mark->GetComponent<engine::LineRenderer>();
    // The mean of the ring's points gives its centre, as long as they are spread evenly round it.
    Vector2 middle;
    for (const auto& p : ring->positions)
        middle += p.xy() / static_cast<float>(ring->positionCount());
    EXPECT_NEAR(middle.x, 2, 0.1f) << "round the point it missed";
    EXPECT_GT(ring->startColor.a, 0.5f) << "glowing";
    // At 0.02 s a frame, the failure has now been up for about 0.6 s and must still show. Half a
    // second more takes it to about 1.1 s, when it must be gone.
    RunSeconds(0.3f);
    EXPECT_EQ(Failures().size(), 1u) << "it stays a moment after the shake";
    RunSeconds(0.5f);
    EXPECT_TRUE(Failures().empty()) << "gone after its moment";

    Stroke({{-2.6f, 0}, {2.6f, 0}});
    EXPECT_EQ(s.game->gameState, GameState::Success) << "the next stroke is judged as before";
}

struct ReleaseCase {
    const char* what;
    std::vector<Vector2> path;  // empty: a tap without moving
    bool fails;
};
// googletest finds this by its name and parameter types and uses it to print the case by its label
// in messages.
void PrintTo(const ReleaseCase& c, std::ostream* os) {
    *os << c.what;
}

// The class takes the scene and stroke helpers from one base and the parameter from the other, so
// each case runs in a fresh fixture.
class DrawReleaseTest : public DrawModeTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(DrawReleaseTest, OnlyAFailedTryIsShownAsOne) {
    const ReleaseCase& c = GetParam();
    Scene s = Play();
    engine::AudioSource* sound = WireButtonSound(s);
    // An empty path cannot go through Stroke, which reads the first point, so the tap is injected
    // by hand.
    if (c.path.empty()) {
        engine::Input::InjectPointer(PointerPhase::Down, Screen({1, 1}));
        RunFrames(1);
        engine::Input::InjectPointer(PointerPhase::Up, Screen({1, 1}));
        RunFrames(1);
    } else {
        Stroke(c.path);
    }
    // The shown line, the sound and the vibration must agree: a real failure gives one of each,
    // while a win or a tap gives none.
    EXPECT_EQ(Failures().size(), c.fails ? 1u : 0u);
    EXPECT_EQ(sound->isPlaying(), c.fails);
    EXPECT_EQ(Vibrations(DrawLine::kFailVibrationMs), c.fails ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Releases, DrawReleaseTest,
    ::testing::Values(ReleaseCase{"through every point", {{-2.6f, 0}, {2.6f, 0}}, false},
                      ReleaseCase{"into the top wall", {{-2.6f, 0}, {2.6f, 0}, {2.6f, 3.8f}}, true},
                      ReleaseCase{"a tap", {}, false}),
    [](const auto& info) {
        std::string name = info.param.what;
        // Test names may hold only letters, digits and underscores. These labels have nothing else
        // but spaces, so "a tap" becomes "atap".
        std::erase(name, ' ');
        return name;
    });

/// Level 4 asking for a bridge: from the left edge to the right one, clear of the river.
json BridgeRule() {
    // A circle is its centre and radius, and a rect is two opposite corners: the river spans x
    // -1.5 to 1.5 and y -3 to -1, with its middle at (0, -2), which is where the failing case
    // expects the mark.
    return json::parse(R"({"type": "StrokeRule", "rule": {"kind": "avoid",
        "from": {"name": "near edge", "circle": [-2, 0, 0.7]},
        "to": {"name": "far edge", "circle": [2, 0, 0.7]},
        "clear": [{"name": "river", "rect": [-1.5, -3, 1.5, -1]}]}})");
}

struct RuleCase {
    const char* what;
    std::vector<Vector2> path;
    bool wins;
    std::optional<Vector2> marked;  // the middle of the mark a failure shows
};
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.what;
}

class DeclaredRuleTest : public DrawModeTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(DeclaredRuleTest, TheLevelsOwnRuleJudgesTheStrokeAlone) {
    const RuleCase& c = GetParam();
    json level = DrawLevel("Level4", {{-2, 0}, {0, 0}, {2, 0}});
    // The three points stay in the level next to the rule. The arched case passes over the point
    // at (0, 0) and wins, while touching all three and then leaving for the wall loses, so the
    // points no longer decide.
    level["components"].push_back(BridgeRule());
    Scene s = Play(1, level);
    Stroke(c.path);
    EXPECT_EQ(s.game->gameState, c.wins ? GameState::Success : GameState::Playing);
    // Winning cases carry no expected mark and end here, since there is no failure to look at.
    if (!c.marked) return;
    std::vector<FailedStroke*> shown = Failures();
    ASSERT_EQ(shown.size(), 1u);
    GameObject* mark = shown[0]->gameObject().Find("Mark");
    ASSERT_TRUE(mark);
    auto* ring = mark->GetComponent<engine::LineRenderer>();
    // The middle of the bounding box does not depend on how the points are spread along the
    // outline, as a mean would, so it suits marks of different shapes.
    Vector2 lo = ring->positions[0].xy(), hi = lo;
    for (const auto& p : ring->positions) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    EXPECT_NEAR((lo.x + hi.x) / 2, c.marked->x, 0.05f);
    EXPECT_NEAR((lo.y + hi.y) / 2, c.marked->y, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Bridge, DeclaredRuleTest,
    ::testing::Values(
        RuleCase{"arched, right to left, missing every mark",
                 {{2, 0}, {0, 2.5f}, {-2, 0}},
                 true,
                 std::nullopt},
        RuleCase{"through every mark and on into the wall",
                 {{-2, 0}, {2, 0}, {2, -3.7f}},
                 false,
                 Vector2(2, 0)},
        RuleCase{"down through the river", {{-2, 0}, {0, -2}, {2, 0}}, false, Vector2(0, -2)},
        RuleCase{"short of the far edge", {{-2, 0}, {0.5f, 0}}, false, Vector2(2, 0)}),
    [](const auto& info) {
        std::string name = info.param.what;
        // These labels also contain commas, so everything but letters and digits goes. The cast
        // matters because isalnum is undefined for negative char values.
        std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
        return name;
    });

TEST_F(DrawModeTest, TheSecondFailedTrySwellsTheHintButtonAndTapsDoNotCount) {
    Scene s = Play();
    engine::Transform& hint = s.game->btnHint->transform();
    auto tap = [&] {
        engine::Input::InjectPointer(PointerPhase::Down, Screen({1, 1}));
        RunFrames(1);
        engine::Input::InjectPointer(PointerPhase::Up, Screen({1, 1}));
        RunFrames(1);
    };
    // This runs the frames itself and returns the peak scale, as the swelling is over by the end.
    // One second is 50 frames of 0.02 s.
    auto largest = [&](float seconds) {
        float most = 0;
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            RunFrames(1);
            most = std::max(most, hint.localScale.x);
        }
        return most;
    };
    Stroke({{-2.6f, 0}, {0.6f, 0}});
    // The taps come between two failures. If they counted, the hint would already swell in the
    // check that follows.
    tap();
    tap();
    EXPECT_FLOAT_EQ(largest(1), 1) << "one failure and two taps: no nudge yet";
    Stroke({{-2.6f, 0}, {0.6f, 0}});
    EXPECT_GT(largest(1), 1.1f) << "the second failure swells it";
    EXPECT_FLOAT_EQ(hint.localScale.x, 1) << "and it settles back";
    // The third failure must leave the scale at exactly 1, so the nudge belongs to the second
    // failure alone.
    Stroke({{-2.6f, 0}, {0.6f, 0}});
    EXPECT_FLOAT_EQ(largest(1), 1) << "not on every failure after";
    s.game->btnHint->SetActive(false);
    Stroke({{-2.6f, 0}, {0.6f, 0}});
    Stroke({{-2.6f, 0}, {0.6f, 0}});
    EXPECT_FLOAT_EQ(largest(1), 1) << "a hidden button (the hint taken) is left alone";
}

TEST_F(DrawModeTest, AFailedStrokeKeepsQuietWhenVibrationAndSoundAreOff) {
    Scene s = Play();
    engine::AudioSource* sound = WireButtonSound(s);
    PlayerPrefs::SetInt("VibrateOff", 1);
    PlayerPrefs::SetInt("SoundMute", 1);
    // The mute is read from the stored key, so this call has to come after the key is set.
    // Otherwise the source would keep its earlier volume.
    s.shell->SetupSound();
    Stroke({{-2.6f, 0}, {0.6f, 0}});
    EXPECT_EQ(Failures().size(), 1u) << "still seen";
    EXPECT_EQ(Vibrations(DrawLine::kFailVibrationMs), 0);
    // The check is on the volume, not on whether the source plays, since a muted sound may still
    // run.
    EXPECT_EQ(sound->volume(), 0.0f) << "the fail sound goes through the muted source";
}

}  // namespace
}  // namespace leveltest
