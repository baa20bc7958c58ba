// The score count-up: advanced on physics steps, with a grow-and-colour pulse, ending on the
// exact target and the label's first look; rounding takes halves to the even neighbour.

#include "ui/effect_up_score.h"

#include "gameui_test_support.h"
#include "ui/round_half_even.h"

namespace gameuitest {
namespace {

// Puts an EffectUpScore on a plain label and reads the label back after each physics step. With
// the default step count a run takes twelve steps: ten reach the target, the eleventh goes one
// increment past it, and the twelfth puts back the exact target, font size and colour. The tests
// run one frame before StartEffect so that the component already knows the label's look, except
// the one that checks an earlier start.
class EffectUpScoreTest : public GameUiTest {
  protected:
    EffectUpScore* MakeLabel(int fontSize = 20) {
        GameObject* o = engine::World::Get().CreateGameObject("Score");
        label = o->AddComponent<engine::Text>();
        label->fontSize = fontSize;
        label->color = engine::Color::white();
        label->text = "0";
        return o->AddComponent<EffectUpScore>();
    }
    /// One frame with one physics step each; returns the text after every step.
    std::vector<std::string> Steps(int n, std::vector<int>* sizes = nullptr) {
        std::vector<std::string> shown;
        for (int i = 0; i < n; ++i) {
            RunFrames(1);
            shown.push_back(label->text);
            if (sizes) sizes->push_back(label->fontSize);
        }
        return shown;
    }
    engine::Text* label = nullptr;
};

TEST_F(EffectUpScoreTest, CountsTenToOneHundredTenThenEndsOnExactlyOneHundred) {
    EffectUpScore* score = MakeLabel();
    RunFrames(1);  // first frame: the label's look is taken
    score->StartEffect(100);
    std::vector<int> sizes;
    auto shown = Steps(12, &sizes);
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "20", "30", "40", "50", "60", "70", "80", "90",
                                               "100", "110", "100"}));
    // The size grows by 1 a step up to 25 at the fifth, holds for one step and shrinks again, so
    // it is back at 20 while the text still reads "110".
    EXPECT_EQ(sizes, (std::vector<int>{21, 22, 23, 24, 25, 25, 24, 23, 22, 21, 20, 20}));
    EXPECT_FALSE(score->running());
    EXPECT_EQ(label->color, engine::Color::white());
    Steps(3);
    EXPECT_EQ(label->text, "100") << "idle again";
}

TEST_F(EffectUpScoreTest, PeakColourIsTheEffectColourAndTheLookComesBack) {
    EffectUpScore* score = MakeLabel();
    RunFrames(1);
    score->StartEffect(50);
    // Five steps land on the peak of the pulse; the seven below complete the twelve.
    Steps(5);
    EXPECT_NEAR(label->color.r, 1.0f, 1e-5);
    EXPECT_NEAR(label->color.g, 235.0f / 255.0f, 1e-5);
    EXPECT_NEAR(label->color.b, 4.0f / 255.0f, 1e-5);
    Steps(7);
    EXPECT_EQ(label->color, engine::Color::white());
    EXPECT_EQ(label->fontSize, 20);
}

TEST_F(EffectUpScoreTest, StepsArePhysicsStepsNotFrames) {
    EffectUpScore* score = MakeLabel();
    RunFrames(1);
    score->StartEffect(100);
    // The second argument of Frame is the number of physics steps. Two frames without any leave
    // the count alone, while one frame with two steps moves it twice, to 20.
    engine::Engine::Get().Frame(0.02f, 0);
    engine::Engine::Get().Frame(0.02f, 0);
    EXPECT_EQ(label->text, "0");
    engine::Engine::Get().Frame(0.04f, 2);
    EXPECT_EQ(label->text, "20");
}

TEST_F(EffectUpScoreTest, FromACurrentScoreAndWithHalvesRoundedToEven) {
    EffectUpScore* score = MakeLabel();
    RunFrames(1);
    score->StartEffect(25, 0);  // 2.5 a step
    auto shown = Steps(12);
    // The running value is 2.5, 5, 7.5, 10, 12.5 and so on, and only the shown text is rounded:
    // 2.5 gives "2" and 7.5 gives "8". Adding up rounded steps would drift away from this list.
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "5", "8", "10", "12", "15", "18", "20", "22",
                                               "25", "28", "25"}));
    score->StartEffect(35, 25);  // 1 a step from 25
    shown = Steps(12);
    EXPECT_EQ(shown.front(), "26");
    EXPECT_EQ(shown.back(), "35");
}

// The restart comes in mid-pulse, at size 43. Taking the look again at that moment would leave the
// label at 43 for good, so the second run must still end on 40.
TEST_F(EffectUpScoreTest, ARestartWhileRunningKeepsTheFirstLook) {
    EffectUpScore* score = MakeLabel(40);
    RunFrames(1);
    score->StartEffect(100);
    Steps(3);
    EXPECT_EQ(label->fontSize, 43);
    score->StartEffect(200, 30);
    auto shown = Steps(12);
    EXPECT_EQ(shown.back(), "200");
    EXPECT_EQ(label->fontSize, 40);
    EXPECT_EQ(label->color, engine::Color::white());
}

TEST_F(EffectUpScoreTest, AStartBeforeTheFirstFrameStillPulsesFromTheLabelsLook) {
    EffectUpScore* score = MakeLabel(30);
    label->color = engine::Color(0, 0, 0, 1);
    score->StartEffect(10);
    // The first frame already counts as a step. If counting began a frame late, the twelfth text
    // would be the overshoot, "11", and not "10".
    auto shown = Steps(12);
    EXPECT_EQ(shown.back(), "10");
    EXPECT_EQ(label->fontSize, 30);
    EXPECT_EQ(label->color, engine::Color(0, 0, 0, 1));
}

TEST_F(EffectUpScoreTest, NoStepsAndNoLabelAreHandled) {
    EffectUpScore* score = MakeLabel();
    // Zero steps leave nothing to divide the distance by, so the count has to land on its target
    // without dividing.
    score->timeEffect = 0;
    RunFrames(1);
    score->StartEffect(7);
    Steps(3);
    EXPECT_EQ(label->text, "7");
    EXPECT_FALSE(score->running());
    EXPECT_EQ(label->fontSize, 20);

    GameObject* bare = engine::World::Get().CreateGameObject("Bare");
    auto* lonely = bare->AddComponent<EffectUpScore>();
    RunFrames(1);
    lonely->StartEffect(5);
    RunFrames(12);
    EXPECT_FALSE(lonely->running());
    // The missing label is reported once, not on each of the frames run, and the effect still
    // comes to an end.
    EXPECT_EQ(LogCount("warning: EffectUpScore on Untitled/Bare: no Text to count on"), 1);
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    // Rounding halves away from zero, as std::round does, would give 1 here and 3 for 2.5.
    EXPECT_EQ(RoundHalfEven(0.5), 0);
    EXPECT_EQ(RoundHalfEven(1.5), 2);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(-0.5), 0);
    EXPECT_EQ(RoundHalfEven(-1.5), -2);
    EXPECT_EQ(RoundHalfEven(2.4999), 2);
    EXPECT_EQ(RoundHalfEven(2.5001), 3);
    EXPECT_EQ(RoundHalfEven(7), 7);
}

}  // namespace
}  // namespace gameuitest
