// One action step over many running actions, as the frame does it, and beside it a header-only
// tween library stepping a comparable looping pulse over as many plain scale pairs (the peer).

#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <vector>

#include "engine/actions/actions.h"
#include "engine/scene/action_manager.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60;

// `perNode` endless actions on each of count / perNode nodes of a running scene.
void buildScene(int count, int perNode, FiniteTimeAction* (*make)(int)) {
    SceneRunner::instance().reset();
    Scene* scene = Scene::create();
    SceneRunner::instance().runWithScene(scene);
    for (int i = 0; i < count / perNode; ++i) {
        Node* node = Node::create();
        scene->addChild(node);
        for (int k = 0; k < perNode; ++k) node->runAction(RepeatForever::create(make(i + k)));
    }
    // Settle the release pool and the runner's lists before measuring.
    for (int frame = 0; frame < 3; ++frame) SceneRunner::instance().stepFrame(kFrame);
}

FiniteTimeAction* pulse(int i) {
    return Sequence::create(
        {ScaleTo::create(0.5f + (i % 7) * 0.05f, 1.2f), ScaleTo::create(0.5f, 1.0f)});
}

FiniteTimeAction* easedMove(int i) {
    return Sequence::create({EaseInOut::create(MoveBy::create(0.4f, {10, 0}), 1.8f),
                             MoveBy::create(0.3f + (i % 5) * 0.01f, {-10, 0})});
}

FiniteTimeAction* callBackLoop(int i) {
    return Sequence::create({Delay::create(0.1f + (i % 9) * 0.01f),
                             CallFunc::create([] { benchmark::ClobberMemory(); })});
}

void stepActions(benchmark::State& state, int perNode, FiniteTimeAction* (*make)(int)) {
    const auto count = static_cast<int>(state.range(0));
    buildScene(count, perNode, make);
    for (auto _ : state) ActionManager::instance().update(kFrame);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_action"] = benchmark::Counter(
        static_cast<double>(count),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    SceneRunner::instance().reset();
}

void BM_StepPulses(benchmark::State& state) {
    stepActions(state, 1, pulse);
}
void BM_StepEasedMovesFourPerNode(benchmark::State& state) {
    stepActions(state, 4, easedMove);
}
void BM_StepCallBackLoops(benchmark::State& state) {
    stepActions(state, 1, callBackLoop);
}

BENCHMARK(BM_StepPulses)->Arg(10000)->Arg(100000);

// The peer: each tween goes 1 -> 1.2 -> 1 over the same lengths, loops, and writes the scale pair
// of its own object with a changed flag, as setScale does.
void BM_PeerStepTweenPulses(benchmark::State& state) {
    struct Scaled {
        float x = 1, y = 1;
        bool changed = false;
    };
    const auto count = static_cast<int>(state.range(0));
    std::vector<Scaled> objects(static_cast<std::size_t>(count));
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(objects.size());
    for (int i = 0; i < count; ++i) {
        tweens.push_back(
            tweeny::from(1.0f).to(1.2f).during(500 + (i % 7) * 50).to(1.0f).during(500));
    }
    constexpr int kFrameMs = 17;
    for (auto _ : state) {
        for (std::size_t i = 0; i < tweens.size(); ++i) {
            auto& tween = tweens[i];
            float value = tween.step(kFrameMs);
            if (tween.progress() >= 1.0f) tween.seek(0);
            objects[i].x = objects[i].y = value;
            objects[i].changed = true;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_action"] = benchmark::Counter(
        static_cast<double>(count),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PeerStepTweenPulses)->Arg(10000)->Arg(100000);
BENCHMARK(BM_StepEasedMovesFourPerNode)->Arg(10000);
BENCHMARK(BM_StepCallBackLoops)->Arg(10000);

// The whole frame (queue, input, actions, timers, release pool) over the same pulses.
void BM_WholeFrameWithPulses(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    buildScene(count, 1, pulse);
    for (auto _ : state) SceneRunner::instance().stepFrame(kFrame);
    state.SetItemsProcessed(state.iterations() * count);
    SceneRunner::instance().reset();
}
BENCHMARK(BM_WholeFrameWithPulses)->Arg(10000);

}  // namespace
}  // namespace engine
