// Paths whose cost must grow with the number of nodes and nothing else: each is measured at
// 500, 2,000 and 8,000 nodes, so a linear path costs about 4x per step and a quadratic one 16x.
//
// Each case builds its scene outside the timed region (manual time), then times one operation
// over the whole scene: a touch offered to every listener, removing every node of a layer (from
// a loop, from the nodes' own call-backs and from their updates), one timer scheduled on every
// node, a scene of timed nodes entering and leaving, and a scene switch's clean-up.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/actions/actions.h"
#include "engine/input/input_dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"
#include "engine/scene/scheduler.h"
#include "engine/testing/headless_engine.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void addScaleArgs(benchmark::internal::Benchmark* b) {
    b->Arg(500)->Arg(2000)->Arg(8000)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

// A node that removes itself from its own update when asked to.
class SelfRemoving : public Node {
public:
    static SelfRemoving* create() { return createObject<SelfRemoving>(); }
    void update(float /*dt*/) override {
        if (leave) removeFromParent();
    }
    static inline bool leave = false;
};

TouchListener* decliningListener() {
    auto* listener = TouchListener::create();
    listener->onTouchBegan = [](Touch*) { return false; };
    return listener;
}

// A layer of `count` nodes, each updating and running an endless action, every fourth with a
// touch listener, as a busy board is.
Layer* busyLayer(Scene* scene, int count) {
    Layer* layer = Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < count; ++i) {
        SelfRemoving* node = SelfRemoving::create();
        layer->addChild(node, i % 3);
        node->scheduleUpdate();
        node->runAction(RepeatForever::create(RotateBy::create(1, 90)));
        if (i % 4 == 0) InputDispatcher::instance().addTouchListener(decliningListener(), node);
    }
    return layer;
}

void BM_TouchWithManyListeners(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    HeadlessEngine engine;
    Scene* scene = engine.runScene(Scene::create());
    Layer* layer = Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < count; ++i) {
        Node* node = Node::create();
        layer->addChild(node, i % 5);
        InputDispatcher::instance().addTouchListener(decliningListener(), node);
    }
    engine.stepFrames(1);
    auto& input = InputDispatcher::instance();
    for (auto _ : state) {
        input.queueTouchBegan(0, {300, 600});
        input.queueTouchEnded(0, {300, 600});
        auto start = Clock::now();
        input.dispatchQueued();
        state.SetIterationTime(secondsSince(start));
    }
}
BENCHMARK(BM_TouchWithManyListeners)->Apply(addScaleArgs);

enum class RemovedFrom { loop, callBack, update };

void removeEveryNode(benchmark::State& state, RemovedFrom from) {
    const auto count = static_cast<int>(state.range(0));
    HeadlessEngine engine;
    Scene* scene = engine.runScene(Scene::create());
    for (auto _ : state) {
        Layer* layer = busyLayer(scene, count);
        engine.stepFrames(1);
        SelfRemoving::leave = from == RemovedFrom::update;
        if (from == RemovedFrom::callBack) {
            for (Node* node : layer->getChildren()) {
                node->runAction(CallFunc::create([node] { node->removeFromParent(); }));
            }
        }
        auto start = Clock::now();
        if (from == RemovedFrom::loop) {
            NodeVector<Node> nodes;
            for (Node* node : layer->getChildren()) nodes.pushBack(node);
            for (Node* node : nodes) node->removeFromParent();
        } else {
            SceneRunner::instance().stepFrame(HeadlessEngine::kFrameSeconds);
        }
        state.SetIterationTime(secondsSince(start));
        if (layer->getChildrenCount() != 0) state.SkipWithError("nodes left behind");
        SelfRemoving::leave = false;
        layer->removeFromParent();
        engine.stepFrames(1);
    }
}

void BM_RemoveEveryNodeOfALayer(benchmark::State& state) {
    removeEveryNode(state, RemovedFrom::loop);
}
void BM_RemoveEveryNodeOfALayerFromCallBacks(benchmark::State& state) {
    removeEveryNode(state, RemovedFrom::callBack);
}
void BM_RemoveEveryNodeOfALayerFromUpdates(benchmark::State& state) {
    removeEveryNode(state, RemovedFrom::update);
}
BENCHMARK(BM_RemoveEveryNodeOfALayer)->Apply(addScaleArgs);
BENCHMARK(BM_RemoveEveryNodeOfALayerFromCallBacks)->Apply(addScaleArgs);
BENCHMARK(BM_RemoveEveryNodeOfALayerFromUpdates)->Apply(addScaleArgs);

void BM_ScheduleOneTimerOnEachNode(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    HeadlessEngine engine;
    Scene* scene = engine.runScene(Scene::create());
    for (auto _ : state) {
        Layer* layer = Layer::create();
        scene->addChild(layer);
        for (int i = 0; i < count; ++i) layer->addChild(Node::create());
        auto start = Clock::now();
        for (Node* node : layer->getChildren()) node->schedule([](float) {}, 0.5f, "blink");
        state.SetIterationTime(secondsSince(start));
        layer->removeFromParent();
        engine.stepFrames(1);
    }
}
BENCHMARK(BM_ScheduleOneTimerOnEachNode)->Apply(addScaleArgs);

Scene* sceneOfTimedNodes(int count) {
    Scene* scene = Scene::create();
    for (int i = 0; i < count; ++i) {
        Node* node = Node::create();
        scene->addChild(node);
        node->schedule([](float) {}, 0.5f, "blink");
    }
    return scene;
}

void BM_EnterAndLeaveASceneOfTimedNodes(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    HeadlessEngine engine;
    RefPtr<Scene> scene = sceneOfTimedNodes(count);
    for (auto _ : state) {
        auto start = Clock::now();
        scene->onEnter();
        scene->onExit();
        state.SetIterationTime(secondsSince(start));
    }
}
BENCHMARK(BM_EnterAndLeaveASceneOfTimedNodes)->Apply(addScaleArgs);

// The frame that applies a scene change: the old scene's exit and clean-up, the new one's enter.
void BM_SceneSwitchCleanUp(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    HeadlessEngine engine;
    engine.runScene(Scene::create());
    for (auto _ : state) {
        Scene* old = sceneOfTimedNodes(count);
        busyLayer(old, count);
        engine.runScene(old);
        SceneRunner::instance().replaceScene(Scene::create());
        auto start = Clock::now();
        SceneRunner::instance().stepFrame(HeadlessEngine::kFrameSeconds);
        state.SetIterationTime(secondsSince(start));
    }
}
BENCHMARK(BM_SceneSwitchCleanUp)->Apply(addScaleArgs);

}  // namespace
}  // namespace engine
