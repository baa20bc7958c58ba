// The windowed run's video overlay: made on show, counts down, closes without a reward.

#include "services/ad_video_overlay.h"

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "services/ad_network.h"
#include "services_test_support.h"

namespace services::test {
namespace {

// Shows a rewarded video with the overlay switched on and follows the overlay from its creation to
// its removal, once by letting the video run out and once through the close button. The journal
// tells the two endings apart: only the full run has a "reward" line before "closed". Overlay()
// searches the world afresh on each call, so it gives null once the object is gone.
class AdVideoOverlayTest : public ServicesTest {
  protected:
    StandInOptions Options() override {
        StandInOptions o = ServicesTest::Options();
        o.videoOverlay = true;
        return o;
    }
    void SetUp() override {
        ServicesTest::SetUp();
        AdNetwork::Init("0a1b2c3d", {AdUnit::RewardedVideo});
        // No callbacks are supplied, so the outcome is read from the journal alone.
        AdNetwork::Subscribe({});
    }
    engine::GameObject* Overlay() {
        return engine::World::Get().FindByPath(std::string(engine::kKeptSceneName) + "/" +
                                               AdVideoOverlay::kObjectName);
    }
    std::string Countdown() {
        auto* text = Overlay()->Find("Countdown")->GetComponent<engine::Text>();
        // A missing text component gives "?", which fails the comparison instead of dereferencing
        // null.
        return text ? text->text : "?";
    }
    std::vector<std::string> AdTypes() const {
        std::vector<std::string> out;
        for (auto& l : Journal("ads")) out.push_back(l["type"]);
        return out;
    }
};

TEST_F(AdVideoOverlayTest, ShowsACountdownOverEverythingWhileTheVideoPlays) {
    AdNetwork::ShowRewardedVideo();
    ASSERT_NE(Overlay(), nullptr);
    auto* canvas = Overlay()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder, AdVideoOverlay::kSortingOrder);
    EXPECT_EQ(Countdown(), "5");
    RunSeconds(2.1f);
    // Of 5 s, 2.9 s are left, shown rounded up as 3.
    EXPECT_EQ(Countdown(), "3");
    RunSeconds(3.0f);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(AdTypes(),
              (std::vector<std::string>{"init", "show", "impression", "reward", "closed"}));
}

TEST_F(AdVideoOverlayTest, TheCloseButtonEndsTheVideoWithoutAReward) {
    AdNetwork::ShowRewardedVideo();
    RunSeconds(1.0f);
    auto* button = Overlay()->Find("BtnClose")->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
    RunFrames(1);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(AdNetwork::IsShowing());
    // Runs past the video's full 5 s, so a reward still pending after the close would turn up in
    // the journal.
    RunSeconds(5.0f);
    EXPECT_EQ(AdTypes(), (std::vector<std::string>{"init", "show", "impression", "closed"}));
}

}  // namespace
}  // namespace services::test
