#include "app/TraceHistory.h"

#include <gtest/gtest.h>

#include <string>

namespace app {
namespace {

// Room for three lines of four bytes.
constexpr std::size_t kThreeLines = 3 * (4 + TraceHistory::LINE_CHARGE);

TEST(TraceHistoryTest, NoIsAnsweredOnlyWhileNoLineWasLetGo) {
    TraceHistory h(kThreeLines);
    for (const char* line : {"aaaa", "bbbb", "cccc"})
        h.record(line);
    EXPECT_EQ(h.anyContains("bb"), true);
    EXPECT_EQ(h.anyContains("zz"), false);
    EXPECT_EQ(h.anyContains(""), true);
    h.record("dddd");  // the oldest, aaaa, goes
    EXPECT_EQ(h.letGo(), 1u);
    EXPECT_EQ(h.anyContains("dd"), true);
    EXPECT_EQ(h.anyContains("bb"), true);
    // Neither a line let go nor a text never written can be told apart any more.
    EXPECT_EQ(h.anyContains("aa"), std::nullopt);
    EXPECT_EQ(h.anyContains("zz"), std::nullopt);
}

TEST(TraceHistoryTest, ALineWrittenAgainIsTheLastToGoAndCountsOnce) {
    TraceHistory h(kThreeLines);
    for (const char* line : {"aaaa", "bbbb", "cccc", "aaaa", "aaaa", "dddd"})
        h.record(line);
    EXPECT_EQ(h.kept(), 3u);
    EXPECT_EQ(h.letGo(), 1u);
    EXPECT_EQ(h.anyContains("aaaa"), true);
    EXPECT_EQ(h.anyContains("bbbb"), std::nullopt);
}

TEST(TraceHistoryTest, ALineOverTheWholeBudgetIsKeptUntilTheNext) {
    TraceHistory h(kThreeLines);
    h.record("aaaa");
    h.record(std::string(4 * kThreeLines, 'x') + "huge");
    EXPECT_EQ(h.kept(), 1u);
    EXPECT_EQ(h.anyContains("xhuge"), true);
    h.record("bbbb");
    EXPECT_EQ(h.kept(), 1u);
    EXPECT_EQ(h.letGo(), 2u);
    EXPECT_EQ(h.anyContains("bbbb"), true);
}

TEST(TraceHistoryTest, ManyDistinctLinesStayWithinTheBudget) {
    constexpr std::size_t budget = 64 << 10;
    TraceHistory h(budget);
    constexpr std::size_t lines = 100000;
    for (std::size_t i = 0; i < lines; ++i)
        h.record("line " + std::to_string(i));
    EXPECT_LE(h.kept() * TraceHistory::LINE_CHARGE, budget);
    EXPECT_GT(h.kept(), 100u);
    EXPECT_EQ(h.kept() + h.letGo(), lines);
    EXPECT_EQ(h.anyContains("line 99999"), true);
    EXPECT_EQ(h.anyContains("line 0"), std::nullopt);  // the first, long gone
}

}  // namespace
}  // namespace app
