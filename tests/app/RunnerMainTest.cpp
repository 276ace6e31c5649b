#include "app/RunnerMain.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Json.h"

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
    // Runs game77 with the arguments; standard input holds `input` (a prompt when
    // it is a `terminal`).
    int run(std::vector<std::string> args, const std::string& input = "", bool terminal = false) {
        args.insert(args.begin(), "game77");
        std::vector<const char*> argv;
        for (const auto& a : args)
            argv.push_back(a.c_str());
        std::istringstream in(input);
        std::ostringstream o, e;
        testing::internal::CaptureStderr();
        const int code =
            RunnerMain::run(static_cast<int>(argv.size()), argv.data(), in, terminal, o, e);
        // Every message goes to the streams it is given.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        out = o.str();
        err = e.str();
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
    // A plain file where the save folder should be: the folder cannot be made.
    fs::create_directories(dir);
    std::ofstream(dir / "d") << "not a folder";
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

// What is stored but cannot be read is never written over, and the run says so.
TEST_F(RunnerMainTest, AStoredSlotThatCannotBeReadIsKeptAndTheRunSaysWhere) {
    const std::string savesAtFrame100 = "wait 101\nwait 200\n";
    const fs::path unreadable = dir / "unreadable", garbage = dir / "garbage";
    fs::create_directories(unreadable);
    fs::create_directories(garbage);
    // Its reads fail with an I/O error, as a failing disk's do.
    fs::create_symlink("/proc/self/mem", unreadable / "KMR_QZ3_01.slot");
    file("garbage/KMR_QZ3_01.slot", "not a slot");

    EXPECT_EQ(run({"--save-folder", unreadable.string()}, savesAtFrame100),
              RunnerMain::kSaveFailed);
    const std::string refused =
        "failed: the stored slot could not be read, so it is not written over";
    EXPECT_EQ(
        count(err, "warning: the save of KMR_QZ3_01 in '" + unreadable.string() + "' " + refused),
        1)
        << err;
    // Every save of the run was refused and counted; none was written.
    const int saves = count(out, "save   KMR_QZ3_01 " + refused + "\n");
    EXPECT_GE(saves, 1) << out;
    const std::string all = std::to_string(saves);
    EXPECT_NE(out.find("end    " + all + " of " + all + " saves failed\n"), std::string::npos)
        << out;
    EXPECT_EQ(fs::read_symlink(unreadable / "KMR_QZ3_01.slot"), "/proc/self/mem");
    // A check of what is stored fails as for a slot that is not there, and the run
    // ends as after any failed check.
    EXPECT_EQ(
        run({"--only", "ok", "--save-folder", unreadable.string()}, "expect save info[0] = 1\n"),
        RunnerMain::kExpectationFailed);
    EXPECT_NE(
        err.find("line 1: expectation failed: save 'info[0]': the stored slot cannot be read"),
        std::string::npos)
        << err;
    EXPECT_NE(out.find("] end    stopped by line 1: expectation failed"), std::string::npos) << out;

    // Bytes that are not a slot are set aside as before, and the place is told once.
    EXPECT_EQ(run({"--save-folder", garbage.string()}, savesAtFrame100), 0);
    EXPECT_EQ(count(err, "game77: "), 1) << err;
    EXPECT_NE(err.find("KMR_QZ3_01 in '" + garbage.string() +
                       "' is not a slot; it is kept as 'KMR_QZ3_01.slot.corrupt-1'"),
              std::string::npos)
        << err;
    std::ifstream aside(garbage / "KMR_QZ3_01.slot.corrupt-1");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), "not a slot");
    EXPECT_GE(count(out, "save   KMR_QZ3_01\n"), 1) << out;
    EXPECT_EQ(count(out, "failed"), 0) << out;
}

// A script given on standard input is the program's file too: a transcript named
// as that file is refused before opening it would empty the script.
TEST_F(RunnerMainTest, ATranscriptOverTheScriptOnStandardInputIsRefused) {
    const std::string kept = "wait 1\n";
    const std::string script = file("s.txt", kept).string();
    const char* argv[] = {"game77", "--transcript", script.c_str()};
    std::ifstream in(script);
    std::ostringstream o, e;
    EXPECT_EQ(RunnerMain::run(3, argv, in, false, o, e, script.c_str()), RunnerMain::kBadInput);
    EXPECT_NE(e.str().find("is the script; it would be written over"), std::string::npos)
        << e.str();
    std::ifstream read(script);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(read), {}), kept);
}

TEST_F(RunnerMainTest, BadInputEndsWithStatusTwoAndAShortMessage) {
    const std::string huge = std::string(20 * 1024 * 1024, 'w') + "\x01\xfe\n";
    const std::string kept = "wait 1\nexpect OPENED_LEVELS = 9\n";
    const std::string script = file("s.txt", kept).string();
    fs::create_symlink(script, dir / "link.txt");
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
        {{"--consent-delay", "-5"}, "", "--consent-delay: Value -5 not in range 0 to 2147483647\n"},
        {{"--only", "layer,sounds"}, "", "--only: 'sounds' is not a kind"},
        {{"--play-games-fail", "ffiSubmitScor"}, "", "(the nearest is 'ffiSubmitScore')\n"},
        {{"--game-center-silent", "load-score"}, "", "(the nearest is 'load-scores')\n"},
        {{"--transcript", "/dev/full"}, "wait 1\n", "the transcript could not be written"},
        {{"--transcript", (dir / "no" / "t.txt").string()}, "", "cannot write the transcript"},
        {{}, "wait 30001\n", "line 1: N is at most 30000 frames"},
        {{}, "tap @nan,1\n", "line 1: X must be a finite number"},
        {{}, "move 1 inf\n", "line 1: DY must be a finite number"},
        // A line is read up to a bound, also where no newline ever comes.
        {{}, huge, "line 1: the line is longer than 1 MiB"},
        {{}, "wait 1\n" + huge, "line 2: the line is longer than 1 MiB"},
        {{"--script", "/dev/zero"}, "", "line 1: the line is longer than 1 MiB"},
        {{}, "wait 1\n" + std::string(1 << 20, 'x') + "\n", "line 2: unknown command 'xxx"},
        {{"--platform", std::string(5000, 'p') + "\x01"}, "", "--platform"},
        {{"--transcript", script, script}, "", "is the script; it would be written over"},
        {{script, "--transcript", (dir / "link.txt").string()}, "", "is the script"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.args, c.input), RunnerMain::kBadInput) << c.message;
        EXPECT_NE(err.find(c.message), std::string::npos) << err.substr(0, 300);
        EXPECT_LT(err.size(), 600u) << c.message;
        EXPECT_EQ(err.find('\x01'), std::string::npos) << c.message;
    }
    std::ifstream read(script);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(read), {}), kept);
    // A value is quoted at the one bound of every message, on the options line too;
    // what the message says of it stays.
    const std::string letters(500, 'q');
    const struct {
        std::string option;
        const char* says;
    } valued[] = {
        {"--platform", "... (500 bytes) not in {android,ios,desktop}"},
        {"--date", "... (500 bytes)': not in that form\n"},
        {"--only", "... (500 bytes)' is not a kind of transcript line\n"},
        {"--seed", "... (500 bytes)'\n"},
        {"--play-games-fail", "no play-games request is named 'qqq"},
    };
    for (const auto& v : valued) {
        for (const auto& [args, input] : {
                 std::pair{std::vector<std::string>{v.option, letters}, std::string()},
                 std::pair{std::vector<std::string>{v.option + "=" + letters}, std::string()},
                 std::pair{std::vector<std::string>{}, "# Options: " + v.option + " " + letters},
                 std::pair{std::vector<std::string>{}, "# Options: " + v.option + "=" + letters},
             }) {
            EXPECT_EQ(run(args, input), RunnerMain::kBadInput) << v.option;
            EXPECT_LE(count(err, "q"), 125) << err;
            EXPECT_NE(err.find(v.says), std::string::npos) << err;
            EXPECT_EQ(count(err, "bytes)"), 1) << err;
        }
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
    // A script never chooses which files are read or written.
    for (const std::string option :
         {"--transcript", "--save-folder", "--remote-config", "--script"}) {
        const auto written = dir / "written";
        const auto named =
            file("named.txt", "# Options: " + option + " " + written.string() + "\nwait 1\n");
        EXPECT_EQ(run({"--script", named.string()}), RunnerMain::kBadInput) << option;
        EXPECT_NE(err.find("may not name " + option), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(written)) << option;
    }
    const auto joined =
        file("joined.txt", "# Options: --transcript=" + (dir / "w").string() + "\n");
    EXPECT_EQ(run({"--script", joined.string()}), RunnerMain::kBadInput);
}

// The options line is parsed as words of its own, however the script is given:
// each of its errors names the line and its own word, and no line runs (the
// script's check would fail if it ran).
TEST_F(RunnerMainTest, EachErrorOfTheOptionsLineNamesTheLineAndItsOwnWord) {
    const struct {
        const char* options;
        const char* message;
    } cases[] = {
        // The help would end the run at once with status 0: a failing script passed.
        {"--help", "it may not name --help"},
        {"--platform ios -h", "it may not name -h"},
        {"--platform ios junkword", "'junkword' is no option"},
        {"--platform ios --", "'--' is no option"},
        {"--platform ios # on an iPhone", "'#' is no option (a comment takes a line of its own)"},
        {"--date 2019-13-01", "--date: expected a date YYYY-MM-DD"},
        {"--opened-levels 30", "--opened-levels: "},
        {"--no-such-option", "'--no-such-option' is no option"},
    };
    const auto transcript = dir / "t.txt";
    for (const auto& c : cases) {
        const std::string text =
            std::string("# Options: ") + c.options + "\nexpect OPENED_LEVELS = 9\n";
        const auto script = file("s.txt", text);
        const std::string named = "'" + script.string() + "'";
        for (const auto& [args, input, source] : {
                 std::tuple{std::vector<std::string>{"--script", script.string()}, std::string(),
                            named},
                 std::tuple{
                     std::vector<std::string>{script.string(), "--transcript", transcript.string()},
                     std::string(), named},
                 std::tuple{std::vector<std::string>{"--transcript", transcript.string()}, text,
                            std::string("standard input")},
             }) {
            EXPECT_EQ(run(args, input), RunnerMain::kBadInput) << c.options << " " << args[0];
            EXPECT_EQ(err.rfind("game77: the options line of " + source + ": " + c.message, 0), 0u)
                << err;
            EXPECT_EQ(out, "") << c.options;
            EXPECT_FALSE(fs::exists(transcript)) << c.options;
        }
    }
}

// A script's options line is its first line wherever the script comes from: a
// file, standard input or a pipe, after a byte-order mark. At the prompt the
// options are the command line's.
TEST_F(RunnerMainTest, TheOptionsLineIsReadWhereverTheScriptComesFrom) {
    const std::string ios = "# Options: --platform ios\nexpect IS_IOS = true\n";
    const std::string bom = "\xEF\xBB\xBF";
    for (const std::string& text : {ios, bom + ios}) {
        EXPECT_EQ(run({}, text), 0) << err;
        EXPECT_EQ(run({file("ios.txt", text).string()}), 0) << err;
        EXPECT_EQ(run({"--platform", "android"}, text), RunnerMain::kExpectationFailed);
    }
    // A byte-order mark before a command leaves the command as it is.
    EXPECT_EQ(run({"--only", "ok"}, bom + "expect IS_IOS = false\n"), 0) << err;
    EXPECT_EQ(out, "[0] ok     IS_IOS = false\n[0] end\n");
    EXPECT_EQ(run({}, ios, true), RunnerMain::kExpectationFailed);
    EXPECT_NE(out.find("line 1: at the prompt the options are the command line's"),
              std::string::npos)
        << out;
    EXPECT_EQ(err, "game77: 1 expectation failed\n");
}

// A first line that is nearly an options line is a comment, and stderr says so.
TEST_F(RunnerMainTest, ALineNearlyAnOptionsLineIsACommentAndTheRunSaysSo) {
    const std::string warning =
        "game77: warning: line 1 of standard input is read as a comment; "
        "an options line starts \"# Options:\"\n";
    for (const char* line : {"#Options: --platform ios", "# options: --platform ios",
                             "# Options : --platform ios", "  # OPTIONS:--platform ios"}) {
        EXPECT_EQ(run({}, std::string(line) + "\nexpect IS_IOS = false\n"), 0) << line;
        EXPECT_EQ(err, warning) << line;
    }
    for (const char* line : {"# Options: --platform ios", "# Options are set below", "wait 1"}) {
        run({}, std::string(line) + "\n");
        EXPECT_EQ(err, "") << line;
    }
}

// Every transcript ends with its end line; a run that stopped early says why.
TEST_F(RunnerMainTest, EveryTranscriptEndsWithItsEndLineSayingWhyTheRunStopped) {
    const struct {
        const char* script;
        int status;
        const char* end;
    } cases[] = {
        {"wait 1\n", 0, "[1] end\n"},
        {"wait 1\njump\nwait 1\n", RunnerMain::kBadInput,
         "[1] end    stopped by line 2: unknown command 'jump'\n"},
        {"expect OPENED_LEVELS = 9\n", RunnerMain::kExpectationFailed,
         "[0] end    stopped by line 1: expectation failed: OPENED_LEVELS is 1, expected = 9\n"},
        {"expect event Wim = 0\n", RunnerMain::kBadInput,
         "[0] end    stopped by line 1: no game event is named 'Wim' (the nearest is 'Win')\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run({"--only", "ok"}, c.script), c.status) << c.script;
        EXPECT_EQ(out, c.end) << c.script;
        ASSERT_EQ(run({"--quiet"}, c.script), c.status) << c.script;
        EXPECT_EQ(out, c.status == 0 ? "game77: the script ran to its end\n" : "") << c.script;
    }
}

// An option the line leaves without its value is the line's error: it never takes
// the command line's next word, which would drop the command line's file options.
TEST_F(RunnerMainTest, AnOptionsLineOptionWithoutItsValueTakesNothingFromTheCommandLine) {
    const auto transcript = dir / "t.txt";
    const auto saves = dir / "saves";
    for (const std::string option : {"--device-maker", "--language", "--platform", "--seed"}) {
        const auto script = file("s.txt", "# Options: --platform ios " + option + "\nwait 120\n");
        for (const auto& args : {
                 std::vector<std::string>{"--transcript", transcript.string(), "--script",
                                          script.string()},
                 std::vector<std::string>{"--save-folder", saves.string(), "--script",
                                          script.string()},
             }) {
            EXPECT_EQ(run(args), RunnerMain::kBadInput) << option << " " << args[0];
            EXPECT_NE(err.find("game77: the options line of '" + script.string() + "': " + option),
                      std::string::npos)
                << err;
            EXPECT_EQ(out, "") << option;
        }
    }
    EXPECT_FALSE(fs::exists(saves));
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

// Each branch of the simulated device, from an option or a script line: the
// script passes with it and fails without it.
TEST_F(RunnerMainTest, EveryBranchOfTheDeviceIsReachedFromAnOptionOrALine) {
    const std::string title = "wait until exists %title max 200\nwait 10\n";
    const std::string overlay =
        title +
        "tap %title.selectlevel\nwait until exists %select max 50\n"
        "wait 20\ntap %select.kmruests\nexpect frame %overlay.kmr_all = 3\n";
    const std::string winSlotOne =
        "wait 110\ntap startgame\nwait 30\ndrag @640,600 0 150\nwait 30\ntap @640,600\n"
        "wait 80\n";
    const std::string submitFails =
        "tap 2:submitscore\nexpect frame 2:submitscore = 2\nwait 5\nexpect frame 2:submitscore = "
        "3\n";
    std::string moreApps = "[";
    for (int i = 1; i <= 4; ++i)
        moreApps +=
            std::string(i > 1 ? "," : "") + R"({"LinkAndroid":"market://details?id=x)" +
            std::to_string(i) +
            R"(","LinkiOS":"itms-apps://x","IconUrl":"https://icons.invalid/x.png","Label":"X"})";
    moreApps += "]";
    const std::string firstMoreApp =
        "tap %title.mgpanel.but_moreapps1\nexpect link \"market://details?id=x1\"\n";
    const auto config = file("config.json", "{\"MoreAppsData\": " + moreApps + "}");
    struct Case {
        std::vector<std::string> with;  // the options that reach the branch
        std::string script;             // passes with them, fails without them
        std::string line = "";          // a script line with the same effect, if any
    };
    const std::vector<Case> cases = {
        {{"--platform", "ios", "--date", "2019-05-01"}, overlay},
        {{"--remote-config", config.string()},
         title + firstMoreApp,
         "config MoreAppsData " + moreApps + "\nwait 2\n"},
        {{"--play-games-sign-in", "fail"}, title + "expect GOOGLE_START_GAME_POKAZ = false\n"},
        {{"--play-games-sign-in", "cancel"}, title + "expect GOOGLE_START_GAME_POKAZ = false\n"},
        {{"--play-games-fail", "ffiSubmitScore"},
         winSlotOne + submitFails,
         "play-games fail ffiSubmitScore\n"},
        {{"--device-maker", "Linux"}, "wait 300\nexpect exists %title = false\n"},
        // Play starts the highest open slot: slot 17 with no sixteen wins before it.
        {{"--opened-levels", "17"},
         title +
             "expect OPENED_LEVELS = 17\ntap %title.startgame\nwait until exists %level max 30\n"
             "expect CURRENT_LEVEL = 17\nexpect exists %level.z_head\n"},
        {{"--platform", "ios", "--game-center", "missing"},
         "wait 110\nexpect IS_IOS = true\n" + winSlotOne.substr(9) +
             "tap 2:submitscore\n"
             "wait 2\nexpect frame 2:submitscore = 3\n"},
        {{"--platform", "ios", "--game-center", "unavailable"},
         "wait 110\n" + winSlotOne.substr(9) +
             "tap 2:submitscore\nwait 2\n"
             "expect frame 2:submitscore = 3\n"},
        {{"--platform", "ios", "--game-center-fail", "report-score"},
         "wait 110\n" + winSlotOne.substr(9) +
             "tap 2:submitscore\nwait 2\n"
             "expect frame 2:submitscore = 3\n"},
    };
    for (const auto& c : cases) {
        const auto script = file("branch.txt", c.script);
        auto with = c.with;
        with.insert(with.end(), {"--script", script.string()});
        EXPECT_EQ(run(with), 0) << c.with[0] << " " << c.with.back() << ": " << err;
        // Without the branch's options (the platform stays).
        std::vector<std::string> without{"--script", script.string()};
        if (c.with[0] == "--platform")
            without.insert(without.end(), {"--platform", c.with[1]});
        EXPECT_EQ(run(without), RunnerMain::kExpectationFailed)
            << c.with[0] << " " << c.with.back();
        if (!c.line.empty()) {
            // A line before the check: for a later start, the title is up already.
            const std::size_t cut = c.script.find("tap ");
            const auto lined =
                file("line.txt", c.script.substr(0, cut) + c.line + c.script.substr(cut));
            EXPECT_EQ(run({"--script", lined.string()}), 0) << c.line << ": " << err;
        }
    }
}

// At the prompt a bad line says why and the session goes on; "quit" and "exit" end
// the run as the end of input does: the end line, and the exit status, which counts
// the expectations that failed.
TEST_F(RunnerMainTest, QuitAndExitAtThePromptEndTheRunAsTheEndOfInputDoes) {
    const std::string session = "wait 2\njump\nexpect OPENED_LEVELS = 9\n";
    for (const std::string leave : {"quit", "exit", "  quit \t\r", "\texit"}) {
        SCOPED_TRACE(leave);
        EXPECT_EQ(run({"--only", "ok"}, session + leave + "\nwait 7\njump\n", true),
                  RunnerMain::kExpectationFailed);
        EXPECT_NE(out.find("line 2: unknown command 'jump'"), std::string::npos) << out;
        EXPECT_NE(out.find("line 3: expectation failed: OPENED_LEVELS is 1"), std::string::npos);
        EXPECT_NE(out.find("[2] end    1 expectation failed\n"), std::string::npos) << out;
        EXPECT_EQ(err, "game77: 1 expectation failed\n");
        EXPECT_EQ(out.find("line 6"), std::string::npos) << out;  // the second jump
    }
    // The end of input ends it the same way; each failure counts.
    EXPECT_EQ(run({"--only", "ok"}, session + "expect OPENED_LEVELS = 1\n" + session, true),
              RunnerMain::kExpectationFailed);
    EXPECT_NE(out.find("[4] end    2 expectations failed\n"), std::string::npos) << out;
    // A bad line alone leaves the status as it is: the person saw it and went on.
    EXPECT_EQ(run({"--only", "ok"}, "jump\nexpect OPENED_LEVELS = 1\nquit\n", true), 0) << err;
    EXPECT_NE(out.find("[0] end\n"), std::string::npos) << out;
    // A save that failed before keeps its status.
    std::ofstream(dir / "d") << "not a folder";
    EXPECT_EQ(run({"--save-folder", (dir / "d").string(), "--quiet"},
                  "wait 110\ntap startgame\nwait 30\ndrag @640,600 0 150\nwait 30\n"
                  "tap @640,600\nwait 80\nquit\n",
                  true),
              RunnerMain::kSaveFailed);
    // Neither word is a command of a script, nor with more on its line at the prompt.
    EXPECT_EQ(run({}, "wait 1\nquit\n"), RunnerMain::kBadInput);
    EXPECT_NE(err.find("line 2: unknown command 'quit'"), std::string::npos) << err;
    EXPECT_EQ(run({"--only", "ok"}, "quit now\nexpect OPENED_LEVELS = 1\n", true), 0);
    EXPECT_NE(out.find("unknown command 'quit'"), std::string::npos) << out;
    EXPECT_NE(out.find("ok     OPENED_LEVELS = 1"), std::string::npos) << out;
}

// A request made to fail and then to succeed before the game made its play-games
// service answers normally once the service is made.
TEST_F(RunnerMainTest, ARequestFailedThenSucceededBeforeTheServiceExistsAnswersNormally) {
    const std::string submitSucceeds =
        "wait 110\ntap startgame\nwait 30\ndrag @640,600 0 150\nwait 30\ntap @640,600\n"
        "wait 80\ntap 2:submitscore\nwait 5\nexpect frame 2:submitscore = 1\n"
        "expect trace \"SUBMIT_SCORE_SUCCEEDED\"\n";
    struct Case {
        std::vector<std::string> args;
        std::string before;  // at frame 0: the game has no service yet
        int code;
    };
    for (const auto& c : {
             Case{{}, "play-games fail ffiSubmitScore\nplay-games succeed ffiSubmitScore\n", 0},
             Case{
                 {"--play-games-fail", "ffiSubmitScore"}, "play-games succeed ffiSubmitScore\n", 0},
             Case{{},
                  "play-games succeed ffiSubmitScore\nplay-games fail ffiSubmitScore\n",
                  RunnerMain::kExpectationFailed},
         }) {
        auto args = c.args;
        args.push_back("--quiet");
        EXPECT_EQ(run(args, c.before + submitSucceeds), c.code) << c.before << err;
    }
}

// The README's worked example does what the README says it does.
TEST_F(RunnerMainTest, TheReadmesWorkedExampleRuns) {
    std::ifstream readme(std::string(G77_ASSETS_DIR) + "/../README.md");
    ASSERT_TRUE(readme);
    std::stringstream text;
    text << readme.rdbuf();
    const std::string all = text.str();
    const auto section = all.find("### Worked example");
    ASSERT_NE(section, std::string::npos);
    const auto open = all.find("```\n", section);
    ASSERT_NE(open, std::string::npos);
    const auto close = all.find("```\n", open + 4);
    ASSERT_NE(close, std::string::npos);
    const auto script = file("slot1.txt", all.substr(open + 4, close - open - 4));
    ASSERT_EQ(run({"--only", "ok,event", script.string()}), 0) << err;
    EXPECT_NE(out.find("[160] ok     event AchInLevel = 1 (after 30 frames)\n"), std::string::npos)
        << out;
    EXPECT_NE(out.find("[240] event  Win\n"), std::string::npos);
}

// Comments as people write them: they quote the game's texts, and the run plays on.
TEST_F(RunnerMainTest, CommentsThatQuoteTextDoNotStopTheRun) {
    EXPECT_EQ(run({"--quiet"}, "# 615 = 460 + 155: \"Win\", not at 614.\nwait 1\n"), 0) << err;
    EXPECT_EQ(err, "");
    const auto script = file("commented.txt",
                             "# Options: --opened-levels 3\n"
                             "# t=360 (370): \"Loose\".\n"
                             "  # then \"Leaving for a level\n"
                             "wait 1\n"
                             "#expect OPENED_LEVELS = 1\n"
                             "expect OPENED_LEVELS = 3\n");
    EXPECT_EQ(run({"--only", "ok", script.string()}), 0) << err;
    EXPECT_EQ(out, "[1] ok     OPENED_LEVELS = 3\n[1] end\n");
}

// Slot 19 won, the extra level asked for, and the in-level menu's button pressed in
// its closing fade: slot 20 was never played, so the select shows slot 19's page.
TEST_F(RunnerMainTest, TheMenuInTheExtraLevelsClosingFadeShowsTheLastPage) {
    const auto script = file("extra.txt",
                             "# Options: --platform android --opened-levels 19\n"
                             "wait 110\ntap startgame\nwait 20\ndrag @100,300 0 -150\nwait 30\n"
                             "hold z_vexel 55\nwait 25\ntap z_vexel\nwait 45\ntap z_vexel\n"
                             "wait 90\ntap %between.level_ex\nwait 1\ntap @1220,60\nwait 30\n"
                             "expect exists %select\nexpect frame alllevels = 23\n");
    EXPECT_EQ(run({"--quiet", script.string()}), 0) << err;
    EXPECT_EQ(err, "");
}

TEST_F(RunnerMainTest, StatusLinesReachTheGameAsTheNativeSidesWould) {
    const std::string title = "wait until exists %title max 200\nwait 10\n";
    EXPECT_EQ(run({}, title + "status sdk LIVE_EVENT_AVAILABLE {\"id\": 3}\nwait 1\n"
                              "expect trace \"onExtStatus: LIVE_EVENT_AVAILABLE\"\n"
                              "expect GOOGLE_START_GAME_POKAZ = true\n"
                              "status gpg SIGNED_OUT\nwait 2\n"
                              "expect GOOGLE_START_GAME_POKAZ = false\n"),
              0)
        << err;
    EXPECT_NE(out.find("status sdk LIVE_EVENT_AVAILABLE (level of 9 bytes)"), std::string::npos);
    const fs::path pipe = dir / "pipe.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        std::vector<std::string> args;
        std::string script;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{}, "status sdk NO_SUCH_CODE\n", "line 1: no sdk status is named 'NO_SUCH_CODE'"},
        {{}, "status gpg LIVE_EVENT_AVAILABLE\n", "no gpg status is named"},
        {{"--platform", "desktop"}, "status sdk LIVE_EVENT_AVAILABLE\n", "no extension context"},
        {{"--platform", "ios"}, title + "status gpg SIGNED_OUT\n", "no extension context"},
        {{}, "date 2019-02-30\n", "line 1: expected a date YYYY-MM-DD"},
        {{}, "config MoreAppsData [1,\n", "is not JSON"},
        {{}, "play-games sign-in maybe\n", "a sign-in ends succeed, fail or cancel"},
        {{}, "play-games fail ffiNothing\n", "no play-games request is named 'ffiNothing'"},
        {{}, "play-games sign-out\n", "line 1: the play-games service"},
        {{}, "game-center report-score later\n", "answers succeed, fail or none"},
        {{}, "game-center leaderboards fail\n", "no Game Center request is named"},
        {{"--date", "2019-13-01"}, "", "expected a date YYYY-MM-DD"},
        {{"--opened-levels", "20"}, "", "the open slots must be 1 to 19"},
        {{"--opened-levels", "0"}, "", "the open slots must be 1 to 19"},
        {{"--remote-config", (dir / "none.json").string()}, "", "--remote-config: cannot read"},
        {{"--remote-config", file("list.json", "[1]").string()}, "", "must be a JSON object"},
        {{"--remote-config", dir.string()}, "", "--remote-config: cannot read"},
        // Refused at once: a FIFO would hang the run waiting for a writer.
        {{"--remote-config", pipe.string()},
         "",
         "--remote-config: cannot read '" + pipe.string() + "': not a regular file"},
        {{"--remote-config", "/dev/null"}, "", "'/dev/null': not a regular file"},
        {{"--remote-config",
          file("big.json", "{\"a\":\"" + std::string(1 << 20, 'x') + "\"}").string()},
         "",
         "is larger than 1 MiB"},
        {{"--play-games-fail", "ffiSubmitScore,nope"}, "", "no play-games request is named 'nope'"},
        {{"--game-center-fail", "sign-in,,"}, "", "no Game Center request is named ''"},
        {{"--game-center", "gone"}, "", "--game-center"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.args, c.script), RunnerMain::kBadInput) << c.message;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
}

// A token rides in texts that hold JSON (a wallet, a token level), in a config
// value past the bound of an echo, or in a value that does not parse: it reaches
// no transcript line and no message. Bytes a terminal acts on are written escaped.
TEST_F(RunnerMainTest, NoTokenAndNoControlByteReachesTheTranscriptOrAMessage) {
    const std::string script =
        "wait 110\n"
        "status sdk PLAYER_DATA_UPDATED {\"wallet\":\"{\\\"token\\\":\\\"S3CRET\\\"}\"}\n"
        "wait 2\n"
        "status gpg LOAD_AUTH_TOKEN_SUCCEEDED \"{\\\"token\\\":\\\"S3CRET\\\"}\"\n"
        "wait 2\n"
        "config K {\"pad\":\"" +
        std::string(200, 'x') +
        "\",\"authToken\":\"S3CRET\"}\n"
        "config K {\"b\":[{\"purchaseToken\":\"S3CRET\"}]}\n"
        "status gpg LOAD_AUTH_TOKEN_SUCCEEDED \"a\x7f\xC2\x9b[2J\xD0\xA1\"\n"
        "wait 1\n";
    EXPECT_EQ(run({}, script), 0) << err;
    EXPECT_EQ(count(out, "S3CRET"), 0) << out;
    EXPECT_EQ(count(out, "***"), 5) << out;
    EXPECT_NE(out.find("device config K {\"b\":[{\"purchaseToken\":\"***\"}]}"), std::string::npos);
    EXPECT_NE(out.find("statusevent:LOAD_AUTH_TOKEN_SUCCEEDED/\"a\\x7f\\xc2\\x9b[2J\xD0\xA1\""),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find('\x7f'), std::string::npos);
    EXPECT_EQ(out.find("\xC2\x9b"), std::string::npos);

    for (const std::string bad : {"{\"authToken\":\"S3CRET\"x}", "{\"authToken\":\"S3CRET"}) {
        EXPECT_EQ(run({}, "config K " + bad + "\n"), RunnerMain::kBadInput);
        EXPECT_NE(err.find("is not JSON"), std::string::npos) << err;
        EXPECT_EQ(count(err, "S3CRET"), 0) << err;
        EXPECT_EQ(run({"--remote-config", file("c.json", bad).string()}, ""),
                  RunnerMain::kBadInput);
        EXPECT_NE(err.find("is not JSON"), std::string::npos) << err;
        EXPECT_EQ(count(err, "S3CRET"), 0) << err;
    }
}

// Where the runner shows a key and its value apart (the config echo, a check of
// the stored slot, a dump of it), or shows a text from outside on a line of its
// own (a link, a storage failure naming the folder), a token's value is masked.
TEST_F(RunnerMainTest, AValueUnderATokenKeyIsMaskedWhereverKeyAndValueAreShownApart) {
    const std::string slot = R"({"format":"game77-slot","version":1,"values":{)"
                             R"("authToken":{"text":"S3CRET"},"note":{"text":"token S3CRET"}}})";
    std::string apps = "[";
    for (int i = 1; i <= 4; ++i)
        apps +=
            std::string(i > 1 ? "," : "") +
            R"({"LinkAndroid":"market://details?id=x&authToken=S3CRET","LinkiOS":"itms-apps://x",)"
            R"("IconUrl":"https://icons.invalid/x.png","Label":"X"})";
    apps += "]";
    const fs::path blocked = dir / "token S3CRET";
    fs::create_directory(blocked);
    file("token S3CRET/f", "a file where a folder should be");
    const struct {
        std::vector<std::string> args;
        std::string script;
        int code;
        std::string shown;  // what stands in the transcript or a message instead
    } cases[] = {
        {{}, "config myToken \"S3CRET\"\n", 0, "device config <withheld: 7 bytes> \"***\"\n"},
        {{},
         "config x\\u0074oken [\"S3CRET\"]\n",
         0,
         "device config <withheld: 11 bytes> \"***\"\n"},
        {{}, "config myToken null\n", 0, "device config <withheld: 7 bytes> null\n"},
        {{"--save-folder", "slot"},
         "expect save authToken = 1\n",
         1,
         "save <withheld: 9 bytes> is \"***\", expected = \"***\""},
        // A check that holds would tell the value it was written with.
        {{"--save-folder", "slot"},
         "expect save authToken = \"S3CRET\"\n",
         0,
         "ok     save <withheld: 9 bytes> = \"***\"\n"},
        {{"--save-folder", "slot"},
         "expect save authToken[0] = 1\n",
         1,
         "the stored value \"***\" has no such entry"},
        {{"--save-folder", "slot"}, "dump\n", 0, R"("authToken":"***")"},
        {{"--save-folder", "slot"}, "dump\n", 0, R"("note":"<withheld: 12 bytes>")"},
        {{"--remote-config", "config.json"},
         "wait 10\ntap %title.mgpanel.but_moreapps1\nwait 5\n",
         0,
         "link   <withheld: 38 bytes>\n"},
        {{"--save-folder", (blocked / "f" / "sub").string()},
         "",
         RunnerMain::kSaveFailed,
         "could not be saved (cannot create <withheld: "},
        // A part cut from a line that names a token.
        {{},
         "date {\"idToken\" : \"S3CRET\n",
         RunnerMain::kBadInput,
         "the text '<withheld: 7 bytes>' has no closing"},
        {{},
         "# Options: --device-maker token S3CRET\n",
         RunnerMain::kBadInput,
         "'<withheld: 6 bytes>' is no option"},
        {{},
         "# Options: --device-maker token --seed S3CRET\n",
         RunnerMain::kBadInput,
         "got '<withheld: 6 bytes>'"},
        {{},
         "# Options: --device-maker token --seed=S3CRET\x01\n",
         RunnerMain::kBadInput,
         "got '<withheld: 7 bytes>'"},
    };
    for (const auto& c : cases) {
        fs::remove_all(dir / "slot");
        fs::create_directory(dir / "slot");
        file("slot/KMR_QZ3_01.slot", slot);
        file("config.json", "{\"MoreAppsData\": " + apps + "}");
        std::vector<std::string> args;
        for (const auto& a : c.args)
            args.push_back(a == "slot" || a == "config.json" ? (dir / a).string() : a);
        const std::string start =
            c.script[0] == '#' ? "" : "wait until exists %title.startgame max 400\n";
        EXPECT_EQ(run(args, start + c.script), c.code) << c.script << err;
        EXPECT_EQ(count(out + err, "S3CRET"), 0) << c.script << out << err;
        EXPECT_NE((out + err).find(c.shown), std::string::npos) << c.shown << "\n" << out << err;
    }
}

// A value from outside that holds a newline (an age, decoded from its level)
// starts no transcript line of its own, and a token after comment openings in a
// level that does not parse stays masked.
TEST_F(RunnerMainTest, NoValueFromOutsideStartsATranscriptLineOrShowsAToken) {
    const std::string script =
        "wait 110\n"
        "status sdk AGE_GATE_STATUS "
        "{\"passed\":true,\"age\":\"16\\n[999] save   FORGED\",\"checkPrivacyPolicy\":true}\n"
        "wait 2\n"
        "status sdk PLAYER_DATA_UPDATED {\"a\":\"/* /* /* /* /* /*\",\"token\":\"S3CRET\"\n"
        "wait 2\n";
    EXPECT_EQ(run({}, script), 0) << err;
    EXPECT_NE(out.find("User's age is: 16\\n[999] save   FORGED\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("\n[999]"), std::string::npos) << out;
    EXPECT_EQ(count(out, "S3CRET"), 0) << out;
}

// Hostile levels built at random (seeded) go through the real outputs: the SDK's
// and the play-games service's lines in the transcript's trace, the config echo
// and the messages. However a line is decoded, no secret shows.
TEST_F(RunnerMainTest, NoRandomHostileLevelShowsItsSecretAnywhere) {
    std::mt19937 rng(27);
    const auto pick = [&rng](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    };
    static const char* const inner[] = {
        R"({"token":"S3CRET"})",
        R"({"authToken":"S3CRET","token":null})",
        R"([{"n":1},{"idToken":{"v":"S3CRET"}}])",
    };
    static const char* const codes[] = {"status sdk PLAYER_DATA_UPDATED ",
                                        "status gpg LOAD_AUTH_TOKEN_SUCCEEDED ", "config K ",
                                        "expect trace ", "date "};
    std::vector<std::string> lines;
    for (int i = 0; i < 30; ++i) {
        std::string level = inner[pick(3)];
        for (std::size_t depth = pick(7); depth > 0; --depth) {
            engine::json::Value o = engine::json::Value::object();
            o.asObject()->set(pick(2) ? "inventory" : "wallet", engine::json::Value(level));
            level = engine::json::stringify(o);
        }
        switch (pick(4)) {
            case 0:
                level = level.substr(0, level.size() - 1 - pick(3));
                break;
            case 1:
                for (auto at = level.find("\\\""); at != std::string::npos;
                     at = level.find("\\\"", at + 6))
                    level.replace(at, 2, "\\u0022");
                break;
            case 2:
                level = "note " + level;
                break;
            default:
                break;
        }
        lines.push_back(codes[pick(5)] + level);
    }
    // Each line runs alone: one that is refused ends its run.
    for (const auto& line : lines) {
        run({}, "wait 110\n" + line + "\nwait 1\n");
        for (const std::string& shown : {out, err}) {
            std::string decoded = shown;
            for (int round = 0; round < 40; ++round) {
                std::string next;
                for (std::size_t k = 0; k < decoded.size(); ++k) {
                    if (decoded[k] == '\\' && k + 5 < decoded.size() && decoded[k + 1] == 'u') {
                        next += static_cast<char>(std::stoi(decoded.substr(k + 2, 4), nullptr, 16));
                        k += 5;
                    } else if (decoded[k] == '\\' && k + 1 < decoded.size()) {
                        next += decoded[++k];
                    } else {
                        next += decoded[k];
                    }
                }
                if (next == decoded)
                    break;
                decoded = next;
            }
            EXPECT_EQ(decoded.find("S3CRET"), std::string::npos) << line << "\n" << shown;
        }
    }
}

// What the runner keeps follows what its checks need, not the transcript's length.
TEST_F(RunnerMainTest, MemoryDoesNotGrowWithTheTranscript) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer keeps freed memory";
#endif
    std::string script = "wait 120\n";
    for (int i = 0; i < 50000; ++i)
        script += "dump\n";
    auto peakKb = [] {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return u.ru_maxrss;
    };
    ASSERT_EQ(run({"--quiet"}, "wait 120\ndump\n"), 0);
    const long before = peakKb();
    ASSERT_EQ(run({"--quiet"}, script), 0) << err;
    // Each dump line is over 1 KB: keeping them would take over 50 MB.
    EXPECT_LT(peakKb() - before, 16 * 1024);
}

}  // namespace
}  // namespace app
