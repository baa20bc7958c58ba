/*
 * Checks coroutines and delayed calls against frames of 0.02 s. StartCoroutine runs a routine up
 * to its first wait and later frames resume it, while delayed calls fire once their scaled time is
 * reached. Routines write to the log of their Waiter, and delayed calls show up in Calls() or in a
 * counter. Several tests set Time::timeScale to 0 to tell scaled time from real time, then back to
 * 1 to let the scaled waits finish.
 */
#include "engine/core/scheduler.h"

#include <gtest/gtest.h>

#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "test_support.h"

using namespace engine;
using namespace coretest;

namespace {

// Each routine logs after its wait, so an entry proves that the wait ended.
class Waiter : public Component {
  public:
    std::vector<std::string> log;
    Routine Scaled() {
        co_await WaitForSeconds(0.1f);
        log.push_back("scaled");
    }
    Routine Realtime() {
        co_await WaitForSecondsRealtime(0.1f);
        log.push_back("realtime");
    }
    Routine Inner() {
        log.push_back("inner-start");
        co_await NextFrame();
        log.push_back("inner-end");
    }
    // Waits for the whole of Inner, so "outer-end" can only come after "inner-end".
    Routine Outer() {
        co_await Inner();
        log.push_back("outer-end");
    }
    // Never finishes by itself, so it leaves the scheduler only when something ends it from
    // outside. It logs one tick for each frame that resumes it.
    Routine Forever() {
        while (true) {
            co_await NextFrame();
            log.push_back("tick");
        }
    }
};

}  // namespace

class SchedulerTest : public CoreTest {
  protected:
    Waiter* MakeWaiter() {
        GameObject* o = World::Get().CreateGameObject("W");
        return o->AddComponent<Waiter>();
    }
};

TEST_F(SchedulerTest, ScaledWaitStopsWithTimeScaleZeroButRealtimeWaitGoesOn) {
    Waiter* w = MakeWaiter();
    w->StartCoroutine(w->Scaled());
    w->StartCoroutine(w->Realtime());
    // Set before the first frame, so the ten frames give 0.2 s of real time but no scaled time.
    // The scaled wait then still needs its full 0.1 s, which is the five frames run later.
    Time::timeScale = 0;
    RunFrames(10);
    EXPECT_EQ(w->log, (std::vector<std::string>{"realtime"}));
    Time::timeScale = 1;
    RunFrames(5);
    EXPECT_EQ(w->log, (std::vector<std::string>{"realtime", "scaled"}));
}

TEST_F(SchedulerTest, ScaledWaitResumesOnTheFrameItsTimeIsReached) {
    Waiter* w = MakeWaiter();
    w->StartCoroutine(w->Scaled());
    RunFrames(4);
    EXPECT_TRUE(w->log.empty());  // 0.08 s
    RunFrames(1);
    EXPECT_EQ(w->log, (std::vector<std::string>{"scaled"}));  // 0.10 s
}

TEST_F(SchedulerTest, NestedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
    Waiter* w = MakeWaiter();
    w->StartCoroutine(w->Outer());
    EXPECT_EQ(w->log,
              (std::vector<std::string>{"inner-start"}));  // runs at once up to the first wait
    RunFrames(1);
    // The caller goes on in the same frame in which the inner routine ends, not one frame later.
    EXPECT_EQ(w->log, (std::vector<std::string>{"inner-start", "inner-end", "outer-end"}));
    EXPECT_EQ(Scheduler::Get().routineCount(), 0u);
}

TEST_F(SchedulerTest, DeactivatingTheObjectEndsItsRoutines) {
    Waiter* w = MakeWaiter();
    w->StartCoroutine(w->Forever());
    // Starting the routine only brings it to its first wait, so two frames make exactly two ticks.
    RunFrames(2);
    EXPECT_EQ(w->log.size(), 2u);
    w->gameObject().SetActive(false);
    // Switching the object on again must not revive the routine, so the log still has two ticks
    // after three more frames.
    w->gameObject().SetActive(true);
    RunFrames(3);
    EXPECT_EQ(w->log.size(), 2u);
    EXPECT_EQ(Scheduler::Get().routineCount(), 0u);
}

TEST_F(SchedulerTest, DestroyingTheObjectEndsItsRoutines) {
    Waiter* w = MakeWaiter();
    w->StartCoroutine(w->Forever());
    // After this only the scheduler is checked; w must not be used once the frames below have run.
    World::Get().Destroy(&w->gameObject());
    RunFrames(3);
    EXPECT_EQ(Scheduler::Get().routineCount(), 0u);
}

TEST_F(SchedulerTest, DelayedCallsFollowScaledTimeAndCanBeCancelled) {
    GameObject* o = World::Get().CreateGameObject("R");
    auto* r = o->AddComponent<Recorder>();
    RunFrames(1);
    Calls().clear();
    r->Invoke("Ping", 0.1f);
    // First runs at 0.2 s and then every 0.2 s, next to the single call at 0.1 s under the same
    // name.
    r->InvokeRepeating("Ping", 0.2f, 0.2f);
    EXPECT_TRUE(r->IsInvoking("Ping"));
    Time::timeScale = 0;
    RunFrames(20);
    // Counts the Ping entries alone, because Update calls are written to the same list.
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "r:Ping"), 0);
    Time::timeScale = 1;
    RunFrames(5);  // 0.1 s of scaled time
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "r:Ping"), 1);
    RunFrames(15);  // to 0.4 s: repeats at 0.2 and 0.4
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "r:Ping"), 3);
    // Takes away the repeating call, which would otherwise run at 0.6 s and 0.8 s within the next
    // twenty frames.
    r->CancelInvoke("Ping");
    RunFrames(20);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "r:Ping"), 3);
    EXPECT_FALSE(r->IsInvoking("Ping"));
}

TEST_F(SchedulerTest, DelayedCallOnDestroyedComponentIsDropped) {
    GameObject* o = World::Get().CreateGameObject("R");
    auto* r = o->AddComponent<Recorder>();
    // Would be due in the third frame, at 0.06 s, so the five frames below run well past it.
    r->Invoke("Ping", 0.05f);
    World::Get().Destroy(o);
    RunFrames(5);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "r:Ping"), 0);
}

// A typed call keeps the named call's clock and order: both with the same delay run in the
// frame it is reached, in the order they were asked for; it repeats, is cancelled with the
// target's calls and dies with its object.
TEST_F(SchedulerTest, TypedCallRunsLikeANamedOne) {
    GameObject* o = World::Get().CreateGameObject("R");
    auto* r = o->AddComponent<Recorder>();
    RunFrames(1);
    Calls().clear();
    // Asked for before the named call with the same delay, so it has to come first when both fall
    // due at 0.1 s.
    Scheduler::Get().InvokeCall(
        *r, [] { Calls().push_back("typed"); }, 0.1f);
    r->Invoke("Ping", 0.1f);
    // Picks the two delayed calls out of the shared list, leaving out the Update entries but
    // keeping the order.
    auto delayed = [] {
        std::vector<std::string> out;
        for (const auto& c : Calls())
            if (c == "typed" || c == "r:Ping") out.push_back(c);
        return out;
    };
    RunFrames(4);
    EXPECT_TRUE(delayed().empty());
    RunFrames(1);  // 0.1 s
    EXPECT_EQ(delayed(), (std::vector<std::string>{"typed", "r:Ping"}));

    int repeats = 0;
    // Ten frames are 0.2 s, enough for runs at 0.1 s and 0.2 s. The lambda holds repeats by
    // reference, so the variable has to outlive the pending call.
    Scheduler::Get().InvokeCall(
        *r, [&repeats] { ++repeats; }, 0.1f, 0.1f);
    RunFrames(10);
    EXPECT_EQ(repeats, 2);
    // Without a name this drops all pending calls of the component, the typed one included.
    r->CancelInvoke();
    RunFrames(10);
    EXPECT_EQ(repeats, 2);

    // Still pending when its object is destroyed, so the count must stay at 2.
    Scheduler::Get().InvokeCall(
        *r, [&repeats] { ++repeats; }, 0.05f);
    World::Get().Destroy(o);
    RunFrames(5);
    EXPECT_EQ(repeats, 2);
}
