/*
 * Holds the frames of a running level to zero allocations, both while the level clock counts and
 * after it has stopped at its limit. Two tests tick a RunningLevel and read an AllocationCount
 * around the frames; another proves first that the counter notices allocations, since a dead
 * counter would let the zero checks pass.
 */
#include <gtest/gtest.h>

#include "game/PhisicConstants.h"
#include "game/game77.h"
#include "tests/engine_alloc/AllocationCount.h"
#include "tests/game_alloc/RunningLevel.h"

namespace game {
namespace {

using P = PhisicConstants;

// Counts the allocations of n frames, after a few frames that may size lists.
long allocationsOver(test_support::RunningLevel& run, int n) {
    run.tick(3);
    engine::test_support::AllocationCount count;
    run.tick(n);
    return count.value();
}

TEST(SteadyLevelFrameAllocationTest, TheCounterSeesTheGameStartingTheLevel) {
    long allocations = 0;
    {
        // Declared before run, so that the game's construction falls inside the count.
        engine::test_support::AllocationCount count;
        test_support::RunningLevel run;
        allocations = count.value();
    }
    EXPECT_GE(allocations, 1);
}

TEST(SteadyLevelFrameAllocationTest, AFrameOfARunningLevelWithItsMenuAndClockAllocatesNothing) {
    test_support::RunningLevel run;
    const auto* level = run.game->level().get();
    const int clock = P::LEVEL_TIME;
    EXPECT_EQ(allocationsOver(run, 100), 0);
    // 103 is the 3 warm-up frames of allocationsOver plus its 100 counted ones.
    EXPECT_EQ(P::LEVEL_TIME, clock + 103);  // the clock counted every frame
    EXPECT_EQ(run.game->level().get(), level);
    EXPECT_NE(run.game->gameMenu(), nullptr);
    EXPECT_EQ(P::CURRENT_LEVEL, 1);
}

TEST(SteadyLevelFrameAllocationTest, AFrameAfterTheClockStoppedAtItsLimitAllocatesNothing) {
    test_support::RunningLevel run;
    run.tick(game77::CLOCK_LIMIT);
    EXPECT_EQ(P::LEVEL_TIME, game77::CLOCK_LIMIT);
    EXPECT_EQ(allocationsOver(run, 100), 0);
    EXPECT_EQ(P::LEVEL_TIME, game77::CLOCK_LIMIT);
    EXPECT_NE(run.game->level(), nullptr);
}

}  // namespace
}  // namespace game
