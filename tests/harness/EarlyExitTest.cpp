// The test programs' own main: a program whose test ends the process before the
// run is done fails, whatever status it ended with; the other ways a test ends
// keep their meaning.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Ran {
    int status = -1;  // the exit status, or -1 when the program did not exit
    std::string output;
};

// Runs one test of the probe program, its output (both streams) to a file.
Ran runProbe(const std::string& test, const std::string& style) {
    const fs::path out =
        fs::temp_directory_path() / ("g77_harness_probe_" + std::to_string(getpid()) + ".txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::string program = G77_HARNESS_PROBE;
    std::string filter = "--gtest_filter=HarnessProbe." + test;
    std::string deathTests = "--gtest_death_test_style=" + style;
    char* argv[] = {program.data(), filter.data(), deathTests.data(), nullptr};
    pid_t pid = 0;
    Ran ran;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot run " << program << ": " << spawned;
        return ran;
    }
    int wstatus = 0;
    while (waitpid(pid, &wstatus, 0) < 0) {
    }
    if (WIFEXITED(wstatus))
        ran.status = WEXITSTATUS(wstatus);
    std::ifstream in(out);
    ran.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    fs::remove(out);
    return ran;
}

struct ProbeCase {
    const char* test;
    bool passes;
    bool endedEarly;  // told as an exit before the run's end
    // How a death test's child runs: forked, or the program run again for it.
    const char* style = "fast";
};

TEST(EarlyExitTest, AProgramWhoseTestExitsBeforeTheRunEndsFails) {
    const ProbeCase cases[] = {
        {"Passes", true, false},
        {"ExitsWithZero", false, true},
        {"QuickExitsWithZero", false, true},
        {"ExitsWithZeroInsideADeathTest", true, false},
        {"ExitsWithZeroInsideADeathTest", true, false, "threadsafe"},
        {"FailsAnExpectation", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.test) + ", " + c.style);
        const Ran ran = runProbe(c.test, c.style);
        EXPECT_NE(ran.status, -1) << ran.output;
        EXPECT_EQ(ran.status == 0, c.passes) << ran.output;
        EXPECT_EQ(ran.output.find("ended before its run did") != std::string::npos, c.endedEarly)
            << ran.output;
        // Whatever gtest printed before the exit is not lost.
        EXPECT_NE(ran.output.find("[ RUN      ] HarnessProbe." + std::string(c.test)),
                  std::string::npos)
            << ran.output;
    }
}

}  // namespace
