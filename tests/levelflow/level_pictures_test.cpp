// Pictures of the levels that follow each other in the game scene: each level's win asks for
// the next one's pictures ahead, and what the level left held or asked for must go once the next
// one has opened, or memory grows with every level played.

#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "levelflow_test_support.h"

namespace leveltest {
namespace {

using engine::PlayerPrefs;
using engine::Sprite;

constexpr const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
                             R"(<rect width="64" height="64" fill="#2B2D42"/></svg>)";

/// `level` with an object drawing each of `drawn` and an interface image of each of `shownByPath`
/// (images ask for their picture only when they draw, which these tests never do).
json WithPictures(json level, const std::vector<std::string>& drawn,
                  const std::vector<std::string>& shownByPath) {
    for (const std::string& picture : drawn)
        level["children"].push_back(
            {{"name", "Drawn"},
             {"components", {{{"type", "SpriteRenderer"}, {"sprite", picture}}}}});
    for (const std::string& picture : shownByPath)
        level["children"].push_back(
            {{"name", "Shown"}, {"components", {{{"type", "Image"}, {"sprite", picture}}}}});
    return level;
}

class LevelPicturesTest : public LevelflowTest {
  protected:
    void SetUp() override {
        LevelflowTest::SetUp();
        Sprite::ClearCache();
        // Its end-of-frame sweeps are what let go of pictures nothing holds.
        engine::Engine::Get().AddSystem(&engine::RenderSystem::Get());
        for (const char* name : {"shared", "three", "four", "five", "badge", "menu"}) {
            const auto file =
                std::filesystem::path(content_) / "art" / (std::string(name) + ".svg");
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << kSvg;
        }
        Write("Levels/Level3",
              WithPictures(DrawLevel("Level3", {{0, 0}}), {"art/shared.svg", "art/three.svg"}, {}));
        Write("Levels/Level4", WithPictures(DrawLevel("Level4", {{0, 0}}),
                                            {"art/shared.svg", "art/four.svg"}, {"art/badge.svg"}));
        Write("Levels/Level5", WithPictures(DrawLevel("Level5", {{0, 0}}), {"art/five.svg"}, {}));
        Write("scenes/Menu1", {{"name", "Menu"},
                               {"components", {{{"type", "Image"}, {"sprite", "art/menu.svg"}}}}});
        for (const char* key : {"FirstTutLv1", "FirstTutLv2", "FirstTutLv3", "FirstTutLv7"})
            PlayerPrefs::SetInt(key, 1);
    }
    void TearDown() override {
        engine::Engine::Get().RemoveSystem(&engine::RenderSystem::Get());
        Sprite::ClearCache();
        LevelflowTest::TearDown();
    }
    /// The win, its Next button once it shows, and the next level's first frame.
    static void WinAndNext(Scene& s) {
        s.game->WinLevel(1);
        RunSeconds(1.05f);
        ASSERT_TRUE(s.game->btnNext->activeSelf());
        s.game->ClickButtonNext();
        RunFrames(1);
    }
};

TEST_F(LevelPicturesTest, WhatTheLevelsLeftHeldOrAskedForGoesOnceTheNextHasOpened) {
    PlayerPrefs::SetInt("CurrentLevel", 3);
    Scene s = MakeScene(400);
    RunSeconds(2.0f);  // the menu's pictures are asked for 1.5 s in
    ASSERT_TRUE(Sprite::IsReady("art/menu.svg"));
    WinAndNext(s);
    ASSERT_EQ(s.game->currentLevel, 4);
    WinAndNext(s);
    ASSERT_EQ(s.game->currentLevel, 5);
    RunSeconds(2.5f);  // two sweeps and more: as long as anything unused is kept
    struct Case {
        const char* picture;
        bool kept;
        const char* why;
    };
    const Case cases[] = {
        {"art/five.svg", true, "the open level draws it"},
        {"art/menu.svg", true, "the menu button opens the menu at once"},
        {"art/shared.svg", false, "level 3's win asked for it for level 4, which is left too"},
        {"art/three.svg", false, "level 3 is left"},
        {"art/four.svg", false, "level 4 is left"},
        {"art/badge.svg", false, "decoded ahead for level 4, which never took it"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sprite::IsReady(c.picture), c.kept) << c.picture << ": " << c.why;
    EXPECT_EQ(Sprite::prefetchedCount(), 1u) << "only the menu's picture waits, decoded ahead";
}

}  // namespace
}  // namespace leveltest
