// Tests that end their program in each way a test may; run one at a time by
// tests/harness/EarlyExitTest.cpp, never by ctest itself.

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(HarnessProbe, Passes) {
    SUCCEED();
}

TEST(HarnessProbe, ExitsWithZero) {
    std::exit(0);
}

TEST(HarnessProbe, QuickExitsWithZero) {
    std::quick_exit(0);
}

TEST(HarnessProbe, ExitsWithZeroInsideADeathTest) {
    EXPECT_EXIT(std::exit(0), ::testing::ExitedWithCode(0), "");
}

TEST(HarnessProbe, FailsAnExpectation) {
    EXPECT_EQ(1, 2);
}

}  // namespace
