/*
 * Records named events with their parameter text, decodes that text as JSON, and checks order,
 * selection by name and clearing.
 */
#include "sim/AnalyticsLog.h"

#include <gtest/gtest.h>

namespace sim {
namespace {

TEST(AnalyticsLogTest, KeepsEventsInOrderWithTheirTextAndDecodedParameters) {
    AnalyticsLog log;
    log.record("levelStart", R"({"level":"3"})");
    log.record("tutorialComplete", "null");
    log.record("levelStart", "not json");
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log.entries()[0].params.get("level")->asString(), "3");
    EXPECT_TRUE(log.entries()[1].params.isNull());
    EXPECT_EQ(log.entries()[1].line(), "tutorialComplete null");
    // Null parameters can mean the text null or a text that is not JSON; paramsText tells them
    // apart.
    EXPECT_TRUE(log.entries()[2].params.isNull());
    EXPECT_EQ(log.entries()[2].paramsText, "not json");
    const auto starts = log.named("levelStart");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1].paramsText, "not json");
    log.clear();
    EXPECT_EQ(log.size(), 0u);
}

}  // namespace
}  // namespace sim
