// The level controller: preparing a level, judging releases, staging the win, and the hints.

#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "levelflow_test_support.h"
#include "modes/draw/point.h"

namespace leveltest {
namespace {

using engine::PlayerPrefs;

// Strokes are not drawn here: the tests call SuccessPoint and CollisionWall themselves, and only
// the release goes through injected input. This keeps the judging apart from the collisions.
class LevelManagerTest : public LevelflowTest {
  protected:
    /// Plays main level 7 (no tutorial) from the given template.
    LevelManager* Play(const json& level, Scene& s) {
        // Template and level number have to be in place before the frames run, since the first
        // frame sets the level up. The scene goes back through s because the tests also read its
        // game state; the returned level belongs to the engine and must not be used after a Reset.
        Write("Levels/Level7", level);
        PlayerPrefs::SetInt("CurrentLevel", 7);
        s = MakeScene();
        RunFrames(2);
        return s.game->currentLevelManager();
    }
    int Vibrations() const {
        int n = 0;
        for (auto& e : Journal("device"))
            if (e["type"] == "vibrate" && e["ms"] == 25) ++n;
        return n;
    }
};

TEST_F(LevelManagerTest, DrawStartUpMakesHiddenPointsAndPlacesTheWalls) {
    Scene s;
    // The extremes come from different points: left from the second, right and bottom from the
    // third, top from the fourth. Bounds taken from just the first or last point would fail.
    LevelManager* level = Play(DrawLevel("Level7", {{0, 0}, {-2, 3}, {2.5f, -1}, {1, 6}}), s);
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->listHint.size(), 4u);
    EXPECT_EQ(level->totalpoint, 4);
    EXPECT_EQ(level->presentcount, 0);
    const Vector3 expected[] = {{0, 0, 0}, {-2, 3, 0}, {2.5f, -1, 0}, {1, 6, 0}};
    for (size_t i = 0; i < 4; ++i) {
        GameObject* point = level->listHint[i].get();
        EXPECT_EQ(point->transform().position(), expected[i]) << i;
        // Each position exists twice: the playable point is made under hintInstan, and the marker
        // that gave its place stays under hint, switched off.
        EXPECT_EQ(point->parent(), &level->hintInstan->gameObject());
        EXPECT_FALSE(point->GetComponent<engine::SpriteRenderer>()->enabled());
        EXPECT_FALSE(level->hint->gameObject().GetChild(i)->activeSelf());
    }
    EXPECT_FLOAT_EQ(level->posX_left, -2);
    EXPECT_FLOAT_EQ(level->posX_right, 2.5f);
    EXPECT_FLOAT_EQ(level->posY_bottom, -1);
    EXPECT_FLOAT_EQ(level->posY_top, 6);
    // Each wall stands 3.5 outside the path's bounds: -2 - 3.5 = -5.5, 2.5 + 3.5 = 6, -1 - 3.5 =
    // -4.5 and 6 + 3.5 = 9.5. The order in listWall is left, right, bottom, top.
    const Vector3 walls[] = {{-5.5f, 0, 0}, {6, 0, 0}, {0, -4.5f, 0}, {0, 9.5f, 0}};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(level->listWall[i]->position(), walls[i]) << i;
    EXPECT_FALSE(level->iconSuccess->gameObject().activeSelf());
    EXPECT_TRUE(level->first->activeSelf());
    EXPECT_FALSE(level->success->activeSelf());
}

TEST_F(LevelManagerTest, ReleaseJudgesTheStrokeAlone) {
    struct Case {
        int entries;
        bool wall;
        bool solved;
    };
    // Three points are on the path. Three entries solve it and so do five, because the count has
    // only to reach the total; two are too few, and a wall hit spoils a stroke that has all three.
    const Case cases[] = {{3, false, true}, {5, false, true}, {2, false, false}, {3, true, false}};
    for (const Case& c : cases) {
        // Objects and preferences start afresh for each row, so a solved case leaves nothing
        // behind for the next.
        engine::Engine::Get().Reset();
        PlayerPrefs::Use(nullptr);
        Scene s;
        LevelManager* level = Play(DrawLevel("Level7", {{0, 0}, {1, 1}, {2, 2}}), s);
        for (int i = 0; i < c.entries; ++i) level->SuccessPoint();
        if (c.wall) level->CollisionWall();
        Release();
        EXPECT_EQ(s.game->gameState == GameState::Success, c.solved) << c.entries << c.wall;
        EXPECT_EQ(level->isWin, c.solved);
        if (!c.solved) {
            EXPECT_EQ(level->presentcount, 0) << "the next stroke is judged alone";
            EXPECT_FALSE(level->collisionWall);
        }
    }
}

TEST_F(LevelManagerTest, LevelWithoutPointsIsSolvedByTheFirstCleanRelease) {
    Scene s;
    LevelManager* level = Play(DrawLevel("Level7", {}), s);
    EXPECT_EQ(level->totalpoint, 0);
    EXPECT_EQ(level->listWall[0]->position(), Vector3()) << "no points, no wall placement";
    // With a total of 0 an empty stroke already has enough points, so only the wall hit stops the
    // first release. That release also clears the hit, and the second one wins.
    level->CollisionWall();
    Release();
    EXPECT_EQ(s.game->gameState, GameState::Playing);
    Release();
    EXPECT_EQ(s.game->gameState, GameState::Success);
}

TEST_F(LevelManagerTest, SuccessStagesTheWinAndTheNextButton) {
    Scene s;
    LevelManager* level = Play(DrawLevel("Level7", {{0, 0}}), s);
    level->SuccessPoint();
    Release();
    EXPECT_EQ(s.game->gameState, GameState::Success);
    EXPECT_EQ(Vibrations(), 1);
    EXPECT_TRUE(level->success->activeSelf());
    EXPECT_FALSE(level->first->activeSelf());
    EXPECT_FALSE(level->hintInstan->gameObject().activeSelf());
    level->presentcount = 5;
    Release();  // a release after success judges nothing (and takes 0.04 s)
    EXPECT_EQ(level->presentcount, 5);
    // The release took 0.04 s, so these steps look at 0.46 s and 0.52 s: the state turns from
    // Success to Win 0.5 s after the solving release.
    RunSeconds(0.42f);
    EXPECT_EQ(s.game->gameState, GameState::Success);
    RunSeconds(0.06f);
    EXPECT_EQ(s.game->gameState, GameState::Win);
    EXPECT_TRUE(s.game->iconSuccess->activeSelf());
    EXPECT_EQ(s.game->iconSuccess->transform().position(), Vector3(1, 2, 0));
    // Now 1.46 s and then 1.54 s have passed, so the button appears 1 s after the Win state at 0.5
    // s.
    RunSeconds(0.94f);
    EXPECT_FALSE(s.game->btnNext->activeSelf());
    RunSeconds(0.08f);
    EXPECT_TRUE(s.game->btnNext->activeSelf());
}

TEST_F(LevelManagerTest, VibrationFollowsTheStoredSwitch) {
    // The stored value is inverted: 1 turns vibration off, while untouched preferences give the
    // one pulse seen in the test above.
    PlayerPrefs::SetInt("VibrateOff", 1);
    Scene s;
    LevelManager* level = Play(DrawLevel("Level7", {}), s);
    level->ShowSuccess();
    EXPECT_EQ(Vibrations(), 0);
}

TEST_F(LevelManagerTest, AnimatedWinPlaysItsStatesAndWaitsTwoSeconds) {
    json t = DrawLevel("Level7", {{0, 0}});
    // Both win clips last 0.1 s and move nothing, which is shorter than the 0.5 s before the Win
    // state. The pace of the stages therefore comes from the level, not from the clips.
    json clip = {{"length", 0.1}, {"tracks", json::array()}};
    t["components"][0]["anim"] = "Anim:Animator";
    t["children"].push_back({{"name", "Anim"},
                             {"active", false},
                             {"components",
                              {{{"type", "Animator"},
                                {"controller",
                                 {{"defaultState", "Idle"},
                                  {"states",
                                   {{{"name", "Idle"}},
                                    {{"name", "Win"}, {"clip", clip}},
                                    {{"name", "WinAnimation"}, {"clip", clip}}}}}}}}}});
    Scene s;
    LevelManager* level = Play(t, s);
    EXPECT_TRUE(level->anim->gameObject().activeSelf());
    EXPECT_FALSE(level->first->activeSelf()) << "the animator shows the level instead";
    level->SuccessPoint();
    Release();
    EXPECT_EQ(level->anim->currentState(), "Win");
    EXPECT_FALSE(level->success->activeSelf()) << "no before/after swap";
    RunSeconds(0.52f);
    EXPECT_EQ(level->anim->currentState(), "WinAnimation");
    EXPECT_EQ(s.game->gameState, GameState::Win);
    // At 2.42 s the button is still away and at 2.58 s it is there: 0.5 s to the Win state plus 2
    // s, against 1 s for a level without an animator.
    RunSeconds(1.9f);
    EXPECT_FALSE(s.game->btnNext->activeSelf());
    RunSeconds(0.16f);
    EXPECT_TRUE(s.game->btnNext->activeSelf());
}

TEST_F(LevelManagerTest, FoundCoversLiftTipOutwardsAndFadeThenHide) {
    struct Case {
        GameMode mode;
        const char* modeName;
        const char* listField;
    };
    const Case cases[] = {{GameMode::Search, "Search", "listObjectRemove"},
                          {GameMode::Xray, "Xray", "listObjectRemove_Xray"}};
    for (const Case& c : cases) {
        engine::Engine::Get().Reset();
        PlayerPrefs::Use(nullptr);
        auto cover = [](const char* name, float x, bool sprite) {
            json o = {{"name", name}, {"transform", {{"position", {x, 2, 0}}}}};
            if (sprite) o["components"] = {{{"type", "SpriteRenderer"}}};
            return o;
        };
        json t = {
            {"name", "Level7"},
            {"components",
             {{{"type", "LevelManager"},
               {"mode", c.modeName},
               {"iconSuccess", "Icon"},
               {"first", "First"},
               {"success", "Success"},
               {c.listField, {"Covers/Left", nullptr, "Covers/Right", "Covers/Bare"}}}}},
            {"children",
             {{{"name", "Icon"}},
              {{"name", "First"}},
              {{"name", "Success"}, {"active", false}},
              {{"name", "Covers"},
               {"children",
                {cover("Left", -2, true), cover("Right", 3, true), cover("Bare", 0, false)}}}}}};
        Scene s;
        LevelManager* level = Play(t, s);
        const auto& covers =
            c.mode == GameMode::Search ? level->listObjectRemove : level->listObjectRemove_Xray;
        // The null entry keeps its place, so the list has four entries, with Right at index 2 and
        // Bare at 3. The win must pass over the null without stopping.
        ASSERT_EQ(covers.size(), 4u);
        GameObject* left = covers[0].get();
        GameObject* right = covers[2].get();
        auto alpha = [](GameObject* o) {
            return o->GetComponent<engine::SpriteRenderer>()->color.a;
        };
        level->ShowSuccess();
        EXPECT_FALSE(covers[3]->activeSelf()) << "nothing to fade: hidden at once";
        // Both covers rise 1 unit from height 2 while they fade. At 0.2 s they are part of the
        // way, and at 0.44 s the move is over and they are hidden at height 3.
        RunSeconds(0.2f);
        for (GameObject* o : {left, right}) {
            EXPECT_TRUE(o->activeSelf());
            EXPECT_GT(o->transform().position().y, 2.3f) << "already lifting";
            EXPECT_LT(o->transform().position().y, 3);
            EXPECT_GT(alpha(o), 0.3f) << "still clearly seen while it lifts";
            EXPECT_LT(alpha(o), 1);
        }
        // A positive turn about z is counter-clockwise, so the cover at x = -2 leans left and the
        // one at x = 3, with a negative turn, leans right.
        EXPECT_GT(left->transform().localEulerAngles.z, 2) << "the left one tips left";
        EXPECT_LT(right->transform().localEulerAngles.z, -2) << "the right one tips right";
        EXPECT_FLOAT_EQ(left->transform().position().x, -2) << "it lifts straight up";
        RunSeconds(0.24f);
        for (GameObject* o : {left, right}) {
            EXPECT_FALSE(o->activeSelf());
            EXPECT_NEAR(o->transform().position().y, 3, 1e-4);
            EXPECT_NEAR(alpha(o), 0, 1e-4);
        }
        // Counted from the win, 0.44 s is before the swap and 0.54 s after it, so in Xray mode the
        // covers are gone before the after-picture comes.
        if (c.mode == GameMode::Xray) {
            EXPECT_FALSE(level->success->activeSelf());
            RunSeconds(0.1f);
            EXPECT_TRUE(level->success->activeSelf()) << "the after-picture 0.5 s in";
            EXPECT_FALSE(level->first->activeSelf());
        }
    }
}

TEST_F(LevelManagerTest, DrawHintLightsThePointsInPathOrderAndRepeats) {
    Scene s;
    LevelManager* level = Play(DrawLevel("Level7", {{0, 0}, {1, 0}, {2, 0}}), s);
    level->ShowHintDraw();
    auto state = [&](size_t i) {
        return level->listHint[i]->GetComponent<engine::Animator>()->currentState();
    };
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(level->listHint[i]->GetComponent<engine::SpriteRenderer>()->enabled());
    RunFrames(1);
    EXPECT_EQ(state(0), "PointAnimation");
    EXPECT_EQ(state(1), "Idle");
    // Steps of 0.26 s run just past the 0.25 s between two points: with the first frame counted
    // in, point 1 has started by 0.28 s and point 2 by 0.54 s.
    RunSeconds(0.26f);
    EXPECT_EQ(state(1), "PointAnimation");
    EXPECT_EQ(state(2), "Idle");
    RunSeconds(0.26f);
    EXPECT_EQ(state(2), "PointAnimation");
    // Point 0 plays again one full cycle (3 x 0.25 s) after its first light-up.
    float first = level->listHint[0]->GetComponent<engine::Animator>()->stateTime();
    // The state name would not show a restart, but the time in the state does: it has grown to
    // about half a second and falls back to nearly zero when the pulse begins again at 0.75 s.
    RunSeconds(0.26f);
    EXPECT_LT(level->listHint[0]->GetComponent<engine::Animator>()->stateTime(), first);
}

TEST_F(LevelManagerTest, SearchSlotsAreLaidOutByTheNumberOfItems) {
    struct Case {
        int items;
        std::vector<float> xs;
    };
    // Up to three items are centred 2 apart, so item i of n lies at 2i - (n - 1): three items give
    // -2, 0 and 2. Four items keep the places from the template, 5 to 8.
    const Case cases[] = {{1, {0}}, {2, {-1, 1}}, {3, {-2, 0, 2}}, {4, {5, 6, 7, 8}}};
    for (const Case& c : cases) {
        engine::Engine::Get().Reset();
        PlayerPrefs::Use(nullptr);
        json items = json::array(), refs = json::array(), slots = json::array();
        for (int i = 0; i < c.items; ++i) {
            items.push_back({{"name", "Item" + std::to_string(i)}, {"active", false}});
            refs.push_back("Items/Item" + std::to_string(i));
        }
        // One slot more than the largest number of items, so slot 4 is spare in every case and
        // must end up hidden.
        for (int i = 0; i < 5; ++i)
            slots.push_back({{"name", "Slot" + std::to_string(i)},
                             {"transform", {{"position", {5 + i, 3, 0}}}}});
        json t = {{"name", "Level7"},
                  {"components",
                   {{{"type", "LevelManager"},
                     {"mode", "Search"},
                     {"iconSuccess", "Icon"},
                     {"listObjectItem", refs},
                     {"Destination", "Slots"}}}},
                  {"children",
                   {{{"name", "Icon"}},
                    {{"name", "Items"}, {"children", items}},
                    {{"name", "Slots"}, {"children", slots}}}}};
        Scene s;
        LevelManager* level = Play(t, s);
        ASSERT_EQ(level->listDestination.size(), static_cast<size_t>(c.items));
        for (int i = 0; i < c.items; ++i) {
            EXPECT_FLOAT_EQ(level->listDestination[i]->localPosition.x, c.xs[i]) << c.items;
            EXPECT_TRUE(level->listObjectItem[i]->activeSelf());
        }
        EXPECT_FALSE(level->Destination->gameObject().GetChild(4)->activeSelf());
    }
}

}  // namespace
}  // namespace leveltest
