#include "app/NearestName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

TEST(NearestNameTest, TheNearestIsTheOneOfFewestEditsALetterCaseCountingLeast) {
    const std::vector<std::string> events = {"Wine", "Win", "Loose", "GoTomenu"};
    const struct {
        std::string word;
        std::vector<std::string> known;
        const char* nearest;
    } cases[] = {
        {"win", events, "Win"},                       // a case apart, not a letter short
        {"Lose", events, "Loose"},                    // a letter missing
        {"Wien", events, "Win"},                      // a letter too many
        {"gotomenu", events, "GoTomenu"},             // two cases apart
        {"WIN", {"wIX", "Win"}, "Win"},               // two cases before a case and a letter
        {std::string(1 << 20, 'W'), events, "Wine"},  // an overlong word, by its start
    };
    for (const auto& c : cases)
        EXPECT_EQ(NearestName::among(c.word, c.known), c.nearest) << c.word.substr(0, 20);
    EXPECT_EQ(NearestName::among("win", {}), "");
    EXPECT_EQ(NearestName::hint("win", {}), "");
    EXPECT_EQ(NearestName::hint("win", events), " (the nearest is 'Win')");
}

}  // namespace
}  // namespace app
