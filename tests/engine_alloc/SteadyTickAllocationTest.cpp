/*
 * Checks that a tick of a settled scene makes no heap allocation, after a control test that shows
 * the counter does notice a listener that allocates. In both, ticks run before counting begins, so
 * that set-up costs are not mistaken for the cost of a tick.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "tests/engine_alloc/AllocationCount.h"
#include "tests/engine_alloc/SteadyScene.h"

namespace engine {
namespace {

TEST(SteadyTickAllocationTest, TheCounterSeesATickThatAllocates) {
    Runtime::Options o;
    o.clipsFolder.reset();
    o.frameRate = 50;
    Runtime rt(o);
    std::vector<std::string> grows;
    auto holder = std::make_shared<Sprite>();
    holder->addListener(Event::ENTER_FRAME, ListenerKey::tagged(&grows, 1), [&](Event&) {
        grows.push_back(std::string(64, 'x'));  // a string longer than the small buffer
    });
    rt.loop().tick();
    test_support::AllocationCount count;
    rt.loop().tick();
    EXPECT_GE(count.value(), 1);
}

TEST(SteadyTickAllocationTest, ASteadyTickAllocatesNothing) {
    Runtime::Options o;
    o.clipsFolder.reset();
    o.frameRate = 50;
    Runtime rt(o);
    test_support::SteadyScene scene(rt, 200, 50);
    // The first ticks may size the loop's lists; after that a tick is steady.
    for (int i = 0; i < 3; ++i)
        rt.loop().tick();
    const long scriptsBefore = scene.scriptRuns;
    long allocations = 0;
    {
        test_support::AllocationCount count;
        for (int i = 0; i < 100; ++i)
            rt.loop().tick();
        allocations = count.value();
    }
    EXPECT_EQ(allocations, 0);
    // 3 warm-up ticks and 100 counted ones. The first counter (index 0, even) belongs to a sprite
    // on the display list and the last (index 199, odd) to one off it, so neither kind missed a
    // tick.
    EXPECT_EQ(scene.counters.front().frames, 103);
    EXPECT_EQ(scene.counters.back().frames, 103);
    EXPECT_GT(scene.scriptRuns, scriptsBefore);  // the clips played and ran scripts
    for (const auto& clip : scene.clips)
        EXPECT_TRUE(clip->isPlaying());
}

}  // namespace
}  // namespace engine
