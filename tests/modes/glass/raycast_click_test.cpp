// The diagnostic tap logger.

#include "modes/glass/raycast_click.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.h"
#include "log_capture.h"
#include "other_modes_fixture.h"

namespace modestest {
namespace {

class RaycastClickTest : public ModesTest {};

TEST_F(RaycastClickTest, LogsWhatLiesUnderThePress) {
    // The capture opens before the logger exists, so its first line is the first press.
    LogCapture log;
    Make("Logger")->AddComponent<RaycastClick>();
    GameObject* cup = Make("Cup", {1, 1});
    cup->AddComponent<engine::BoxCollider2D>();
    GameObject* imposter = Make("Spy", {-2, 1});
    imposter->tag = "Imposter";
    imposter->AddComponent<engine::BoxCollider2D>();
    Frames();
    Down({1, 1});
    Up({1, 1});
    Down({-2, 1});
    Up({-2, 1});
    Down({3, -3});
    Up({3, -3});
    const auto lines = log.Lines();
    // Three presses give three lines by chance of the sum: one for the cup, two for the tagged
    // object, which is reported by name and again as an imposter, and none for the empty spot.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Hit Cup");
    EXPECT_EQ(lines[1], "Hit Spy");
    EXPECT_EQ(lines[2], "Click Imposter");
}

}  // namespace
}  // namespace modestest
