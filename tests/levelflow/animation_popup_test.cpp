// The popup animator's entrances and exits and their timings.

#include "ui/animation_popup.h"

#include "engine/core/world.h"
#include "levelflow_test_support.h"

namespace leveltest {
namespace {

// A tween starts moving on the frame after it is made, so each link of a chain ends one frame
// (0.02 s) after its nominal time: the checks allow one frame per link.
constexpr float kFrame = 0.02f;

// The animator sits on an object outside the popup's tree, so it stays active when an exit
// switches off the root. The panel is a child of that root, and exits are expected to switch off
// both.
class AnimationPopupTest : public LevelflowTest {
  protected:
    void SetUp() override {
        LevelflowTest::SetUp();
        auto& world = engine::World::Get();
        root_ = world.CreateGameObject("Popup");
        panel_ = world.CreateGameObject("Content", root_);
        // Starts inactive so the tests can tell whether ShowPopup switched it on.
        panel_->SetActive(false);
        popup_ = world.CreateGameObject("Animator")->AddComponent<AnimationPopup>();
    }
    engine::Transform& panel() { return panel_->transform(); }

    GameObject* root_ = nullptr;
    GameObject* panel_ = nullptr;
    AnimationPopup* popup_ = nullptr;
};

TEST_F(AnimationPopupTest, ScaleEntranceOvershootsThenSettles) {
    popup_->ShowPopup(*panel_, TypePopup::Scale, 0.25f);
    EXPECT_TRUE(panel_->activeSelf());
    // Checked before any frame runs: ShowPopup itself sets the starting scale, so the panel never
    // appears at full size first.
    EXPECT_EQ(panel().localScale, Vector3(0, 0, 0));
    RunSeconds(0.25f + kFrame);
    EXPECT_NEAR(panel().localScale.x, 1.1f, 1e-4f);
    EXPECT_NEAR(panel().localScale.z, 1.1f, 1e-4f);
    RunSeconds(0.1f + kFrame);
    EXPECT_EQ(panel().localScale, Vector3(1, 1, 1));
}

// The settling types pass the centre by 100 and come back in a second link of 0.1 s: LeftToRight
// goes from -2200 to 100, then to 0. The Default types have one link and already rest at the
// centre when it ends.
TEST_F(AnimationPopupTest, SlidingEntrancesStartOffScreenAndRestAtTheCentre) {
    struct Case {
        TypePopup type;
        Vector3 start, overshoot;
        bool settles;
    };
    const Case cases[] = {
        {TypePopup::LeftToRight, {-2200, 0, 0}, {100, 0, 0}, true},
        {TypePopup::RightToLeft, {2200, 0, 0}, {-100, 0, 0}, true},
        {TypePopup::UpToDown, {0, 1200, 0}, {0, -100, 0}, true},
        {TypePopup::DownToUp, {0, -1200, 0}, {0, 100, 0}, true},
        {TypePopup::LeftToRightDefault, {-2200, 0, 0}, {0, 0, 0}, false},
        {TypePopup::UpToDownDefault, {0, 1200, 0}, {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        panel().localPosition = Vector3();
        popup_->ShowPopup(*panel_, c.type, 0.25f);
        EXPECT_EQ(panel().localPosition, c.start) << static_cast<int>(c.type);
        RunSeconds(0.25f + kFrame);
        EXPECT_EQ(panel().localPosition, c.overshoot) << static_cast<int>(c.type);
        RunSeconds(c.settles ? 0.1f + kFrame : 0.0f);
        EXPECT_EQ(panel().localPosition, Vector3()) << static_cast<int>(c.type);
    }
}

// The exit first moves 100 against its direction in 0.1 s, then leaves in 0.25 s. The checks fall
// at 0.12, 0.32 and 0.39 s; the last is the nominal 0.35 s plus one frame for each of the two
// links.
TEST_F(AnimationPopupTest, SlidingExitWindsUpThenLeavesAndSwitchesOff) {
    panel_->SetActive(true);
    popup_->HidePopup(*panel_, TypePopup::LeftToRight, 0.25f);
    RunSeconds(0.1f + kFrame);
    EXPECT_EQ(panel().localPosition, Vector3(-100, 0, 0));
    EXPECT_TRUE(root_->activeSelf());
    RunSeconds(0.2f);
    EXPECT_TRUE(panel_->activeSelf()) << "still leaving";
    RunSeconds(0.05f + kFrame);
    EXPECT_EQ(panel().localPosition, Vector3(2200, 0, 0));
    EXPECT_FALSE(panel_->activeSelf());
    EXPECT_FALSE(root_->activeSelf());
}

TEST_F(AnimationPopupTest, HideDuringTheEntranceStillEndsSwitchedOff) {
    popup_->ShowPopup(*panel_, TypePopup::Scale, 0.25f);
    RunSeconds(0.1f);
    popup_->HidePopup(*panel_, TypePopup::Scale, 0.25f);
    // At the hide the entrance had about 0.25 s left, so 0.6 s covers both the exit and any
    // leftover entrance link that might switch the panel back on or move it.
    RunSeconds(0.6f);
    EXPECT_FALSE(panel_->activeSelf());
    EXPECT_FALSE(root_->activeSelf());
}

// The value 9 matches no animation. Showing must not even activate the panel, and hiding must
// leave it active, so it is switched on by hand in between.
TEST_F(AnimationPopupTest, UnknownTypeDoesNothing) {
    panel().localPosition = Vector3(5, 5, 0);
    popup_->ShowPopup(*panel_, static_cast<TypePopup>(9), 0.25f);
    RunSeconds(0.4f);
    EXPECT_FALSE(panel_->activeSelf());
    EXPECT_EQ(panel().localPosition, Vector3(5, 5, 0));
    panel_->SetActive(true);
    popup_->HidePopup(*panel_, static_cast<TypePopup>(9), 0.25f);
    RunSeconds(0.4f);
    EXPECT_TRUE(panel_->activeSelf());
}

}  // namespace
}  // namespace leveltest
