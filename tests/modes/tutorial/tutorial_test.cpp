// The scripted tutorial levels: the rock-paper-scissors lock and outcome, the press-in-order
// rule, a level controller that never wins such a level by itself, the reaction to a wrong
// press and the hint hand.

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/animator.h"
#include "engine/render/animator_controller.h"
#include "engine/ui/button.h"
#include "journal_capture.h"
#include "modes/tutorial/level1_tutorial.h"
#include "modes/tutorial/level2_tutorial.h"
#include "other_modes_fixture.h"
#include "shell/game_manager.h"

namespace modestest {
namespace {

// Drives the two tutorial scripts on simulated time by calling Turn and ChangeAnimation directly,
// then reads the outcome from animator states, the game state, the journal, the fail sound and the
// controls' positions. The shared base fixture makes the shell and the id-bound buttons; each
// level's fixture adds its script, animators and controls and lets the first frames run before the
// test body. MakeAnimator serves both levels: it builds a controller from JSON whose default state
// is the first name given, so the list must not be empty.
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

/// The level's controls, one per id, bound as a template binds them; and the shell's button
/// source, which carries the fail sound.
class TapLevelTest : public ModesTest {
  protected:
    void SetUp() override {
        ModesTest::SetUp();
        GameObject* shell = Make("GameManager");
        sound_ = Make("Button", {}, shell)->AddComponent<engine::AudioSource>();
        // The source must not start on its own, since the tests take isPlaying() as the sign that
        // a press set off the fail sound.
        sound_->playOnAwake = false;
        shell->AddComponent<GameManager>()->audioButton = sound_;
    }
    // Ids count from 1 and the control of an id lands at index id - 1 of controls_, which Sway and
    // HandOn rely on. A second call in one test would append after the first set and break that
    // match.
    void Controls(engine::Component& script, const char* operation, GameObject* level, int count) {
        for (int id = 1; id <= count; ++id) {
            GameObject* control = Make("Control" + std::to_string(id), {}, level);
            engine::UiBinding binding{"Tutorial", operation, nlohmann::json(id), {}};
            binding.component = &script;
            control->AddComponent<engine::Button>()->onClick.bindings.push_back(binding);
            controls_.push_back(control);
        }
    }
    /// How far the control of `id` strays from its place over the next `frames` frames.
    float Sway(int id, int frames = 10) {
        // Controls are made at local x 0, so the absolute x is the distance strayed. Keeping the
        // largest value catches a shake even when the last frame passes through the centre. The
        // call advances the clock, so later checks in the same test see a later moment.
        float most = 0;
        for (int i = 0; i < frames; ++i) {
            Frames();
            most = std::max(most, std::abs(controls_[id - 1]->transform().localPosition.x));
        }
        return most;
    }
    /// The control the hint hand sits on, 0 for none.
    int HandOn(const tutorial::TapHint& hint) const {
        if (!hint.hand()) return 0;
        for (size_t i = 0; i < controls_.size(); ++i)
            if (hint.hand()->parent() == controls_[i]) return static_cast<int>(i) + 1;
        // A hand that sits on something other than the controls gives -1, so it cannot pass for
        // "no hand".
        return -1;
    }

    engine::AudioSource* sound_ = nullptr;
    std::vector<GameObject*> controls_;
};

class Level1TutorialTest : public TapLevelTest {
  protected:
    void SetUp() override {
        TapLevelTest::SetUp();
        level_ = MakeLevel(GameMode::Drag);
        GameObject* root = &level_->gameObject();
        tutorial_ = root->AddComponent<Level1_Tutorial>();
        tutorial_->anim_boy =
            MakeAnimator(Make("BoyHand", {}, root), {"idle", "bua", "bao", "keo"});
        tutorial_->anim_girl =
            MakeAnimator(Make("GirlHand", {}, root),
                         {"idle", "anim_girl_bua", "anim_girl_bao", "anim_girl_keo"});
        rope_ = Make("Rope", {}, root);
        tutorial_->boy_jean = rope_;
        Controls(*tutorial_, "Turn", root, 3);
        // Runs last, so that the script's references and its three controls are in place before
        // the first frames.
        Frames();
    }
    std::string Boy() const { return tutorial_->anim_boy->currentState(); }
    std::string Girl() const { return tutorial_->anim_girl->currentState(); }

    LevelManager* level_ = nullptr;
    Level1_Tutorial* tutorial_ = nullptr;
    GameObject* rope_ = nullptr;
};

// The boy's hand beats the girl's each time: rock (1) against scissors, paper (2) against rock,
// scissors (3) against paper. Both states are read without a frame in between, so Turn has to
// switch them at once.
TEST_F(Level1TutorialTest, EachHandGetsItsAnswer) {
    const struct {
        int id;
        const char* boy;
        const char* girl;
    } cases[] = {
        {1, "bua", "anim_girl_keo"}, {2, "bao", "anim_girl_bua"}, {3, "keo", "anim_girl_bao"}};
    for (const auto& c : cases) {
        tutorial_->Turn(c.id);
        EXPECT_EQ(Boy(), c.boy);
        EXPECT_EQ(Girl(), c.girl);
        // Waits out the 3 s lock; a sooner Turn would be dropped and the next case would still see
        // the old hands.
        Seconds(3.02f);
    }
}

TEST_F(Level1TutorialTest, AnyPressWithinThreeSecondsOfTheLastDoesNothing) {
    tutorial_->Turn(1);
    Seconds(2.9f);
    tutorial_->Turn(3);
    EXPECT_EQ(Boy(), "bua");
    // Brings the clock to 4.4 s, which is 1.5 s after the dropped press of 3. A win started by
    // that press would have come after 1 s, so the rope and the game state would show it here.
    Seconds(1.5f);
    EXPECT_TRUE(rope_->activeSelf());
    EXPECT_EQ(game_->gameState, GameState::Playing);
    tutorial_->Turn(7);  // an unknown id locks as well
    EXPECT_TRUE(tutorial_->locked());
    tutorial_->Turn(2);
    // Still the hand of the very first press: id 7 locked without changing the boy's state, and
    // that lock then refused 2.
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
    EXPECT_EQ(game_->gameState, GameState::Playing);
    tutorial_->Turn(3);
    // 0.96 s and then 1.02 s after the press bracket the 1 s delay between the winning hand and
    // its outcome.
    Seconds(0.96f);
    EXPECT_TRUE(rope_->activeSelf());
    EXPECT_EQ(game_->gameState, GameState::Playing);
    Seconds(0.06f);
    EXPECT_FALSE(rope_->activeSelf());
    EXPECT_EQ(game_->gameState, GameState::Win);  // Success, then WinLevel
    // The journal has been open since before the first press, so this is the count for all three
    // hands, not for the last one alone.
    EXPECT_EQ(journal.DeviceLinesWith("\"vibrate\""), 1);
}

TEST_F(Level1TutorialTest, NoVibrationWhenSwitchedOff) {
    JournalCapture journal;
    engine::PlayerPrefs::SetInt("VibrateOff", 1);
    tutorial_->Turn(3);
    // Past the 1 s delay: the win still arrives, and only the vibration is left out.
    Seconds(1.1f);
    EXPECT_EQ(game_->gameState, GameState::Win);
    EXPECT_EQ(journal.DeviceLinesWith("\"vibrate\""), 0);
}

TEST_F(Level1TutorialTest, TheLevelControllerNeverWinsItByItself) {
    for (Vector2 p : {Vector2{0, 0}, Vector2{2, 3}, Vector2{-3, -4}}) {
        Down(p);
        Move({p.x + 3, p.y});
        Up({p.x + 3, p.y});
    }
    // Five seconds is well beyond the 1 s win delay, so a win started by one of the three drags
    // would have shown.
    Seconds(5);
    EXPECT_EQ(game_->gameState, GameState::Playing);
}

// The wrong hand's reaction comes late: nothing is heard at 0.6 s, and the shake and sound begin
// within the 15 frames that Sway(2, 15) then runs. The order of the checks matters, because the
// later Sway(1) moves time on again and gives the rope time to settle.
TEST_F(Level1TutorialTest, AWrongHandShakesItsButtonAndTheRopesOnceTheHandsHaveShown) {
    tutorial_->Turn(2);
    Seconds(0.6f);
    EXPECT_FALSE(sound_->isPlaying()) << "the hands speak first";
    EXPECT_GT(Sway(2, 15), 3.0f) << "paper's button shakes";
    EXPECT_TRUE(sound_->isPlaying()) << "with the fail sound";
    EXPECT_EQ(Sway(1), 0.0f) << "the other buttons stay still";
    EXPECT_NEAR(rope_->transform().localPosition.x, 0, 1e-4) << "back in place after the tug";
    Seconds(3);
    // The 3 s wait frees the lock, and the stop makes sure that a sound heard below could not be
    // left over from paper's press.
    sound_->Stop();
    tutorial_->Turn(3);
    Seconds(0.9f);
    EXPECT_EQ(Sway(3), 0.0f);
    EXPECT_FALSE(sound_->isPlaying()) << "scissors are no mistake";
}

// The hand shows only after ShowHint and marks the one winning control, 3, so a losing press gives
// it no reason to move.
TEST_F(Level1TutorialTest, TheHintPointsAtScissorsUntilTheWin) {
    EXPECT_EQ(HandOn(tutorial_->hint()), 0);
    tutorial_->ShowHint();
    EXPECT_EQ(HandOn(tutorial_->hint()), 3);
    tutorial_->Turn(1);
    Seconds(3.02f);
    EXPECT_EQ(HandOn(tutorial_->hint()), 3) << "a wrong hand leaves it where it is";
    tutorial_->Turn(3);
    Seconds(1.1f);
    EXPECT_EQ(HandOn(tutorial_->hint()), 0) << "gone with the win";
}

class Level2TutorialTest : public TapLevelTest {
  protected:
    void SetUp() override {
        TapLevelTest::SetUp();
        level_ = MakeLevel(GameMode::Drag);
        tutorial_ = level_->gameObject().AddComponent<Level2_Tutorial>();
        // State "1" is the picture before any accepted press and each press in order moves one
        // state on, so four controls need five states.
        tutorial_->anim =
            MakeAnimator(Make("Snowman", {}, &level_->gameObject()), {"1", "2", "3", "4", "5"});
        Controls(*tutorial_, "ChangeAnimation", &level_->gameObject(), 4);
        Frames();
    }
    std::string State() const { return tutorial_->anim->currentState(); }
    LevelManager* level_ = nullptr;
    Level2_Tutorial* tutorial_ = nullptr;
};

// The due id starts at 1. Ids 3 and 2 are too early, 0 and 5 lie outside 1 to 4, and all four
// leave the state, nextId and the journal as they were.
TEST_F(Level2TutorialTest, OutOfOrderPressesChangeNothing) {
    JournalCapture journal;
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
    // One line in total: the accepted press of 1 vibrated, the refused ones did not.
    EXPECT_EQ(journal.DeviceLinesWith("\"vibrate\""), 1);
}

TEST_F(Level2TutorialTest, InOrderStepsTheStatesAndWinsTwoSecondsAfterTheFourth) {
    JournalCapture journal;
    const char* states[] = {"2", "3", "4", "5"};
    // The presses follow one another with no wait, so this level has no lock between accepted
    // presses.
    for (int id = 1; id <= 4; ++id) {
        tutorial_->ChangeAnimation(id);
        EXPECT_EQ(State(), states[id - 1]);
    }
    EXPECT_EQ(journal.DeviceLinesWith("\"vibrate\""), 4);
    // 1.96 s and then 2.02 s after the fourth press bracket the 2 s delay before the win.
    Seconds(1.96f);
    EXPECT_EQ(game_->gameState, GameState::Playing);
    Seconds(0.06f);
    EXPECT_EQ(game_->gameState, GameState::Win);
    tutorial_->ChangeAnimation(4);  // every later press is ignored
    // After the last press nextId rests at 5, one past the last control, so none of the four ids
    // matches it again.
    EXPECT_EQ(tutorial_->nextId(), 5);
    EXPECT_EQ(journal.DeviceLinesWith("\"vibrate\""), 4);
}

TEST_F(Level2TutorialTest, AnOutOfOrderPressShakesThatPartWithTheFailSound) {
    tutorial_->ChangeAnimation(1);
    EXPECT_EQ(Sway(1), 0.0f) << "a press in order is no mistake";
    EXPECT_FALSE(sound_->isPlaying());
    tutorial_->ChangeAnimation(4);
    // The sound is already on before another frame runs; this level has no show of hands to wait
    // for.
    EXPECT_TRUE(sound_->isPlaying());
    EXPECT_GT(Sway(4), 3.0f);
    Seconds(0.5f);
    EXPECT_NEAR(controls_[3]->transform().localPosition.x, 0, 1e-4) << "it settles in place";
    tutorial_->ChangeAnimation(4);
    tutorial_->ChangeAnimation(4);  // pressed again mid-shake: it still comes back to its place
    Seconds(0.5f);
    EXPECT_NEAR(controls_[3]->transform().localPosition.x, 0, 1e-4);
    // Only the press of 1 has counted; the three presses of 4 left 2 as the due id.
    EXPECT_EQ(tutorial_->nextId(), 2) << "the rules of the level are untouched";
}

TEST_F(Level2TutorialTest, TheHintFollowsThePressesAndGoesWithTheLast) {
    tutorial_->ShowHint();
    EXPECT_EQ(HandOn(tutorial_->hint()), 1);
    tutorial_->ChangeAnimation(3);
    EXPECT_EQ(HandOn(tutorial_->hint()), 1);
    // Stops at 3 because the hand is expected on id + 1, and after 4 there is no next control.
    // Frames() runs before each look, giving the hand time to move.
    for (int id = 1; id <= 3; ++id) {
        tutorial_->ChangeAnimation(id);
        Frames();
        EXPECT_EQ(HandOn(tutorial_->hint()), id + 1);
    }
    tutorial_->ChangeAnimation(4);
    Frames();
    EXPECT_EQ(HandOn(tutorial_->hint()), 0);
}

TEST_F(Level2TutorialTest, WithoutAHintNoHandShows) {
    // These are the presses that move a shown hand from control to control; without ShowHint they
    // must not bring one up.
    for (int id = 1; id <= 3; ++id) tutorial_->ChangeAnimation(id);
    Frames();
    EXPECT_EQ(HandOn(tutorial_->hint()), 0);
}

}  // namespace
}  // namespace modestest
