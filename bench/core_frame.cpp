// One frame of a busy scene: 2,000 nodes each running a sequence of eased actions, and the
// scheduler with 500 interval selectors.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Easing.h"

using namespace engine;

namespace {

// Runs frames for the benchmark and reports nanoseconds per unit (node or selector) per frame.
void runFrames(benchmark::State& state, int units, const char* counter) {
    Director& d = Director::getInstance();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) d.step(1.0f / 60.0f);
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    // The mean wall time of a frame shared over the units: with 2,000 nodes, a frame of 1,000,000
    // ns reads as 500.
    state.counters[counter] = ns / (static_cast<double>(state.iterations()) * units);
    // Comes after the clock is read, so its cost stays out of the figure, and before the caller
    // returns, while the counter its selectors refer to still lives.
    d.reset();
}

// The library may call a benchmark function several times to settle the iteration count, so each
// call resets the director before building its scene.
Scene* freshScene() {
    Director& d = Director::getInstance();
    d.reset();
    Scene* scene = Scene::create();
    d.runWithScene(scene);
    return scene;
}

void BM_FrameOfEasedActions(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    Scene* scene = freshScene();
    for (int i = 0; i < nodes; ++i) {
        Node* n = Node::create();
        scene->addChild(n, i % 7);
        // One round lasts 0.5 + 0.7 + 0.4 + 0.3 = 1.9 s, about 114 steps. The nodes start
        // together, so they go through the same action at the same time.
        auto* seq = Sequence::create(EaseElasticOut::create(ScaleTo::create(0.5f, 1.2f), 0.4f),
                                     EaseInOut::create(MoveBy::create(0.7f, {10, 5}), 2.2f),
                                     EaseSineOut::create(RotateBy::create(0.4f, 30)), FadeTo::create(0.3f, 128));
        n->runAction(RepeatForever::create(seq));
    }
    runFrames(state, nodes, "ns_per_node_per_frame");
}
BENCHMARK(BM_FrameOfEasedActions)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_SchedulerIntervalSelectors(benchmark::State& state) {
    const int selectors = static_cast<int>(state.range(0));
    Scene* scene = freshScene();
    long calls = 0;
    for (int i = 0; i < selectors; ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        // Intervals go from 0.010 to 0.019 s against a step of about 0.0167 s: seven in ten are
        // shorter than a frame, three longer.
        n->schedule([&calls](float) { ++calls; }, 0.01f + 0.001f * (i % 10), "tick");
    }
    runFrames(state, selectors, "ns_per_selector_per_frame");
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_SchedulerIntervalSelectors)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
