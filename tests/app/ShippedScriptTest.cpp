#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/ScriptRunner.h"
#include "app/Transcript.h"
#include "game/game77.h"
#include "sim/World.h"

namespace app {
namespace {

// The scripts that ship with the runner play through on the devices they are for.
TEST(ShippedScriptTest, TheFirstPlayScriptRunsToItsEndOnAnAndroidPhone) {
    sim::World world;
    Transcript transcript(world, nullptr);
    auto game = game::game77::create();
    transcript.setRoot(game);
    ScriptRunner runner(world, transcript, game);
    std::ifstream script(std::string(G77_ASSETS_DIR) + "/scripts/first-play.txt");
    ASSERT_TRUE(script);
    EXPECT_NO_THROW(runner.runAll(script));
    // The transcript saw the run: the level's picture came and went, the win was an event.
    auto seen = [&](const std::string& text) {
        for (const auto& l : transcript.lines())
            if (l.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(seen("layer1 + lvlt_051"));
    EXPECT_TRUE(seen("layer1 - lvlt_051"));
    EXPECT_TRUE(seen("event  Win"));
    EXPECT_TRUE(seen("track  levelComplete"));
    EXPECT_TRUE(seen("save   KMR_QZ3_01"));
    game->parent()->removeChild(game);
}

}  // namespace
}  // namespace app
