// The shipped game scene: it loads, and the in-game controller and the drawer have every
// reference the level flow reads.

#include <fstream>

#include "engine/core/content_loader.h"
#include "engine/core/content_path.h"
#include "levelflow_test_support.h"
#include "modes/draw_line.h"

namespace leveltest {
namespace {

/// The game scene as shipped.
std::string SceneFile() { return "scenes/GamePlay.json"; }

class SceneTest : public LevelflowTest {
  protected:
    void SetUp() override {
        LevelflowTest::SetUp();
        engine::ContentPath::SetRoot(HUNCH_CONTENT_DIR);
        engine::Resources::ClearCache();
        std::string error;
        auto file = engine::ContentLoader::ReadFile(SceneFile(), &error);
        ASSERT_TRUE(file) << error;
        error = engine::ContentLoader::BuildScene(file->file, file->root, roots_);
        ASSERT_EQ(error, "");
    }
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
    for (const auto& f : type->fields) {
        if (f.name == "levelManager") continue;
        json v = f.write(*game);
        EXPECT_FALSE(v.is_null()) << f.name;
        if (v.is_array()) {
            EXPECT_FALSE(v.empty()) << f.name;
        }
    }
    EXPECT_EQ(game->_Star.size(), 5u);
    EXPECT_EQ(game->listUIMode.size(), 6u) << "the four modes' panels, then the Tap and X-ray badges";
    EXPECT_EQ(game->listAvatarChapter.size(), 4u);
    ASSERT_EQ(game->listMaterialEmoji.size(), 12u) << "one material per emoji";
    for (const auto& m : game->listMaterialEmoji) EXPECT_NE(m, nullptr);
    EXPECT_TRUE(game->hintObject);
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

}  // namespace
}  // namespace leveltest
