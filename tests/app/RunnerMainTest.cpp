#include "app/RunnerMain.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace app {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed after it.
class RunnerMainTest : public ::testing::Test {
protected:
    RunnerMainTest() {
        std::string pattern = (fs::temp_directory_path() / "g77-runner-XXXXXX").string();
        dir = mkdtemp(pattern.data());
    }
    ~RunnerMainTest() override { fs::remove_all(dir); }

    fs::path file(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    }
    // Runs game77 with the arguments; standard input holds `input`.
    int run(std::vector<std::string> args, const std::string& input = "") {
        args.insert(args.begin(), "game77");
        std::vector<const char*> argv;
        for (const auto& a : args)
            argv.push_back(a.c_str());
        std::istringstream in(input);
        std::ostringstream o, e;
        testing::internal::CaptureStderr();
        const int code =
            RunnerMain::run(static_cast<int>(argv.size()), argv.data(), in, false, o, e);
        const std::string cliErr = testing::internal::GetCapturedStderr();
        out = o.str();
        err = e.str() + cliErr;
        return code;
    }
    static int count(const std::string& text, const std::string& part) {
        int n = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }

    fs::path dir;
    std::string out, err;
};

const std::string kShipped = std::string(G77_ASSETS_DIR) + "/scripts/";

// A save that cannot be written fails the run with a status of its own, one
// warning naming the folder and the reason, and a count in the end line.
TEST_F(RunnerMainTest, AFailedSaveWarnsOnceAndEndsWithStatusThree) {
    // Slot 1 won: the game saves several times.
    const std::string winSlotOne =
        "wait 110\ntap startgame\nwait 30\ndrag @640,600 0 150\nwait 30\ntap @640,600\n"
        "wait 80\nexpect OPENED_LEVELS = 2\n";
    fs::create_directories(dir / "d" / "KMR_QZ3_01.slot");
    const int code = run({"--save-folder", (dir / "d").string()}, winSlotOne);
    EXPECT_EQ(code, RunnerMain::kSaveFailed);
    EXPECT_EQ(count(err, "warning"), 1) << err;
    EXPECT_NE(err.find("warning: the save of KMR_QZ3_01 in '" + (dir / "d").string() + "' failed"),
              std::string::npos)
        << err;
    EXPECT_NE(out.find("save   KMR_QZ3_01 failed: "), std::string::npos);
    EXPECT_NE(out.find(" saves failed\n"), std::string::npos) << out.substr(out.size() - 200);
    // The same with a folder that takes the saves passes.
    EXPECT_EQ(run({"--save-folder", (dir / "ok").string()}, winSlotOne), 0);
    EXPECT_EQ(err, "");
    // An expectation that fails after a lost save ends with the save's status:
    // the shipped script checks the stored slot, which is not there.
    EXPECT_EQ(run({"--save-folder", (dir / "d").string(), "--script", kShipped + "first-play.txt"}),
              RunnerMain::kSaveFailed);
    EXPECT_NE(err.find("expectation failed: saves is 0"), std::string::npos) << err;
    // A bad line keeps its own.
    EXPECT_EQ(run({"--save-folder", (dir / "d").string()}, winSlotOne + "jump\n"),
              RunnerMain::kBadInput);
}

TEST_F(RunnerMainTest, BadInputEndsWithStatusTwoAndAShortMessage) {
    const std::string huge = std::string(20 * 1024 * 1024, 'w') + "\x01\xfe\n";
    struct Case {
        std::vector<std::string> args;
        std::string input;
        const char* message;
    };
    const std::vector<Case> cases = {
        {{"--script", dir.string()}, "", "is a directory"},
        {{"--script", (dir / "none.txt").string()}, "", "cannot read the script"},
        {{"--seed", "-1"}, "", "--seed: expected a whole number"},
        {{"--seed", "18446744073709551616"}, "", "--seed: expected a whole number"},
        {{"--seed", "5x"}, "", "--seed: expected a whole number"},
        {{"--only", "layer,sounds"}, "", "--only: 'sounds' is not a kind"},
        {{"--transcript", "/dev/full"}, "wait 1\n", "the transcript could not be written"},
        {{"--transcript", (dir / "no" / "t.txt").string()}, "", "cannot write the transcript"},
        {{}, "wait 30001\n", "line 1: N is at most 30000 frames"},
        {{}, "tap @nan,1\n", "line 1: X must be a finite number"},
        {{}, "move 1 inf\n", "line 1: DY must be a finite number"},
        {{}, huge, "line 1: unknown command 'www"},
        {{"--platform", std::string(5000, 'p') + "\x01"}, "", "--platform"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.args, c.input), RunnerMain::kBadInput) << c.message;
        EXPECT_NE(err.find(c.message), std::string::npos) << err.substr(0, 300);
        EXPECT_LT(err.size(), 600u) << c.message;
        EXPECT_EQ(err.find('\x01'), std::string::npos) << c.message;
    }
    EXPECT_EQ(run({"--seed", "18446744073709551615"}, "wait 1\n"), 0);
    EXPECT_EQ(run({"--seed", "0"}, "wait 1\n"), 0);
}

// The options line of a script is honoured by the runner itself; the command
// line wins over it.
TEST_F(RunnerMainTest, AScriptsOptionsLineIsHonouredAndTheCommandLineWins) {
    const auto script =
        file("ios.txt", "# Options: --platform ios --seed 3\nexpect IS_IOS = true\n");
    EXPECT_EQ(run({"--script", script.string()}), 0) << err;
    EXPECT_EQ(run({"--script", script.string(), "--platform", "android"}),
              RunnerMain::kExpectationFailed);
    EXPECT_NE(err.find("line 2: expectation failed: IS_IOS is false"), std::string::npos) << err;
    const auto bad = file("bad.txt", "# Options: --platform windows\nwait 1\n");
    EXPECT_EQ(run({"--script", bad.string()}), RunnerMain::kBadInput);
}

TEST_F(RunnerMainTest, OnlyTheKindsAskedForAreWritten) {
    ASSERT_EQ(run({"--only", "event,ok", "--script", kShipped + "first-play.txt"}), 0) << err;
    std::istringstream lines(out);
    int events = 0;
    for (std::string l; std::getline(lines, l);) {
        const auto kind = l.substr(l.find("] ") + 2, 6);
        EXPECT_TRUE(kind == "event " || kind == "ok    " || kind == "end") << l;
        events += kind == "event ";
    }
    EXPECT_GT(events, 0);
    EXPECT_NE(out.find("] end\n"), std::string::npos);
    ASSERT_EQ(run({"--quiet", "--script", kShipped + "first-play.txt"}), 0);
    EXPECT_EQ(out, "game77: the script ran to its end\n");
}

}  // namespace
}  // namespace app
