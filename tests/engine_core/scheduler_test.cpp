// Per-frame updates by priority, keyed timers on any owner, one-shot delays.

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/testing/engine_test.h"
#include "test_support.h"

namespace engine {
namespace {

// Steps the engine frame by frame and records which updates and timers run, in what order and with
// what elapsed time. Timers are identified by an owner's address plus a key, so plain integers
// serve as owners. Node updates are written to a shared trace, while timers set flags, counters or
// lists. Several tests change the schedule from inside a call-back, or pause and remove entries,
// and then check that the remaining ones are unaffected.
struct Trace {
    std::vector<std::string> trace;
};

// Trace comes first among the bases so that it is built before EngineTest and destroyed after it:
// tracing nodes hold a raw pointer to the vector and may still write to it while the engine is
// torn down.
class SchedulerTest : public Trace, public EngineTest {
protected:
    Scene* scene = engine.runScene(Scene::create());
    int owner = 0;  // any object can own timers; this one is not a node
    Scheduler& scheduler = Scheduler::instance();

    // The frames (1-based) in which the key fired.
    std::vector<int> firesOver(int frames, const std::string& key) {
        std::vector<int> fired;
        for (int frame = 1; frame <= frames; ++frame) {
            // Cleared before each step, so the flag tells about this frame alone. Every marker()
            // call-back sets the same flag and the key does not filter, so callers keep a single
            // marker timer scheduled at a time.
            firing_ = false;
            engine.stepFrames(1);
            if (firing_) fired.push_back(frame);
        }
        (void)key;
        return fired;
    }
    std::function<void(float)> marker() {
        return [this](float) { firing_ = true; };
    }

private:
    bool firing_ = false;
};

TEST_F(SchedulerTest, UpdatesRunByPriorityThenInTheOrderTheyWereScheduled) {
    // Lower priorities run first, giving -1, 0, 0, 5; c and d tie and keep the order in which they
    // were scheduled.
    const std::pair<const char*, int> nodes[] = {{"late", 5}, {"first", -1}, {"c", 0}, {"d", 0}};
    for (auto [name, priority] : nodes) {
        auto* node = test::TracingNode::create(&trace, name);
        scene->addChild(node);
        node->scheduleUpdate(priority);
    }
    // Drops the entries written when the nodes entered the running scene, leaving just the updates
    // to compare.
    trace.clear();
    engine.stepFrames(1);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"first update", "c update", "d update", "late update"}));
}

struct TimerCase {
    const char* what;
    float interval;
    // Counts the firings after the first, so 2 means three in all and 0 means one.
    unsigned repeat;
    float delay;
    // At 1/60 s a frame, 0.05 s is 3 frames and 0.1 s is 6. A delay of 0.1 with an interval of
    // 0.05 and one repeat therefore fires in frames 6 and 9.
    std::vector<int> frames;  // at 60 frames a second, over 15 frames
};

TEST_F(SchedulerTest, KeyedTimersOnAnOwnerThatIsNotANode) {
    const unsigned forever = Scheduler::kRepeatForever;
    const TimerCase cases[] = {
        {"every frame", 0, forever, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"every 0.05 s", 0.05f, forever, 0, {3, 6, 9, 12, 15}},
        {"three times in all", 0.05f, 2, 0, {3, 6, 9}},
        {"a delay first, then the interval", 0.05f, 1, 0.1f, {6, 9}},
        {"once after 0.1 s", 0, 0, 0.1f, {6}},
        {"once at the next frame", 0, 0, 0, {1}},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.what);
        scheduler.schedule(&owner, "key", marker(), c.interval, c.repeat, c.delay, false);
        EXPECT_EQ(firesOver(15, "key"), c.frames);
        // Endless timers would otherwise fire on into the next case.
        scheduler.unschedule(&owner, "key");
    }
}

TEST_F(SchedulerTest, SchedulingAKeyAgainRestartsIt) {
    scheduler.schedule(&owner, "key", marker(), 0.05f, Scheduler::kRepeatForever, 0, false);
    engine.stepFrames(2);
    // The first timer was two frames into its three. Had it carried on, it would fire in frame 1
    // of the next count rather than frame 3; the count of one timer shows that it was replaced,
    // not joined.
    scheduler.schedule(&owner, "key", marker(), 0.05f, Scheduler::kRepeatForever, 0, false);
    EXPECT_EQ(firesOver(6, "key"), (std::vector<int>{3, 6})) << "counted from the new start";
    EXPECT_EQ(scheduler.timerCount(), 1u);
}

TEST_F(SchedulerTest, KeysAreKeptApartPerOwnerAndUnknownKeysAreIgnored) {
    int other = 0;
    int ours = 0, theirs = 0;
    scheduler.schedule(
        &owner, "key", [&](float) { ++ours; }, 0, Scheduler::kRepeatForever, 0, false);
    scheduler.schedule(
        &other, "key", [&](float) { ++theirs; }, 0, Scheduler::kRepeatForever, 0, false);
    scheduler.unschedule(&owner, "no such key");
    scheduler.unschedule(&owner, "key");
    engine.stepFrames(2);
    EXPECT_EQ(ours, 0);
    EXPECT_EQ(theirs, 2);
    EXPECT_FALSE(scheduler.isScheduled(&owner, "key"));
    EXPECT_TRUE(scheduler.isScheduled(&other, "key"));
}

TEST_F(SchedulerTest, WhatIsAddedWhileTheSchedulerRunsStartsNextFrame) {
    auto* late = test::TracingNode::create(&trace, "late");
    scene->addChild(late);
    int timerRuns = 0;
    auto* starter = test::TracingNode::create(&trace, "starter");
    scene->addChild(starter);
    starter->scheduleUpdate();
    starter->onUpdate = [&](test::TracingNode* self) {
        late->scheduleUpdate(-100);  // would run before the starter if it took effect at once
        scheduler.schedule(
            &owner, "k", [&](float) { ++timerRuns; }, 0, 0, 0, false);
        self->onUpdate = nullptr;
    };
    trace.clear();
    engine.stepFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"starter update"}));
    EXPECT_EQ(timerRuns, 0);
    trace.clear();
    engine.stepFrames(1);
    // Both are now scheduled, and priority -100 puts late ahead of the starter although it was
    // scheduled afterwards.
    EXPECT_EQ(trace, (std::vector<std::string>{"late update", "starter update"}));
    EXPECT_EQ(timerRuns, 1);
}

TEST_F(SchedulerTest, TimersMayRescheduleOrUnscheduleThemselvesFromTheirCallBack) {
    int runs = 0;
    // Held in a named variable and captured by reference so that the call-back can pass itself on
    // again. It has to outlive the last firing, which comes well within the 30 frames stepped
    // below.
    std::function<void(float)> again = [&](float) {
        ++runs;
        if (runs < 3) scheduler.schedule(&owner, "again", again, 0, 0, 0.05f, false);
    };
    scheduler.schedule(&owner, "again", again, 0, 0, 0.05f, false);
    int stops = 0;
    scheduler.schedule(
        &owner, "stop",
        [&](float) {
            ++stops;
            scheduler.unschedule(&owner, "stop");
        },
        0, Scheduler::kRepeatForever, 0, false);
    engine.stepFrames(30);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(scheduler.timerCount(), 0u);
}

TEST_F(SchedulerTest, ATimerIsGivenTheTimeSinceItLastFired) {
    float given = 0;
    scheduler.schedule(
        &owner, "k", [&](float dt) { given = dt; }, 0.1f, 0, 0, false);
    // Six frames make up the 0.1 s interval; the call-back receives that whole span, not the 1/60
    // s of the last frame.
    engine.stepFrames(6);
    EXPECT_NEAR(given, 0.1f, 1e-4f);
}

TEST_F(SchedulerTest, ANodesSchedulesPauseWhileItIsNotRunning) {
    Node* node = Node::create();
    // Keeps the node alive during the frames it spends outside the scene.
    node->retain();
    scene->addChild(node);
    int runs = 0;
    node->schedule([&](float) { ++runs; }, 0, "k");
    node->scheduleOnce([&](float) { runs += 100; }, 0.05f, "once");
    engine.stepFrames(1);
    // Passing false leaves the schedules in place, merely paused, so they can go on once the node
    // is added back.
    node->removeFromParent(false);
    engine.stepFrames(10);
    EXPECT_EQ(runs, 1);
    scene->addChild(node);
    engine.stepFrames(2);
    // One run before the removal, two after the return, and 100 from the one-shot, which reaches
    // its third running frame: 1 + 2 + 100.
    EXPECT_EQ(runs, 103) << "the once fires after 0.05 s of running time";
    node->release();
}

// Timers are listed per owner and removed ones only flagged until a compaction: whatever is
// removed, the others still fire once each in the order they were scheduled, and only the
// paused owner's timers pause.
TEST_F(SchedulerTest, ManyOwnersComeAndGoAndTheRestKeepTheirOrder) {
    constexpr int kOwners = 12;
    int owners[kOwners] = {};
    std::vector<int> fired;
    auto scheduleOn = [&](int i, const std::string& key) {
        scheduler.schedule(
            &owners[i], key, [&fired, i](float) { fired.push_back(i); }, 0,
            Scheduler::kRepeatForever, 0, false);
    };
    for (int i = 0; i < kOwners; ++i) scheduleOn(i, "a");
    for (int i = 0; i < kOwners; i += 3) scheduleOn(i, "b");
    for (int i = 1; i < kOwners; i += 2) scheduler.unscheduleAll(&owners[i]);
    scheduler.unschedule(&owners[0], "a");
    scheduler.pauseTarget(&owners[4]);
    engine.stepFrames(1);
    // The first round leaves 2, 6, 8 and 10: odd owners are gone, owner 0 lost its "a" and owner 4
    // is paused. From the "b" round 0 and 6 remain, since 3 and 9 are odd.
    EXPECT_EQ(fired, (std::vector<int>{2, 6, 8, 10, 0, 6}));
    EXPECT_FALSE(scheduler.isScheduled(&owners[3], "b"));
    EXPECT_TRUE(scheduler.isScheduled(&owners[6], "b"));

    fired.clear();
    scheduler.resumeTarget(&owners[4]);
    scheduleOn(3, "a");  // its timers went with unscheduleAll; a new one comes last
    scheduleOn(2, "a");  // scheduled again: restarts, and moves to the end
    engine.stepFrames(1);
    EXPECT_EQ(fired, (std::vector<int>{4, 6, 8, 10, 0, 6, 3, 2}));
    // Seven distinct owners hold eight timers, as owner 6 has both keys.
    EXPECT_EQ(scheduler.timerCount(), 8u);
}

}  // namespace
}  // namespace engine
