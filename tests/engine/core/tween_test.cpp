/*
 * Checks tweens on position and scale over frames of 0.02 s. A tween takes its start value in its
 * first update, moves with scaled time, lands exactly on its target and then calls its completion
 * callback. So the first frame only captures, and the frames after it are what counts towards the
 * duration. Other tests cover chained tweens, a destroyed target and stopped time.
 */
#include "engine/core/tween.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "test_support.h"

using namespace engine;
using namespace coretest;

class TweenTest : public CoreTest {};

TEST_F(TweenTest, EndsExactlyAtItsTargetAndCallsBackOnce) {
    GameObject* o = World::Get().CreateGameObject("T");
    int completed = 0;
    Tween::DOLocalMove(o->transform(), Vector3(3, -2, 0), 0.25f).OnComplete([&] { ++completed; });
    RunFrames(1);  // the first update captures the start
    float lastX = 0;
    // Eleven frames after the capture are 0.22 s of 0.25 s, so x must grow in each one and still
    // be short of 3.
    for (int i = 0; i < 11; ++i) {
        RunFrames(1);
        EXPECT_GT(o->transform().localPosition.x, lastX);
        lastX = o->transform().localPosition.x;
    }
    EXPECT_LT(o->transform().localPosition.x, 3.0f);
    // Reaches 0.26 s, past the end. The exact comparison shows that the tween sets the target
    // itself and does not overshoot.
    RunFrames(2);
    EXPECT_EQ(o->transform().localPosition, Vector3(3, -2, 0));
    // Extra frames, to show that the callback does not run again.
    RunFrames(5);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, CapturesStartValueAtFirstUpdateNotAtCreation) {
    GameObject* o = World::Get().CreateGameObject("T");
    Tween::DOScale(o->transform(), 2.0f, 0.1f);
    o->transform().localScale = Vector3(0, 0, 0);  // changed before the tween first runs
    // This frame only captures, so the scale is still the zero set after creation. The next five
    // frames make up the full 0.1 s.
    RunFrames(1);
    EXPECT_EQ(o->transform().localScale, Vector3(0, 0, 0));
    RunFrames(5);
    EXPECT_EQ(o->transform().localScale, Vector3(2, 2, 2));
}

namespace {
/// Starts the popup-like chain in its first Update, as a button handler would.
struct ChainStarter : Component {
    void Start() override {
        transform().localScale = Vector3(0, 0, 0);
        Transform& t = transform();
        // The second tween is made inside the callback of the first, so it starts from 1.1. The
        // lambda holds the transform by reference, which relies on the object still being there
        // when it runs.
        Tween::DOScale(t, 1.1f, 0.25f).OnComplete([&t] { Tween::DOScale(t, 1.0f, 0.1f); });
    }
};
}  // namespace

TEST_F(TweenTest, ChainedTweenFromCompletionStartsWhereTheFirstEnded) {
    GameObject* o = World::Get().CreateGameObject("T");
    o->AddComponent<ChainStarter>();
    RunFrames(1);   // made and captured at frame 1
    RunFrames(12);  // 0.24 s later
    EXPECT_LT(o->transform().localScale.x, 1.1f);
    RunFrames(1);  // 0.26 s: the first frame past 0.25 s ends on the overshoot
    EXPECT_FLOAT_EQ(o->transform().localScale.x, 1.1f);
    // 0.34 s after the capture, which is 0.08 s into the second tween. That tween is timed from
    // the frame at 0.26 s, so it ends at 0.36 s.
    RunFrames(4);
    EXPECT_GT(o->transform().localScale.x, 1.0f);
    RunFrames(1);  // 0.36 s: settled
    EXPECT_FLOAT_EQ(o->transform().localScale.x, 1.0f);
}

TEST_F(TweenTest, DiesSilentlyWithItsTarget) {
    GameObject* o = World::Get().CreateGameObject("T");
    bool called = false;
    Tween::DOLocalMove(o->transform(), Vector3(1, 1, 0), 0.1f).OnComplete([&] { called = true; });
    // Destroyed before the tween has had any update; it must leave the manager without calling
    // back.
    World::Get().Destroy(o);
    RunFrames(10);
    EXPECT_FALSE(called);
    EXPECT_EQ(TweenManager::Get().count(), 0u);
}

TEST_F(TweenTest, ScaledTimeStopsTweens) {
    GameObject* o = World::Get().CreateGameObject("T");
    Tween::DOLocalMove(o->transform(), Vector3(1, 0, 0), 0.1f);
    Time::timeScale = 0;
    // 0.4 s of real time, four times the duration, yet the position must not move.
    RunFrames(20);
    EXPECT_EQ(o->transform().localPosition.x, 0.0f);
}

TEST_F(TweenTest, ShakeReturnsToItsStartExactly) {
    GameObject* o = World::Get().CreateGameObject("T");
    o->transform().localScale = Vector3(1, 1, 1);
    Tween::DOShakeScale(o->transform(), 1.0f, Vector3(1, 1, 1), 10, 90, true);
    bool moved = false;
    for (int i = 0; i < 40; ++i) {
        RunFrames(1);
        // Remembers whether any frame moved the scale, since a single frame could happen to show
        // the start value.
        moved = moved || !(o->transform().localScale == Vector3(1, 1, 1));
    }
    EXPECT_TRUE(moved);
    // The loop covered 0.8 s of the 1 s shake; these frames bring it to 1.2 s, so it is over.
    RunFrames(20);
    EXPECT_EQ(o->transform().localScale, Vector3(1, 1, 1));
}
