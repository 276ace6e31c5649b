#include <benchmark/benchmark.h>

#include "game/PhisicConstants.h"
#include "game/game77.h"
#include "tests/game_alloc/RunningLevel.h"

namespace {

using game::PhisicConstants;

// One frame of headless play: slot 1 running with the in-level menu up and the
// level clock counting, on the whole simulated phone. Slot 1 left alone never
// ends; the clock is wound back before its limit so that every timed frame counts.
void BM_RunningLevelFrame(benchmark::State& state) {
    game::test_support::RunningLevel run;
    run.tick(3);
    for (auto _ : state) {
        if (PhisicConstants::LEVEL_TIME >= game::game77::CLOCK_LIMIT - 1)
            PhisicConstants::LEVEL_TIME = 0;
        run.tick();
    }
    if (!run.game->level())
        state.SkipWithError("the level ended");
    state.SetItemsProcessed(state.iterations());
    state.counters["level_time"] = PhisicConstants::LEVEL_TIME;
}
BENCHMARK(BM_RunningLevelFrame);

}  // namespace
