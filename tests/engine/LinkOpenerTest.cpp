/*
 * Checks which URLs a LinkOpener accepts, how an accepted link reaches the program it starts, and
 * which opener counts as current. Openers built without arguments are judged by the return value
 * of open, their opened() record and their observer. Those given a command line are judged by what
 * that program writes, or by its failure to start.
 */
#include "engine/LinkOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(LinkOpenerTest, OnlyTheAppsSchemesArePassedOn) {
    struct Case {
        const char* url;
        bool passedOn;
    };
    const Case cases[] = {
        {"https://example.org/terms", true},
        {"http://example.org", true},
        {"market://details?id=com.example.game", true},
        {"itms-apps://itunes.example.com/app/id1", true},
        {"HTTPS://example.org", true},
        {"", false},
        {"example.org", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://scan/#Intent;end", false},
        {"httpsx://example.org", false},
        {" https://example.org", false},
        {"://example.org", false},
    };
    LinkOpener opener;
    std::vector<std::string> observed;
    opener.setObserver([&](const std::string& u) { observed.push_back(u); });
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(opener.open(c.url), c.passedOn);
        if (c.passedOn)
            expected.emplace_back(c.url);
    }
    EXPECT_EQ(opener.opened(), expected);
    EXPECT_EQ(observed, expected);
}

TEST(LinkOpenerTest, TheLinkReachesTheOpenerAsOneVerbatimArgument) {
    const std::string out = ::testing::TempDir() + "link_opener_arg.txt";
    // A file left by an earlier run would end the polling below with old content.
    std::remove(out.c_str());
    // The test's opener writes its argument count and first argument.
    LinkOpener opener({"/bin/sh", "-c",
                       "printf '%s|%s' \"$#\" \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0\"", out});
    // With sh -c, the words after the script become $0 and $1: the output path, then the link. A
    // link split at its space would make the count 2.
    const std::string url = "https://example.org/a b;touch /tmp/x$(id)'\"`id` &c=1";
    ASSERT_TRUE(opener.open(url));
    std::string got;
    // Waits at most 500 times 10 ms, about 5 seconds. The mv publishes a finished file, so a
    // non-empty read is complete.
    for (int i = 0; i < 500 && got.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(out);
        std::stringstream s;
        s << in.rdbuf();
        got = s.str();
    }
    EXPECT_EQ(got, "1|" + url);
    std::remove(out.c_str());
}

TEST(LinkOpenerTest, AnOpenerThatCannotStartReportsFailure) {
    LinkOpener opener({"/nonexistent/opener-program"});
    EXPECT_FALSE(opener.open("https://example.org"));
    EXPECT_FALSE(opener.open(""));
}

TEST(LinkOpenerTest, TheNewestOpenerIsCurrentUntilItGoes) {
    LinkOpener outer;
    {
        LinkOpener inner;
        EXPECT_EQ(&LinkOpener::require(), &inner);
    }
    EXPECT_EQ(LinkOpener::current(), &outer);
}

}  // namespace
}  // namespace engine
