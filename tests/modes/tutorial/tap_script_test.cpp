// The tap levels declared in data: one choice out of several and presses in order, with the
// short lock after a wrong press, its reaction, and the hint hand.

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/animator.h"
#include "engine/render/animator_controller.h"
#include "engine/ui/button.h"
#include "log_capture.h"
#include "modes/tutorial/tap_choice.h"
#include "modes/tutorial/tap_order.h"
#include "other_modes_fixture.h"
#include "shell/game_manager.h"

namespace modestest {
namespace {

// Plays the scripted tap levels by invoking the buttons' click events directly, with no pointer or
// screen position involved. The base fixture provides a sound, a Drag level and an object that
// reacts; each derived one adds its script and numbered buttons bound to one operation of it.
// Lists of steps mix presses with pauses, and the checks read the game state, the animator, the
// sound, the log and the hint hand. Tests that need several levels tear the fixture down and set
// it up again, emptying the button list in between.
engine::Animator* MakeAnimator(GameObject* o, const std::vector<std::string>& states) {
    nlohmann::json j = {{"defaultState", states.front()}, {"states", nlohmann::json::array()}};
    for (const auto& s : states) j["states"].push_back({{"name", s}});
    std::string error;
    auto controller = engine::AnimatorController::FromJson(j, &error);
    EXPECT_TRUE(controller) << error;
    auto* animator = o->AddComponent<engine::Animator>();
    animator->controller = controller;
    return animator;
}

/// A press, or (id 0) a pause of that many seconds.
struct Step {
    int id;
    // Read only when id is 0. A press runs no frame, so {{1}, {2}, {3}} makes all three presses at
    // the same game time.
    float wait = 0;
};

class TapScriptTest : public ModesTest {
  protected:
    void SetUp() override {
        ModesTest::SetUp();
        GameObject* shell = Make("GameManager");
        sound_ = Make("Button", {}, shell)->AddComponent<engine::AudioSource>();
        // Silent until something plays it, so isPlaying() in a test shows that a press was
        // answered with the sound.
        sound_->playOnAwake = false;
        shell->AddComponent<GameManager>()->audioButton = sound_;
        level_ = MakeLevel(GameMode::Drag);
        reaction_ = Make("Cat", {}, &level_->gameObject());
    }
    void Controls(engine::Component& script, const char* operation, int count) {
        for (int id = 1; id <= count; ++id) {
            GameObject* control = Make("Control" + std::to_string(id), {}, &level_->gameObject());
            // The id travels as the JSON argument and the script is set directly as the target, so
            // clicking Control3 calls the operation with 3. Ids start at 1, which puts control n
            // at controls_[n - 1].
            engine::UiBinding binding{"Tutorial", operation, nlohmann::json(id), {}};
            binding.component = &script;
            control->AddComponent<engine::Button>()->onClick.bindings.push_back(binding);
            controls_.push_back(control);
        }
    }
    /// Each press through its control, as a tap on it does.
    void Play(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            if (s.id == 0)
                Seconds(s.wait);
            else if (s.id <= static_cast<int>(controls_.size()))
                controls_[s.id - 1]->GetComponent<engine::Button>()->onClick.Invoke();
        }
    }
    // Tap levels end in Win, whereas the Search tests expect Success; the two states are not
    // interchangeable here.
    bool Won() const { return game_->gameState == GameState::Win; }

    engine::AudioSource* sound_ = nullptr;
    LevelManager* level_ = nullptr;
    GameObject* reaction_ = nullptr;
    // Plain pointers to objects that TearDown destroys. Clear the list before another SetUp, or
    // the new controls are appended after dead ones and controls_[0] dangles.
    std::vector<GameObject*> controls_;
};

class TapChoiceTest : public TapScriptTest {
  protected:
    void SetUp() override {
        TapScriptTest::SetUp();
        script_ = level_->gameObject().AddComponent<TapChoice>();
        // State names are matched to ids by position, so pressing 2 shows "two"; "idle" stays
        // outside the list as the animator's default.
        script_->answer = 2;
        script_->anim = MakeAnimator(Make("Hands", {}, &level_->gameObject()),
                                     {"idle", "one", "two", "three", "four"});
        script_->states = {"one", "two", "three", "four"};
        script_->reaction = reaction_;
        Controls(*script_, "Choose", 4);
        Frames();
    }
    TapChoice* script_ = nullptr;
};

TEST_F(TapChoiceTest, OnlyTheAnswerWinsAndAWrongPressLocksBriefly) {
    // The pauses bracket the lock: 0.3 s after a wrong press the answer is still refused, and
    // after 0.7 s it counts.
    const struct {
        const char* name;
        std::vector<Step> presses;
        bool wins;
    } cases[] = {
        {"the answer", {{2}}, true},
        {"a wrong one", {{1}}, false},
        {"a wrong one, then the answer after the lock", {{1}, {0, 0.7f}, {2}}, true},
        {"a wrong one, then the answer during the lock", {{1}, {0, 0.3f}, {2}}, false},
        {"every wrong one, the answer last",
         {{4}, {0, 0.7f}, {3}, {0, 0.7f}, {1}, {0, 0.7f}, {2}},
         true},
    };
    for (const auto& c : cases) {
        // The first pass takes down what the framework set up, and the framework takes down the
        // last level, so the calls stay paired.
        TearDown();  // a fresh level for each case
        controls_.clear();
        SetUp();
        Play(c.presses);
        // Longer than the win delay, so a losing case also proves that no win arrives late.
        Seconds(1.05f);
        EXPECT_EQ(Won(), c.wins) << c.name;
    }
}

TEST_F(TapChoiceTest, TheWinComesAfterItsDelayAndLaterPressesChangeNothing) {
    Play({{2}});
    EXPECT_EQ(script_->anim->currentState(), "two");
    // Still playing at 0.95 s and won at 1.05 s, which holds the delay near one second. The press
    // in between must not restart it, or the win would not arrive in time.
    Seconds(0.95f);
    EXPECT_EQ(game_->gameState, GameState::Playing);
    Play({{3}});
    EXPECT_EQ(script_->anim->currentState(), "two");
    EXPECT_FALSE(sound_->isPlaying()) << "no reaction once the answer is in";
    Seconds(0.1f);
    EXPECT_TRUE(Won());
}

TEST_F(TapChoiceTest, AWrongPressPlaysItsStateThenShakesWithTheFailSound) {
    LogCapture log;
    Play({{3}});
    EXPECT_EQ(script_->anim->currentState(), "three");
    EXPECT_TRUE(sound_->isPlaying());
    EXPECT_EQ(log.Count("wrong press : 3"), 1);
    // Keeps the largest offset over ten frames, because a shake passes through zero and a single
    // frame could catch it there.
    float sway = 0, wobble = 0;
    for (int i = 0; i < 10; ++i) {
        Frames();
        sway = std::max(sway, std::abs(controls_[2]->transform().localPosition.x));
        wobble = std::max(wobble, std::abs(reaction_->transform().localPosition.x));
    }
    EXPECT_GT(sway, 3.0f);
    EXPECT_GT(wobble, 0.0f);
    Seconds(0.7f);
    // Both must come back to exactly where they rested, or repeated wrong presses would make them
    // drift.
    EXPECT_NEAR(controls_[2]->transform().localPosition.x, 0, 1e-4);
    EXPECT_NEAR(reaction_->transform().localPosition.x, 0, 1e-4);
}

TEST_F(TapChoiceTest, TheHintPointsAtTheAnswer) {
    script_->ShowHint();
    ASSERT_NE(script_->hint().hand(), nullptr);
    // The answer is 2, so the hand hangs under the second control, at index 1.
    EXPECT_EQ(script_->hint().hand()->parent(), controls_[1]);
}

class TapOrderTest : public TapScriptTest {
  protected:
    void SetUp() override {
        TapScriptTest::SetUp();
        script_ = level_->gameObject().AddComponent<TapOrder>();
        script_->count = 3;
        script_->anim =
            MakeAnimator(Make("Tower", {}, &level_->gameObject()), {"none", "one", "two", "three"});
        script_->states = {"one", "two", "three"};
        script_->reaction = reaction_;
        Controls(*script_, "Press", 3);
        Frames();
    }
    TapOrder* script_ = nullptr;
};

TEST_F(TapOrderTest, InOrderWinsAndAWrongPressKeepsTheStepsMade) {
    // nextId() is the press now expected, and count + 1 once all are made. For {1}, {3}, {0,
    // 0.3f}, {2}, {3}: 1 moves it to 2, 3 is wrong and locks, and both later presses fall within
    // the lock, so it stays 2.
    const struct {
        const char* name;
        std::vector<Step> presses;
        bool wins;
        int next;
    } cases[] = {
        {"in order", {{1}, {2}, {3}}, true, 4},
        {"one skipped", {{1}, {3}}, false, 2},
        {"the last first", {{3}}, false, 1},
        {"a wrong one, then in order after the lock", {{2}, {0, 0.7f}, {1}, {2}, {3}}, true, 4},
        {"a slip midway, then on after the lock", {{1}, {3}, {0, 0.7f}, {2}, {3}}, true, 4},
        {"a slip midway, then on during the lock", {{1}, {3}, {0, 0.3f}, {2}, {3}}, false, 2},
    };
    for (const auto& c : cases) {
        TearDown();  // a fresh level for each case
        controls_.clear();
        SetUp();
        Play(c.presses);
        EXPECT_EQ(script_->nextId(), c.next) << c.name;
        // The win after the last step takes about two seconds, twice as long as in the choice
        // level.
        Seconds(2.05f);
        EXPECT_EQ(Won(), c.wins) << c.name;
    }
}

TEST_F(TapOrderTest, EachStepShowsItsStateAndTheHintMovesOn) {
    // Asked for once only: each right press in the loop has to move the hand to the next control
    // by itself.
    script_->ShowHint();
    const char* states[] = {"one", "two", "three"};
    for (int id = 1; id <= 3; ++id) {
        EXPECT_EQ(script_->hint().hand() ? script_->hint().hand()->parent() : nullptr,
                  controls_[id - 1]);
        Play({{id}});
        EXPECT_EQ(script_->anim->currentState(), states[id - 1]);
    }
    // No step is left to point at, so the hand is gone before the win arrives.
    EXPECT_EQ(script_->hint().hand(), nullptr);
    Seconds(1.95f);
    EXPECT_EQ(game_->gameState, GameState::Playing);
    Seconds(0.1f);
    EXPECT_TRUE(Won());
}

TEST_F(TapOrderTest, AnyNumberOfStepsAndAWrongPressIsAnswered) {
    TearDown();
    controls_.clear();
    // Calls the base SetUp directly, since this class's own would add a second script with three
    // controls.
    TapScriptTest::SetUp();
    script_ = level_->gameObject().AddComponent<TapOrder>();
    // No animator, states or reaction are set, so the script has to count steps and answer a wrong
    // press without them.
    script_->count = 6;
    Controls(*script_, "Press", 6);
    Frames();
    LogCapture log;
    Play({{1}, {2}, {3}, {5}});
    EXPECT_TRUE(sound_->isPlaying());
    EXPECT_EQ(log.Count("wrong press : 5"), 1);
    // The wrong 5 did not undo steps 1 to 3, so play resumes at 4 once the lock is over. The last
    // pause covers the win delay.
    Play({{0, 0.7f}, {4}, {5}, {6}, {0, 2.05f}});
    EXPECT_TRUE(Won());
}

}  // namespace
}  // namespace modestest
