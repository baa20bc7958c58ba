/*
 * Tests state playback against small controllers written as JSON text. The fixture builds a live
 * object with a child and a sprite from one shared controller, and each test then starts states by
 * name or by parameter, steps time with RunFrames and reads back the transform, sprite and child.
 * One frame counts as 0.02 s, so the expected numbers follow from frame counts. A second,
 * parameterised suite needs no world: it hands faulty clips to the parser and checks the refusal
 * message.
 */
#include "engine/render/animator.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/content_path.h"
#include "engine/core/log.h"
#include "engine/render/render_codecs.h"
#include "render_test_support.h"

namespace rendertest {
namespace {

using engine::Animator;
using engine::AnimatorController;

// Idle does nothing; Slide moves the object 0 -> 10 in x over one second, then goes back to
// Idle by exit time; Flash blinks a child and colours the sprite; "open" drives Idle -> Slide.
const char* kController = R"({
  "defaultState": "Idle",
  "parameters": {"open": false},
  "states": [
    {"name": "Idle"},
    {"name": "Slide", "clip": {"length": 1, "tracks": [
      {"property": "localPosition", "keys": [[0, [0, 0, 0]], [1, [10, 0, 0]]]}]}},
    {"name": "Flash", "clip": {"length": 0.4, "loop": true, "tracks": [
      {"property": "color", "keys": [[0, "#FF0000"], [0.4, "#0000FF"]]},
      {"path": "Light", "property": "active", "keys": [[0, true], [0.2, false]]},
      {"property": "sprite", "keys": [[0, "art/test/sun.svg"], [0.2, "art/test/star.svg"]]}]}}],
  "transitions": [
    {"from": "Idle", "to": "Slide", "conditions": {"open": true}},
    {"from": "Slide", "to": "Idle", "exitTime": 1}]
})";

// Fixture for the controller above; the objects it makes belong to the world, so tests hold plain
// pointers.
class AnimatorTest : public RenderTest {
  protected:
    // Builds "Door" with a sprite, a "Light" child and the animator. The track with path "Light"
    // finds its target by that child's name, while the tracks without a path act on Door itself,
    // so both must exist before a state plays.
    Animator* MakeAnimated() {
        std::string error;
        auto controller = AnimatorController::FromJson(nlohmann::json::parse(kController), &error);
        EXPECT_TRUE(controller) << error;
        // Inactive while it is put together, as the content loader builds objects.
        auto* go = engine::World::Get().CreateGameObject("Door");
        go->SetActive(false);
        engine::World::Get().CreateGameObject("Light", go);
        go->AddComponent<engine::SpriteRenderer>();
        auto* anim = go->AddComponent<Animator>();
        anim->controller = controller;
        // Activation comes last, when the controller is already set. Idle is therefore current as
        // soon as this returns, with no frame run.
        go->SetActive(true);
        return anim;
    }
};

TEST_F(AnimatorTest, PlayStartsAStateFromItsStartAndExitTimeLeavesIt) {
    Animator* anim = MakeAnimated();
    EXPECT_EQ(anim->currentState(), "Idle");
    anim->Play("Slide");
    EXPECT_EQ(anim->currentState(), "Slide");
    RunFrames(25);  // half a second
    EXPECT_NEAR(anim->transform().localPosition.x, 5.0f, 1e-3f);
    // Playing the state that is already current rewinds it. One frame later x is 0.02 s * 10 =
    // 0.2, not the 5.2 that carrying on would give.
    anim->Play("Slide");  // again from its start
    RunFrames(1);
    EXPECT_NEAR(anim->transform().localPosition.x, 0.2f, 1e-3f);
    // Together with the frame above this makes 51 frames, 1.02 s, just past the exit time of 1.
    // Idle has no tracks, so nothing moves x away from 10.
    RunFrames(50);
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_NEAR(anim->transform().localPosition.x, 10.0f, 1e-3f);  // the clip's end stays
}

TEST_F(AnimatorTest, BoolParameterDrivesTheTransition) {
    Animator* anim = MakeAnimated();
    // Without the parameter set, Idle must hold however many frames pass.
    RunFrames(3);
    EXPECT_EQ(anim->currentState(), "Idle");
    anim->SetBool("open", true);
    EXPECT_TRUE(anim->GetBool("open"));
    // The condition is looked at when a frame runs, so the test steps once between setting the
    // parameter and checking the state.
    RunFrames(1);
    EXPECT_EQ(anim->currentState(), "Slide");
}

TEST_F(AnimatorTest, UnknownStateOnlyWarns) {
    std::string logPath = ::testing::TempDir() + "animator_warning.txt";
    // A log left by an earlier run could already hold the warning and let the search below pass
    // wrongly.
    std::filesystem::remove(logPath);
    engine::Debug::OpenFile(logPath);
    Animator* anim = MakeAnimated();
    anim->Play("Slide");
    RunFrames(10);
    // Kept from before the bad call, to show that a refused name leaves the pose alone.
    float x = anim->transform().localPosition.x;
    anim->Play("Nope");
    // The log is closed before it is read back, so that all text written to it is in the file.
    engine::Debug::CloseFile();
    EXPECT_EQ(anim->currentState(), "Slide");
    // 10 frames * 0.02 s = 0.2 s: the unknown name neither restarts nor stops the running state.
    EXPECT_FLOAT_EQ(anim->stateTime(), 0.2f);
    EXPECT_FLOAT_EQ(anim->transform().localPosition.x, x);
    std::ifstream in(logPath);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("warning: Animator on '" + anim->gameObject().Path() +
                              "': no state 'Nope'"),
              std::string::npos)
        << text.str();
}

TEST_F(AnimatorTest, TracksReachColourActiveFlagAndSpriteOfTargets) {
    Animator* anim = MakeAnimated();
    auto* sprite = anim->GetComponent<engine::SpriteRenderer>();
    engine::GameObject* light = anim->gameObject().Find("Light");
    anim->Play("Flash");
    RunFrames(5);  // 0.1 s: halfway from red to blue
    // 0.1 s of 0.4 s is a quarter of the way, so red is 1 - 0.25 = 0.75 and blue is 0.25. Colour
    // blends between keys, while the active flag and the sprite hold their last key until the next
    // one at 0.2 s.
    EXPECT_NEAR(sprite->color.r, 0.75f, 1e-3f);
    EXPECT_NEAR(sprite->color.b, 0.25f, 1e-3f);
    EXPECT_TRUE(light->activeSelf());
    ASSERT_TRUE(sprite->sprite);
    EXPECT_EQ(sprite->sprite->path(), "art/test/sun.svg");
    RunFrames(6);  // 0.22 s: past the switching keys
    EXPECT_FALSE(light->activeSelf());
    EXPECT_EQ(sprite->sprite->path(), "art/test/star.svg");
    RunFrames(10);  // 0.42 s: looped back to 0.02 s into the clip
    EXPECT_TRUE(light->activeSelf());
    // 0.02 / 0.4 = 0.05 of the way, so red is 0.95 again; the flag and the sprite also start over
    // from their first keys.
    EXPECT_NEAR(sprite->color.r, 0.95f, 1e-3f);
}

TEST_F(AnimatorTest, CurrentStateIsAFieldForDumpsAndOverrides) {
    Animator* anim = MakeAnimated();
    const engine::FieldInfo* field = anim->typeInfo()->FindField("currentState");
    ASSERT_NE(field, nullptr);
    // Here write turns the field into a JSON value and read sets it from one, returning an empty
    // string on success. Reading a state name has the effect of switching to that state.
    EXPECT_EQ(field->write(*anim), "Idle");
    engine::LoadContext ctx;
    EXPECT_EQ(field->read(*anim, "Slide", ctx), "");
    EXPECT_EQ(anim->currentState(), "Slide");
}

TEST_F(AnimatorTest, ControllerLoadsFromAContentFileAndBadOnesSayWhy) {
    auto dir = std::filesystem::path(::testing::TempDir()) / "anim_content";
    std::filesystem::create_directories(dir / "anim");
    // The unnamed stream closes at the end of the statement, so the file is complete before Load
    // opens it.
    std::ofstream(dir / "anim" / "door.json") << kController;
    std::ofstream(dir / "anim" / "broken.json")
        << R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})";
    std::string saved = engine::ContentPath::Root();
    engine::ContentPath::SetRoot(dir.string());
    std::string error;
    auto door = AnimatorController::Load("anim/door.json", &error);
    auto broken = AnimatorController::Load("anim/broken.json", &error);
    // The root is shared by the whole process. It is put back before the first ASSERT, which would
    // leave the test early and skip the restore.
    engine::ContentPath::SetRoot(saved);
    ASSERT_TRUE(door);
    EXPECT_EQ(door->states.size(), 3u);
    EXPECT_FALSE(broken);
    EXPECT_NE(error.find("unknown state 'B'"), std::string::npos) << error;
}

// The component is already live when it gets its controller, unlike in MakeAnimated, so the
// default state can only be entered by the next frame.
TEST_F(AnimatorTest, AControllerGivenByCodeStartsItsDefaultState) {
    auto* anim = engine::World::Get().CreateGameObject("Late")->AddComponent<Animator>();
    std::string error;
    anim->controller = AnimatorController::FromJson(nlohmann::json::parse(kController), &error);
    RunFrames(1);
    EXPECT_EQ(anim->currentState(), "Idle");
}

}  // namespace
}  // namespace rendertest

namespace rendertest {
namespace {

// Clip text that is valid JSON but not a valid clip, with a piece of the message it must produce.
struct BadClip {
    const char* json;
    const char* says;
};

class ClipRefusalTest : public ::testing::TestWithParam<BadClip> {};

// A clip that would play wrong or not at all is refused with what is wrong in it.
TEST_P(ClipRefusalTest, NamesWhatIsWrong) {
    std::string error;
    EXPECT_FALSE(engine::AnimationClip::FromJson(nlohmann::json::parse(GetParam().json), &error));
    // A substring is enough, so the message may carry more context around it.
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

// The first two cases also lack the correctly spelled key, yet the message must name the unknown
// one, which points straight at the typo. The last case has no unknown key, so there the missing
// list is reported.
INSTANTIATE_TEST_SUITE_P(
    Clips, ClipRefusalTest,
    ::testing::Values(
        BadClip{R"({"length": 1, "tracks": [{"property": "active", "keyz": [[0, true]]}]})",
                "tracks[0]: unknown key 'keyz'"},
        BadClip{R"({"length": 1, "tracks": [{"propery": "active", "keys": [[0, true]]}]})",
                "tracks[0]: unknown key 'propery'"},
        // Played before as if the member were not there.
        BadClip{R"({"tracks": [{"property": "active", "keys": [[0, true]], "ease": "in"}]})",
                "tracks[0]: unknown key 'ease'"},
        BadClip{R"({"lenght": 1, "tracks": []})", "unknown or malformed key 'lenght'"},
        BadClip{R"({"tracks": [{"property": "active"}]})", "tracks[0]: keys: expected a list"}));

}  // namespace
}  // namespace rendertest
