#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game77Fixture.h"

namespace game::testing {
namespace {

sim::World::Options withRecords(sim::World::Platform platform, bool keep) {
    sim::World::Options o;
    o.platform = platform;
    o.sdk.keepRecords = keep;
    o.playGames.keepRecords = keep;
    o.gameCenter.keepRecords = keep;
    return o;
}

// The game to the title, the back key, the app to the background and back.
struct RecordsRun : Game77Fixture {
    RecordsRun(sim::World::Platform p, bool keep)
        : Game77Fixture(withRecords(p, keep)), keep_(keep) {}
    void TestBody() override {}

    // The trace lines, each picture cache's random folder name left out.
    std::vector<std::string> play() {
        bootToTitle();
        world.driver().back();
        world.driver().deactivate();
        tick();
        world.driver().activate();
        tick(20);
        if (!keep_) {
            auto& sdk = world.sdk();
            EXPECT_THROW(sdk.calls(), std::logic_error);
            EXPECT_THROW(sdk.callNames(), std::logic_error);
            EXPECT_THROW(sdk.nativeLog(), std::logic_error);
            EXPECT_THROW(world.gameCenter().calls(), std::logic_error);
            EXPECT_THROW(world.gameCenter().countCalls("create"), std::logic_error);
            if (auto* service = world.playGames()) {
                EXPECT_THROW(service->calls(), std::logic_error);
                EXPECT_THROW(service->callTexts(), std::logic_error);
                EXPECT_THROW(service->nativeLog(), std::logic_error);
            }
        }
        std::vector<std::string> lines;
        const std::regex cache("g77-pictures-[^/]*");
        for (const auto& line : traces)
            lines.push_back(std::regex_replace(line, cache, "CACHE"));
        return lines;
    }

private:
    bool keep_;
};

// The native sides answer the same whether they keep their records or not;
// records that are not kept cannot be read as empty.
TEST(KeptRecordsTest, SidesThatKeepNoRecordsAnswerAlikeAndRefuseToBeRead) {
    for (const auto platform : {sim::World::Platform::Android, sim::World::Platform::IOS}) {
        const auto kept = RecordsRun(platform, true).play();
        const auto notKept = RecordsRun(platform, false).play();
        EXPECT_GT(kept.size(), 20u);
        EXPECT_EQ(kept, notKept);
    }
}

}  // namespace
}  // namespace game::testing
