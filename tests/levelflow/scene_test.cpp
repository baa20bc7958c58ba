// The shipped game scene: it loads, and the in-game controller and the drawer have every
// reference the level flow reads.

#include <fstream>

#include "engine/core/content_loader.h"
#include "engine/core/content_path.h"
#include "engine/ui/rect_transform.h"
#include "levelflow_test_support.h"
#include "modes/draw/draw_line.h"

namespace leveltest {
namespace {

/// The game scene as shipped.
std::string SceneFile() {
    // Relative to the content root, which SetUp() points at the shipped content before reading.
    return "scenes/GamePlay.json";
}

// Builds the shipped game scene from its JSON file and inspects the resulting objects directly.
// SetUp() fills roots_, and the tests find a root by name, take its component and check references
// and placement. No frames are run, so what they see is the state as loaded, plus whatever a test
// switches on itself.
class SceneTest : public LevelflowTest {
  protected:
    void SetUp() override {
        LevelflowTest::SetUp();
        engine::ContentPath::SetRoot(HUNCH_CONTENT_DIR);
        // Resources cached under an earlier content root must not be served in place of the
        // shipped ones.
        engine::Resources::ClearCache();
        std::string error;
        auto file = engine::ContentLoader::ReadFile(SceneFile(), &error);
        ASSERT_TRUE(file) << error;
        // Here an empty string means success, while ReadFile above signals failure by its result
        // and fills the text. A fatal failure in SetUp() keeps the test body from running.
        error = engine::ContentLoader::BuildScene(file->file, file->root, roots_);
        ASSERT_EQ(error, "");
    }
    // Looks at root objects only, not at their children. The pointer is borrowed from roots_ and
    // lasts as long as the fixture holds the scene.
    GameObject* Root(const std::string& name) {
        for (auto& r : roots_)
            if (r->name() == name) return r.get();
        return nullptr;
    }
    std::vector<std::unique_ptr<GameObject>> roots_;
};

TEST_F(SceneTest, TheInGameControllerHasEveryReference) {
    auto* game = Root("GameController")->GetComponent<GamePlayManager>();
    ASSERT_NE(game, nullptr);
    // Everything set on the component in the scene; code-owned fields stay empty.
    const auto* type = engine::TypeRegistry::Get().Find("GamePlayManager");
    // Goes through the registered fields instead of a fixed list, so a field registered later is
    // checked too without touching this test.
    for (const auto& f : type->fields) {
        if (f.name == "levelManager") continue;
        json v = f.write(*game);
        EXPECT_FALSE(v.is_null()) << f.name;
        // An empty list is not null, so it needs its own check. Null entries inside a list pass
        // here, which is why the materials are looked at one by one below.
        if (v.is_array()) {
            EXPECT_FALSE(v.empty()) << f.name;
        }
    }
    EXPECT_EQ(game->_Star.size(), 5u);
    EXPECT_EQ(game->listUIMode.size(), 7u)
        << "the four modes' panels, then the Tap, X-ray and Wipe badges";
    EXPECT_EQ(game->listAvatarChapter.size(), 4u);
    ASSERT_EQ(game->listMaterialEmoji.size(), 12u) << "one material per emoji";
    for (const auto& m : game->listMaterialEmoji) EXPECT_NE(m, nullptr);
    EXPECT_TRUE(game->hintObject);
    // The starting view: popups and developer panel closed, the hint button shown and the next
    // button hidden.
    EXPECT_FALSE(game->popupRate->activeSelf());
    EXPECT_FALSE(game->popupQuit->activeSelf());
    EXPECT_FALSE(game->DevMode->activeSelf());
    EXPECT_FALSE(game->btnNext->activeSelf());
    EXPECT_TRUE(game->btnHint->activeSelf());
}

TEST_F(SceneTest, TheDrawerHasItsLineAndPen) {
    auto* drawer = Root("ModeDraw")->GetComponent<DrawLine>();
    ASSERT_NE(drawer, nullptr);
    EXPECT_TRUE(drawer->linePrefab);
    EXPECT_TRUE(drawer->Pen);
    EXPECT_GT(drawer->smoothMouse, 0);
}

TEST_F(SceneTest, LevelTwosHandPointsAtTheBulbOnEveryScreen) {
    auto* game = Root("GameController")->GetComponent<GamePlayManager>();
    ASSERT_NE(game, nullptr);
    // Switched on by hand, as no level set-up runs in this fixture.
    game->tutorial_lv2->SetActive(true);
    GameObject* hand = nullptr;
    for (const auto& child : game->tutorial_lv2->children())
        if (child->name() == "Hand") hand = child.get();
    ASSERT_NE(hand, nullptr);
    // The hand bobs this far (canvas units) along each axis.
    constexpr float kBob = 14;
    // The screen size is global state, so it is kept here and put back after the loop for the
    // tests that follow.
    const int savedWidth = engine::Screen::width, savedHeight = engine::Screen::height;
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1080, 2400}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::Screen::width = w;
        engine::Screen::height = h;
        // Placement depends on the screen size, so both objects are placed anew after each change.
        auto placed = engine::PlaceInCanvas(*hand);
        auto bulb = engine::PlaceInCanvas(*game->btnHint);
        ASSERT_TRUE(placed && bulb);
        // The bounds must leave room for the bob on all four sides: on a screen 1080 wide, the
        // right edge may reach 1066 at most.
        const engine::Rect r = placed->ScreenBounds();
        EXPECT_GE(r.x - kBob, 0);
        EXPECT_GE(r.y - kBob, 0);
        EXPECT_LE(r.x + r.width + kBob, w) << "cut off at the right";
        EXPECT_LE(r.y + r.height + kBob, h) << "cut off at the bottom";
        // The fingertip (the hand's pivot) rests on or just above the bulb.
        const Vector2 tip = placed->localToScreen.Apply({0, 0});
        const engine::Rect b = bulb->ScreenBounds();
        EXPECT_GE(tip.x, b.x);
        EXPECT_LE(tip.x, b.x + b.width);
        // Screen y grows downwards. For a bulb with its top at 1700 and a height of 120, the
        // fingertip may lie between 1660 and 1760.
        EXPECT_GE(tip.y, b.y - 40);
        EXPECT_LE(tip.y, b.y + b.height / 2);
    }
    engine::Screen::width = savedWidth;
    engine::Screen::height = savedHeight;
}

}  // namespace
}  // namespace leveltest
