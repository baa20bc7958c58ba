// The frame's view of queued pointer, key and text events.
#include <string>
#include <vector>

#include "input_test_support.h"

namespace inputtest {
namespace {

using engine::Input;
using engine::KeyCode;
using engine::PointerPhase;
using engine::TouchPhase;
using engine::Vector2;

// One pointer event to inject, with its position in screen pixels.
struct Queued {
    PointerPhase phase;
    Vector2 at;
};

// What one frame should show of the primary pointer.
struct Seen {
    // down and up mark the frame in which the change happens; held is the state at the end of that
    // frame.
    bool down, held, up;
    int touches;
    TouchPhase phase;  // checked when touches == 1
};

struct PointerCase {
    const char* name;
    // An empty inner list is a frame without new events. There must be one entry in seen for each
    // frame.
    std::vector<std::vector<Queued>> frames;  // events queued before each frame
    std::vector<Seen> seen;
};

class PointerFrames : public InputTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(PointerFrames, EachFrameShowsWhatWasQueuedForIt) {
    const PointerCase& c = GetParam();
    // The loop uses the same index for both lists, so a difference in length has to stop the test
    // first.
    ASSERT_EQ(c.frames.size(), c.seen.size());
    for (size_t f = 0; f < c.frames.size(); ++f) {
        // Injecting only queues the events; the queries below show them after Frame has run.
        for (const Queued& q : c.frames[f]) Input::InjectPointer(q.phase, q.at);
        Frame();
        const Seen& s = c.seen[f];
        SCOPED_TRACE("frame " + std::to_string(f + 1));
        EXPECT_EQ(Input::GetMouseButtonDown(0), s.down);
        EXPECT_EQ(Input::GetMouseButton(0), s.held);
        EXPECT_EQ(Input::GetMouseButtonUp(0), s.up);
        // Stops on a wrong count, so that GetTouch(0) is asked only when there is one touch.
        ASSERT_EQ(Input::touchCount(), s.touches);
        if (s.touches == 1) {
            EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
            EXPECT_EQ(Input::GetTouch(0).phase, s.phase);
        }
    }
}

// Two different points, so that a move can be told from standing still.
const Vector2 A{100, 200}, B{150, 260};
// The phase is only a filler here, since it is not compared when there are no touches.
const Seen kIdle{false, false, false, 0, TouchPhase::Began};

// A press and release queued for one frame set all three flags, and the touch is already Ended. A
// second Down at another point while held counts as a move, not as a press. An Up without a Down
// changes nothing, and neither does the Move after it. The names become part of the test names, so
// they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Script, PointerFrames,
    ::testing::Values(
        PointerCase{"DownThenUpInConsecutiveFrames",
                    {{{PointerPhase::Down, A}}, {{PointerPhase::Up, A}}, {}},
                    {{true, true, false, 1, TouchPhase::Began},
                     {false, false, true, 1, TouchPhase::Ended},
                     kIdle}},
        PointerCase{
            "HeldFramesBetweenShowMovedOrStationary",
            {{{PointerPhase::Down, A}}, {{PointerPhase::Move, B}}, {}, {{PointerPhase::Up, B}}},
            {{true, true, false, 1, TouchPhase::Began},
             {false, true, false, 1, TouchPhase::Moved},
             {false, true, false, 1, TouchPhase::Stationary},
             {false, false, true, 1, TouchPhase::Ended}}},
        PointerCase{"DownAndUpQueuedForOneFrameBothShow",
                    {{{PointerPhase::Down, A}, {PointerPhase::Up, A}}, {}},
                    {{true, true, true, 1, TouchPhase::Ended}, kIdle}},
        PointerCase{"SecondDownWhileHeldIsNoNewPress",
                    {{{PointerPhase::Down, A}}, {{PointerPhase::Down, B}}, {{PointerPhase::Up, B}}},
                    {{true, true, false, 1, TouchPhase::Began},
                     {false, true, false, 1, TouchPhase::Moved},
                     {false, false, true, 1, TouchPhase::Ended}}},
        PointerCase{"UpWithoutDownIsNothing",
                    {{{PointerPhase::Up, A}}, {{PointerPhase::Move, B}}},
                    {kIdle, kIdle}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, PressAndReleaseAreReportedExactlyOnceOverManyFrames) {
    int downs = 0, ups = 0, heldFrames = 0;
    for (int f = 0; f < 10; ++f) {
        // The press is seen in frame 2 and the release in frame 6. Frames 2, 3, 4 and 5 count as
        // held, which gives 4, because the frame of the release is no longer held.
        if (f == 2) Input::InjectPointer(PointerPhase::Down, A);
        if (f == 6) Input::InjectPointer(PointerPhase::Up, A);
        Frame();
        downs += Input::GetMouseButtonDown(0);
        ups += Input::GetMouseButtonUp(0);
        heldFrames += Input::GetMouseButton(0);
    }
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(heldFrames, 4);
}

TEST_F(InputTest, PositionsAreTheQueuedScreenPixels) {
    // Both events fall into one frame: the current position is the last one queued, while the down
    // position stays where the press began.
    Input::InjectPointer(PointerPhase::Down, A);
    Input::InjectPointer(PointerPhase::Move, B);
    Frame();
    EXPECT_EQ(Input::mousePosition(), B);
    EXPECT_EQ(Input::pointerDownPosition(), A);
    EXPECT_EQ(Input::GetTouch(0).position, B);
    Input::InjectPointer(PointerPhase::Move, A);
    Frame();
    // The difference is taken from the position in the frame before, B, so it is (-50, -60) here.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, A - B);
}

TEST_F(InputTest, KeysGoDownHeldAndUpOnce) {
    Input::InjectKey(KeyCode::Escape, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
    // With no new event the key stays held, but its down flag is over.
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::InjectKey(KeyCode::Escape, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    // The up flag also lasts for one frame only.
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
    // Texts queued for the same frame are joined in order, and characters outside ASCII come
    // through unchanged.
    Input::InjectText("ab");
    Input::InjectText("视频");
    Frame();
    EXPECT_EQ(Input::inputString(), "ab视频");
    Frame();
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, ResetDropsQueuedEventsAndHeldState) {
    Input::InjectPointer(PointerPhase::Down, A);
    Frame();
    // At the reset the pointer is already held, while the key is still waiting in the queue. The
    // frame after the reset would show either one if it had survived.
    Input::InjectKey(KeyCode::Escape, true);
    engine::Engine::Get().Reset();
    Frame();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::touchCount(), 0);
}

// Upper and lower case make no difference, and "back" is another name for Escape. Names without a
// key give nullopt, and so does "none".
TEST(KeyNames, ScriptSpellingsMapToKeys) {
    EXPECT_EQ(engine::KeyCodeFromName("escape"), KeyCode::Escape);
    EXPECT_EQ(engine::KeyCodeFromName("Back"), KeyCode::Escape);
    EXPECT_EQ(engine::KeyCodeFromName("RETURN"), KeyCode::Return);
    EXPECT_EQ(engine::KeyCodeFromName("none"), std::nullopt);
    EXPECT_EQ(engine::KeyCodeFromName("f13"), std::nullopt);
}

}  // namespace
}  // namespace inputtest
