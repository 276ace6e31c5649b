#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/MouseEvent.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "tests/engine_alloc/SteadyScene.h"

namespace {

using namespace engine;

Runtime::Options benchOptions() {
    Runtime::Options o;
    o.frameRate = 50;
    return o;
}

// One tick with 200 per-frame listeners and 50 playing clips running scripts.
void BM_SteadyTick(benchmark::State& state) {
    Runtime rt(benchOptions());
    test_support::SteadyScene scene(rt, 200, 50);
    for (int i = 0; i < 3; ++i)
        rt.loop().tick();
    for (auto _ : state)
        rt.loop().tick();
    benchmark::DoNotOptimize(scene.scriptRuns);
}
BENCHMARK(BM_SteadyTick);

// A press on an instance with 6 ancestors (the stage included), each listening,
// in a tree of 500 objects; the objects above the target in drawing order lie
// elsewhere, those beneath it under the point, so hit-testing searches the tree.
void BM_PressBubbling(benchmark::State& state) {
    Runtime rt(benchOptions());
    struct Hears {
        long n = 0;
        void on(Event&) { ++n; }
    } hears;
    int made = 0;
    auto box = [&](DisplayObjectContainer& parent, double x, double y) {
        auto s = std::make_shared<Sprite>();
        s->setX(x);
        s->setY(y);
        s->setWidth(20);
        s->setHeight(20);
        parent.addChild(s);
        ++made;
        return s;
    };
    // The chain: stage > c1 > c2 > c3 > c4 > c5 > target.
    DisplayObjectContainer* parent = &rt.stage();
    std::vector<std::shared_ptr<Sprite>> chain;
    for (int depth = 0; depth < 6; ++depth) {
        auto link = box(*parent, 0, 0);
        link->setWidth(0);  // containers with no box of their own
        chain.push_back(link);
        parent = link.get();
    }
    auto target = chain.back();
    target->setWidth(20);
    for (auto& link : chain)
        link->addEventListener(MouseEvent::MOUSE_DOWN, &hears, &Hears::on);
    rt.stage().addEventListener(MouseEvent::MOUSE_DOWN, &hears, &Hears::on);
    // Fill to 500: siblings beneath the chain under the point, siblings above it elsewhere.
    for (int i = 0; made < 500; ++i) {
        auto& where = *chain[static_cast<std::size_t>(i % 5)];
        if (i % 2 == 0) {
            where.addChildAt(std::make_shared<Sprite>(), 0);
            where.getChildAt(0)->setWidth(50);
            where.getChildAt(0)->setHeight(50);
            ++made;
        } else {
            box(where, 100 + i, 100);
        }
    }
    for (auto _ : state) {
        auto hit = rt.stage().deliverPointer(MouseEvent::MOUSE_DOWN, {10, 10});
        benchmark::DoNotOptimize(hit);
    }
    state.counters["listeners_per_press"] =
        static_cast<double>(hears.n) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PressBubbling);

// Making a clip of 30 named child clips (each with a text field) from the library.
void BM_CreateClipWith30Children(benchmark::State& state) {
    Runtime rt(benchOptions());
    for (auto _ : state) {
        auto clip = rt.library().create("engine_test_wide");
        benchmark::DoNotOptimize(clip);
    }
}
BENCHMARK(BM_CreateClipWith30Children);

}  // namespace
