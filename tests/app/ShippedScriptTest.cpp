#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/RunnerOptions.h"
#include "app/ScriptReader.h"
#include "app/ScriptRunner.h"
#include "app/Transcript.h"
#include "game/PhisicConstants.h"
#include "game/game77.h"
#include "sim/World.h"

namespace app {
namespace {

// A shipped script and what its transcript must show beyond its own
// expectations. A script whose first line is "# Options: ..." is run with those
// runner options, as a person would run it.
struct ShippedScript {
    const char* file;
    std::vector<std::string> seen;
    std::vector<std::string> unseen;
};

void PrintTo(const ShippedScript& s, std::ostream* os) {
    *os << s.file;
}

// Lines showing that each level picture, lvlt_051 to lvlt_070, came and went.
std::vector<std::string> everyLevelPictureAnd(std::vector<std::string> lines) {
    for (int n = 51; n <= 70; ++n) {
        const std::string symbol = "lvlt_0" + std::to_string(n);
        lines.push_back("layer1 + " + symbol);
        lines.push_back("layer1 - " + symbol);
    }
    return lines;
}

const std::vector<ShippedScript> kScripts = {
    {"first-play.txt",
     {"layer1 + lvlt_051", "layer1 - lvlt_051", "event  Win", "track  levelComplete",
      "save   KMR_QZ3_01"},
     {}},
    // Every slot's picture comes and goes; the achievements of the winning road
    // are unlocked: first slot, slots 8, 16 and 19, the in-level ones of classes
    // 1, 14 and 16, the best total and both last slots.
    {"all-levels.txt",
     everyLevelPictureAnd(
         {"layer2 + between_complete", "layer2 + between_win_extra", "event  AchInLevel",
          "trace  0 vsiata", "trace  1 vsiata", "trace  2 vsiata", "trace  3 vsiata",
          "trace  6 vsiata", "trace  7 vsiata", "trace  8 vsiata", "trace  9 vsiata",
          "trace  12 vsiata", "track  milestoneAchieved {\"name\":\"AllLevelsCompleted\"}"}),
     {"event  Loose", "layer2 + between_fail", "_FAILED"}},
    // The tenth loss in a row earns achievement 4, and the service takes it.
    {"ten-losses.txt",
     {"trace  4 vsiata", "UNLOCK_ACHIEVEMENT_SUCCEEDED/{\"achievementId\":\"G77ACHIEVEMENT0004\"}"},
     {"event  Win", "_FAILED"}},
    {"ios-and-losses.txt",
     {"event  Loose", "layer2 + between_fail", "track  levelFailed", "event  Win",
      "trace  0 vsiata"},
     {}},
};

class ShippedScriptTest : public ::testing::TestWithParam<ShippedScript> {};

// The scripts that ship with the runner play through on the devices they name.
TEST_P(ShippedScriptTest, TheScriptRunsToItsEndOnTheDeviceItIsFor) {
    const ShippedScript& s = GetParam();
    const std::string path = std::string(G77_ASSETS_DIR) + "/scripts/" + s.file;

    std::ifstream script(path);
    ASSERT_TRUE(script) << path;
    ScriptReader reader(script);
    // The script's options line is read as when a person runs it.
    const char* argv[] = {"game77", "--script", path.c_str()};
    int exitCode = -1;
    std::ostringstream out, err;
    auto options = parseRunnerOptions(3, argv, reader.firstLine(), path, exitCode, out, err);
    ASSERT_TRUE(options) << path << ": " << err.str();
    EXPECT_EQ(err.str(), "");

    sim::World world(options->world);
    Transcript transcript(world, nullptr);
    transcript.keepLines();
    auto game = game::game77::create();
    transcript.setRoot(game);
    ScriptRunner runner(world, transcript, game);
    EXPECT_NO_THROW(runner.runAll(reader));

    auto seen = [&](const std::string& text) {
        for (const auto& l : transcript.lines())
            if (l.find(text) != std::string::npos)
                return true;
        return false;
    };
    for (const auto& text : s.seen)
        EXPECT_TRUE(seen(text)) << text;
    for (const auto& text : s.unseen)
        EXPECT_FALSE(seen(text)) << text;
    // However the run went, the total is the sum of the best scores.
    const auto& hi = game::PhisicConstants::HI_SCORES;
    EXPECT_EQ(game::PhisicConstants::SUM_SCORES, std::accumulate(hi.begin(), hi.end(), 0));
    game->parent()->removeChild(game);
}

// A script added to the folder is played by the suite too.
TEST(ShippedScriptListTest, EveryScriptInTheFolderIsInTheTable) {
    std::set<std::string> inFolder;
    for (const auto& e :
         std::filesystem::directory_iterator(std::string(G77_ASSETS_DIR) + "/scripts"))
        inFolder.insert(e.path().filename().string());
    std::set<std::string> inTable;
    for (const auto& s : kScripts)
        inTable.insert(s.file);
    EXPECT_EQ(inFolder, inTable);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedScriptTest, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<ShippedScript>& info) {
                             std::string name;
                             for (const char* c = info.param.file; *c != '.'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

}  // namespace
}  // namespace app
