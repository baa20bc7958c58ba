// The analytics back-end's own dependency check, which finishes off the main thread.

#include "services/dependency_check.h"

#include <chrono>
#include <thread>

#include "engine/core/world.h"
#include "services/tracker.h"
#include "services/worker.h"
#include "services_test_support.h"

namespace services::test {
namespace {

class DependencyCheckTest : public ServicesTest {
  protected:
    // With a threaded worker the check really ends on another thread, which is why the tests call
    // `Worker::WaitAll` before looking at its outcome.
    StandInOptions Options() override {
        StandInOptions o;
        o.threadedWorker = true;
        return o;
    }
    TrackerController* MakeTracker() {
        return engine::World::Get().CreateGameObject("Tracker")->AddComponent<TrackerController>();
    }
};

// The order matters: the flag is down after creation, one frame runs Start, and `WaitAll` then
// blocks until the worker has finished.
TEST_F(DependencyCheckTest, APassingCheckRaisesTheFlagFromTheWorker) {
    TrackerController* tracker = MakeTracker();
    EXPECT_FALSE(tracker->firebaseIsReady);
    RunFrames(1);  // Start: the check begins
    Worker::WaitAll();
    // Raised by the worker itself; no frame needed to see it.
    EXPECT_TRUE(tracker->firebaseIsReady);
    Tracker::LogEvent(Feature_LEVEL_STATUS{});
    EXPECT_EQ(EventNames(), std::vector<std::string>{"level_status"});
}

// Failure takes one frame more than success. After `WaitAll` the result is known but nothing is
// logged yet; the next `RunFrames` writes the lines on the main thread.
TEST_F(DependencyCheckTest, AFailingCheckLogsOnTheMainThreadAndLeavesTheFlagDown) {
    ServicesPlatform::SetCheckPasses(false);
    TrackerController* tracker = MakeTracker();
    RunFrames(1);
    Worker::WaitAll();
    EXPECT_FALSE(LogHas("google rc failed"));  // not written from the worker
    RunFrames(1);
    EXPECT_TRUE(
        LogHas("error: Could not resolve all analytics dependencies: UnavailableMissing (3)"));
    EXPECT_TRUE(LogHas("google rc failed"));
    EXPECT_FALSE(tracker->firebaseIsReady);
    // With the flag down the same call that is journalled in the passing test leaves no event
    // behind.
    Tracker::LogEvent(Feature_LEVEL_STATUS{});
    EXPECT_TRUE(JournalOf("analytics", "event").empty());
}

// The object is destroyed after the check has begun, and a frame runs before the worker is waited
// for. The last two frames give anything the worker queued for the main thread a chance to run
// without its owner.
TEST_F(DependencyCheckTest, TheBackEndGoneBeforeTheCheckEndsIsHarmless) {
    TrackerController* tracker = MakeTracker();
    RunFrames(1);
    engine::Destroy(&tracker->gameObject());
    RunFrames(1);
    Worker::WaitAll();
    RunFrames(2);
    EXPECT_EQ(TrackerController::Instance(), nullptr);
}

// Known codes give a name with the number; unknown ones, negatives included, fall back to "status"
// and the number.
TEST(DependencyStatusText, NamesTheStatus) {
    EXPECT_EQ(DependencyStatusText(0), "Available (0)");
    EXPECT_EQ(DependencyStatusText(7), "UnavailableOther (7)");
    EXPECT_EQ(DependencyStatusText(42), "status 42");
    EXPECT_EQ(DependencyStatusText(-1), "status -1");
}

}  // namespace
}  // namespace services::test
