// The order of the steps in one frame, the main loop's stop and start, and the window.

#include <gtest/gtest.h>

#include "engine/base/main_queue.h"
#include "engine/input/input_dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"
#include "engine/scene/scheduler.h"
#include "engine/testing/engine_test.h"
#include "test_support.h"

namespace engine {
namespace {

// Drives the scene runner one frame at a time and checks what happens, in which order and with
// which time delta. Callbacks and tracing nodes append words to one shared list, which the tests
// clear just before the frames they care about and then compare whole, so an extra, absent or
// misplaced step fails. The remaining tests set values on the runner or the view and read back
// what follows from them, such as window pixels turned into design units.
struct Trace {
    std::vector<std::string> trace;
};

// Trace comes first among the bases, so it is built before the engine and destroyed after it;
// nodes that still report while the engine shuts down write to a live list.
class FrameTest : public Trace, public EngineTest {
protected:
    SceneRunner& runner = SceneRunner::instance();
    // Initialised after the engine base, so every test here starts with this scene already
    // running.
    Scene* scene = engine.runScene(Scene::create());
};

TEST_F(FrameTest, StepsRunInTheirFixedOrder) {
    // Its destructor writes to the trace, which makes the moment the release pool lets go of it
    // visible as a step of the frame.
    struct Noisy : Object {
        explicit Noisy(std::vector<std::string>* t) : trace(t) {}
        ~Noisy() override { trace->push_back("release"); }
        std::vector<std::string>* trace;
    };
    auto* node = test::TracingNode::create(&trace, "node");
    node->setContentSize({720, 1280});
    scene->addChild(node);
    node->scheduleUpdate();
    // The target is the test object and not a node, so this timer does not depend on the scene
    // that is replaced during the frame.
    Scheduler::instance().schedule(
        this, "timer", [&](float) { trace.push_back("timer"); }, 0, 0, 0, false);
    node->runAction(test::CallbackAfter::create(0, [&](Node*) { trace.push_back("action"); }));
    auto* listener = TouchListener::create();
    // push_back returns nothing, so the comma expression records the touch and then yields true to
    // claim it.
    listener->onTouchBegan = [&](Touch*) { return trace.push_back("touch"), true; };
    InputDispatcher::instance().addTouchListener(listener, node);
    InputDispatcher::instance().queueTouchBegan(0, {10, 10});
    Scene* next = Scene::create();
    next->addChild(test::TracingNode::create(&trace, "next"));
    MainQueue::instance().post([&] {
        trace.push_back("queue");
        (new Noisy(&trace))->autorelease();
        // Asked for in the first step, yet the old node still gets its touch, action and update in
        // this frame; the swap happens after the timers and before drawing.
        runner.replaceScene(next);
    });
    runner.setDrawer(
        [&](Scene& drawn) { trace.push_back(&drawn == next ? "draw next" : "draw old"); });
    // Drops what the setup recorded, such as the node entering the running scene, so that only the
    // one frame is compared.
    trace.clear();
    engine.stepFrames(1);
    // Two steps depend on the end of the frame: the draw already shows the new scene, and the
    // object autoreleased in the queue step lives until after that draw.
    EXPECT_EQ(trace, (std::vector<std::string>{"queue", "touch", "action", "node update", "timer",
                                               "node exit", "node cleanup", "next enter",
                                               "draw next", "release"}));
}

TEST_F(FrameTest, QueuedTasksRunInOrderAndWhatTheyPostWaitsForTheNextFrame) {
    MainQueue& queue = MainQueue::instance();
    // The task posts to the queue that is running it. The new task must wait, or tasks that keep
    // posting could hold a frame forever.
    queue.post([&] {
        trace.push_back("first");
        queue.post([&] { trace.push_back("posted by first"); });
        // A nested drain must not run or lose the batch the frame is running.
        EXPECT_EQ(queue.drain(), 0);
    });
    queue.post([&] { trace.push_back("second"); });
    trace.clear();
    engine.stepFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "second"}));
    engine.stepFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "second", "posted by first"}));
}

// The timer with interval 0 records the delta of each frame that runs, so the list shows both how
// many frames ran and how long each one claimed to be.
TEST_F(FrameTest, AStoppedLoopRunsNothingAndRestartsWithoutABigDelta) {
    std::vector<float> deltas;
    auto* node = test::TracingNode::create(&trace, "n");
    scene->addChild(node);
    node->schedule([&](float dt) { deltas.push_back(dt); }, 0, "dt");
    runner.tick(10.0);
    runner.tick(10.0 + 1.0 / 60);
    auto frames = runner.getFrameCount();
    runner.stopAnimation();
    EXPECT_FALSE(runner.isAnimating());
    // Neither entry point may run a frame while stopped: tick takes a clock time, stepFrame a
    // delta, and the frame count stays put for both.
    runner.tick(50.0);
    runner.stepFrame(1.0f);
    EXPECT_EQ(runner.getFrameCount(), frames) << "no frame while stopped";
    runner.startAnimation();
    // Measured from the tick at about 10 s, this delta would be some 490 s; restarting makes it 0,
    // and only the next tick measures a step again.
    runner.tick(500.0);
    runner.tick(500.0 + 1.0 / 30);
    // Stops the test if the count is off, as the lines below index four entries.
    ASSERT_EQ(deltas.size(), 4u);
    EXPECT_EQ(deltas[0], 0.0f) << "the first tick has nothing to measure from";
    EXPECT_NEAR(deltas[1], 1.0f / 60, 1e-5f);
    EXPECT_EQ(deltas[2], 0.0f) << "the pause is not handed to the game";
    EXPECT_NEAR(deltas[3], 1.0f / 30, 1e-5f);
}

TEST_F(FrameTest, WindowPixelsStretchExactlyOntoTheDesignArea) {
    EXPECT_EQ(runner.getDesignResolutionSize(), Size(720, 1280));
    const struct {
        // Window pixels count down from the top and design units up from the bottom. In the last
        // case x is 500 * 720 / 1000 = 360, and y is 1280 - 250 * 1280 / 1000 = 960.
        Size window;
        Vec2 pixel;
        Vec2 design;
    } cases[] = {
        {{720, 1280}, {0, 0}, {0, 1280}},
        {{1080, 1920}, {540, 1920}, {360, 0}},
        {{1000, 1000}, {500, 250}, {360, 960}},  // the aspect is not kept: exact fit
    };
    for (const auto& c : cases) {
        runner.setWindowSize(c.window);
        EXPECT_EQ(runner.windowToDesign(c.pixel), c.design);
    }
    EXPECT_EQ(runner.getVisibleSize(), Size(720, 1280)) << "the game sees design units";
}

TEST_F(FrameTest, TheViewGivesTheWindowSize) {
    EXPECT_EQ(runner.getView(), nullptr);
    runner.setView(View::create("My Game", {1080, 1920}));
    ASSERT_NE(runner.getView(), nullptr);
    EXPECT_EQ(runner.getView()->getTitle(), "My Game");
    // The size was given to the view alone; the runner takes it over. The later setWindowSize goes
    // the other way and reaches the view's frame.
    EXPECT_EQ(runner.getWindowSize(), Size(1080, 1920));
    runner.setDesignResolutionSize(720, 1280, ResolutionPolicy::exactFit);
    // The right end of the top pixel row maps to the top right corner of the design area.
    EXPECT_EQ(runner.windowToDesign({1080, 0}), Vec2(720, 1280));
    runner.setWindowSize({540, 960});
    EXPECT_EQ(runner.getView()->getFrameSize(), Size(540, 960));
    // One side of zero is enough for create to refuse the size and return null.
    EXPECT_EQ(View::create("bad", {0, 10}), nullptr);

    ContextAttributes wanted{8, 8, 8, 8, 24, 8};
    View::setContextAttributes(wanted);
    EXPECT_EQ(View::getContextAttributes(), wanted);
}

TEST_F(FrameTest, SettingsAreKeptAndResetBetweenTests) {
    runner.setAnimationInterval(1.0 / 30);
    runner.setProjection2D(true);
    runner.setDisplayStats(true);
    EXPECT_DOUBLE_EQ(runner.getAnimationInterval(), 1.0 / 30);
    EXPECT_TRUE(runner.isProjection2D());
    EXPECT_TRUE(runner.isDisplayStats());
    // Resetting by hand within the test shows the defaults come back, here 1/60 s and no stats,
    // and that the running scene is let go.
    runner.reset();
    EXPECT_DOUBLE_EQ(runner.getAnimationInterval(), 1.0 / 60);
    EXPECT_FALSE(runner.isDisplayStats());
    EXPECT_EQ(runner.getRunningScene(), nullptr);
}

TEST_F(FrameTest, ReplacingWithTheRunningSceneCancelsAPendingChange) {
    Scene* next = Scene::create();
    runner.replaceScene(next);
    // The later request wins even though it names the scene that already runs, so the frame has
    // nothing to swap and that scene keeps running.
    runner.replaceScene(scene);
    engine.stepFrames(1);
    EXPECT_EQ(runner.getRunningScene(), scene);
    EXPECT_TRUE(scene->isRunning());
}

}  // namespace
}  // namespace engine
