// A mode piece reaches the level being played through the game scene's controller. When the
// controller holds no level (a stray template, a level still being replaced), a report of
// success changes nothing, says who reported it, and no level controller is made up for it.

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "glass_support.h"
#include "log_capture.h"
#include "modes/drag/item_drag.h"

namespace modestest {
namespace {

class LevelInPlayTest : public ModesTest {
  protected:
    /// A level the game scene has not taken.
    LevelManager* StrayLevel(GameMode mode) {
        game_->gameMode = mode;
        auto* level = Make("Level")->AddComponent<LevelManager>();
        level->mode = mode;
        return level;
    }
    static size_t Controllers() {
        return engine::World::Get().FindObjectsOfType<LevelManager>(true).size();
    }
    static int Said(const LogCapture& log, const std::string& who) {
        int n = 0;
        for (const auto& line : log.Lines())
            n += line.find(who) != std::string::npos &&
                 line.find("no level is being played") != std::string::npos;
        return n;
    }
};

TEST_F(LevelInPlayTest, AFoundItemWithNoLevelInPlayIsOnlyLogged) {
    LogCapture log;
    LevelManager* level = StrayLevel(GameMode::Search);
    GameObject* item = MakeItem("Item", {0, 3});
    level->listObjectItem.emplace_back(item);
    MoveGlass* glass = MakeGlass({0, -4});
    glass->smoothFollow = 1;
    Frames();
    Down({1.1f, -5.1f});
    Move({1.1f, 1.9f});  // the glass's centre over the item
    Frames();
    EXPECT_TRUE(item->GetComponent<ItemSearch>()->done);
    EXPECT_EQ(level->countItem, 0);
    EXPECT_EQ(Controllers(), 1u);
    EXPECT_EQ(Said(log, "CheckMask"), 1);
}

TEST_F(LevelInPlayTest, ADragWithNoLevelInPlayLetsTheItemGo) {
    LogCapture log;
    StrayLevel(GameMode::Drag);
    auto* item = Make("Item", {0, 0})->AddComponent<ItemDrag>();
    item->smoothFollow = 1;
    Frames();
    // The item is picked up, and let go at once: there is no target to judge it against.
    Down({0, 0});
    EXPECT_FALSE(item->held());
    Move({0.5f, 0});
    EXPECT_EQ(item->transform().position().xy(), Vector2(0, 0));
    EXPECT_EQ(Controllers(), 1u);
    EXPECT_EQ(game_->gameState, GameState::Playing);
    EXPECT_EQ(Said(log, "ItemDrag"), 1);
}

}  // namespace
}  // namespace modestest
