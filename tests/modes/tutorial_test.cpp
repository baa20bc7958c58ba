// The scripted tutorial levels: the rock-paper-scissors lock and outcome, the press-in-order
// rule, and a level controller that never wins such a level by itself.

#include <gtest/gtest.h>

#include "engine/prefs/player_prefs.h"
#include "engine/render/animator.h"
#include "engine/render/animator_controller.h"
#include "journal_capture.h"
#include "modes/level1_tutorial.h"
#include "modes/level2_tutorial.h"
#include "other_modes_fixture.h"

namespace modestest {
namespace {

// Runs the two tutorial scripts without buttons or sound: the tests call Turn or ChangeAnimation
// directly, move simulated time on, and read animator states, the rope, the game state and the
// journal. Timed rules are checked just before and just after their limit. Each fixture fills its
// script's references before the first frames run. The helper builds an animator from a list of
// state names whose first entry becomes the default, so it needs at least one name.
engine::Animator* MakeAnimator(GameObject* o, std::vector<std::string> states) {
    nlohmann::json j = {{"defaultState", states.front()}, {"states", nlohmann::json::array()}};
    for (const auto& s : states) j["states"].push_back({{"name", s}});
    std::string error;
    auto controller = engine::AnimatorController::FromJson(j, &error);
    EXPECT_TRUE(controller) << error;
    auto* animator = o->AddComponent<engine::Animator>();
    animator->controller = controller;
    return animator;
}

class Level1TutorialTest : public ModesTest {
  protected:
    void SetUp() override {
        ModesTest::SetUp();
        level_ = MakeLevel(GameMode::Drag);
        GameObject* root = &level_->gameObject();
        tutorial_ = root->AddComponent<Level1_Tutorial>();
        // The names have to match what the script plays: the boy's are bare, while the girl's
        // carry the prefix anim_girl_.
        tutorial_->anim_boy =
            MakeAnimator(Make("BoyHand", {}, root), {"idle", "bua", "bao", "keo"});
        tutorial_->anim_girl =
            MakeAnimator(Make("GirlHand", {}, root),
                         {"idle", "anim_girl_bua", "anim_girl_bao", "anim_girl_keo"});
        rope_ = Make("Rope", {}, root);
        tutorial_->boy_jean = rope_;
        Frames();
    }
    std::string Boy() const { return tutorial_->anim_boy->currentState(); }
    std::string Girl() const { return tutorial_->anim_girl->currentState(); }

    LevelManager* level_ = nullptr;
    Level1_Tutorial* tutorial_ = nullptr;
    GameObject* rope_ = nullptr;
};

TEST_F(Level1TutorialTest, EachHandGetsItsAnswer) {
    const struct {
        int id;
        const char* boy;
        const char* girl;
    } cases[] = {
        {1, "bua", "anim_girl_keo"}, {2, "bao", "anim_girl_bua"}, {3, "keo", "anim_girl_bao"}};
    // Scissors come last because that hand wins the level after 1 s; the two losing hands before
    // it leave the game running.
    for (const auto& c : cases) {
        tutorial_->Turn(c.id);
        EXPECT_EQ(Boy(), c.boy);
        EXPECT_EQ(Girl(), c.girl);
        // Longer than the 3 s lock, without which the next case's Turn would be ignored.
        Seconds(3.02f);
    }
}

TEST_F(Level1TutorialTest, AnyPressWithinThreeSecondsOfTheLastDoesNothing) {
    tutorial_->Turn(1);
    // 0.1 s before the lock ends, so the press of 3 must be dropped.
    Seconds(2.9f);
    tutorial_->Turn(3);
    EXPECT_EQ(Boy(), "bua");
    // Long enough for a win from the dropped press to appear, as that would take 1 s.
    Seconds(1.5f);
    EXPECT_TRUE(rope_->activeSelf());
    EXPECT_EQ(game_->gameState, GameState::Playing);
    tutorial_->Turn(7);  // an unknown id locks as well
    EXPECT_TRUE(tutorial_->locked());
    tutorial_->Turn(2);
    // Neither the unknown id 7 nor the refused 2 replaced the hand from the first press.
    EXPECT_EQ(Boy(), "bua");
    Seconds(3.02f);
    EXPECT_FALSE(tutorial_->locked());
}

TEST_F(Level1TutorialTest, RockAndPaperGoOnScissorsWinsAfterOneSecond) {
    JournalCapture journal;
    tutorial_->Turn(1);
    Seconds(3.02f);
    tutorial_->Turn(2);
    Seconds(3.02f);
    // More than 6 s have passed since rock and 3 s since paper, so neither losing hand has a win
    // pending.
    EXPECT_EQ(game_->gameState, GameState::Playing);
    tutorial_->Turn(3);
    Seconds(0.96f);
    EXPECT_TRUE(rope_->activeSelf());
    EXPECT_EQ(game_->gameState, GameState::Playing);
    // Crosses the 1 s mark, from 0.96 s to 1.02 s after scissors: the rope disappears and the win
    // arrives together.
    Seconds(0.06f);
    EXPECT_FALSE(rope_->activeSelf());
    EXPECT_EQ(game_->gameState, GameState::Win);  // Success, then WinLevel
    // Counts the whole sequence of three presses, not only the last.
    EXPECT_EQ(journal.DeviceLinesWith("\"vibrate\""), 1);
}

TEST_F(Level1TutorialTest, NoVibrationWhenSwitchedOff) {
    JournalCapture journal;
    // Set before the press, so the script finds the switch in place whenever it reads it.
    engine::PlayerPrefs::SetInt("VibrateOff", 1);
    tutorial_->Turn(3);
    Seconds(1.1f);
    EXPECT_EQ(game_->gameState, GameState::Win);
    EXPECT_EQ(journal.DeviceLinesWith("\"vibrate\""), 0);
}

// Drags in three places stand in for a player who never touches the hands. After 5 s the game is
// still on, so winning is left to the script.
TEST_F(Level1TutorialTest, TheLevelControllerNeverWinsItByItself) {
    for (Vector2 p : {Vector2{0, 0}, Vector2{2, 3}, Vector2{-3, -4}}) {
        Down(p);
        Move({p.x + 3, p.y});
        Up({p.x + 3, p.y});
    }
    Seconds(5);
    EXPECT_EQ(game_->gameState, GameState::Playing);
}

class Level2TutorialTest : public ModesTest {
  protected:
    void SetUp() override {
        ModesTest::SetUp();
        level_ = MakeLevel(GameMode::Drag);
        tutorial_ = level_->gameObject().AddComponent<Level2_Tutorial>();
        // Five states for four presses: "1" is shown before the first, and accepted press n leads
        // to state n + 1.
        tutorial_->anim =
            MakeAnimator(Make("Snowman", {}, &level_->gameObject()), {"1", "2", "3", "4", "5"});
        Frames();
    }
    std::string State() const { return tutorial_->anim->currentState(); }
    LevelManager* level_ = nullptr;
    Level2_Tutorial* tutorial_ = nullptr;
};

TEST_F(Level2TutorialTest, OutOfOrderPressesChangeNothing) {
    JournalCapture journal;
    // With 1 due, these cover ids that are too high, below the range (0) and above it (5).
    tutorial_->ChangeAnimation(3);
    tutorial_->ChangeAnimation(2);
    tutorial_->ChangeAnimation(0);
    tutorial_->ChangeAnimation(5);
    EXPECT_EQ(State(), "1");
    EXPECT_EQ(tutorial_->nextId(), 1);
    EXPECT_EQ(journal.DeviceLinesWith("\"vibrate\""), 0);
    tutorial_->ChangeAnimation(1);
    EXPECT_EQ(State(), "2");
    tutorial_->ChangeAnimation(3);  // before 2
    EXPECT_EQ(State(), "2");
    // The journal was opened before the refused presses, so the single line belongs to the
    // accepted press of 1.
    EXPECT_EQ(journal.DeviceLinesWith("\"vibrate\""), 1);
}

TEST_F(Level2TutorialTest, InOrderStepsTheStatesAndWinsTwoSecondsAfterTheFourth) {
    JournalCapture journal;
    const char* states[] = {"2", "3", "4", "5"};
    for (int id = 1; id <= 4; ++id) {
        tutorial_->ChangeAnimation(id);
        EXPECT_EQ(State(), states[id - 1]);
    }
    EXPECT_EQ(journal.DeviceLinesWith("\"vibrate\""), 4);
    // The win is still pending at 1.96 s and there at 2.02 s, which places it 2 s after the fourth
    // press.
    Seconds(1.96f);
    EXPECT_EQ(game_->gameState, GameState::Playing);
    Seconds(0.06f);
    EXPECT_EQ(game_->gameState, GameState::Win);
    tutorial_->ChangeAnimation(4);  // every later press is ignored
    // One past the last id: the sequence is finished and does not wrap round to 1.
    EXPECT_EQ(tutorial_->nextId(), 5);
    EXPECT_EQ(journal.DeviceLinesWith("\"vibrate\""), 4);
}

}  // namespace
}  // namespace modestest
