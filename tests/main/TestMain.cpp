// The main of every test program (in place of gtest_main). A test program is
// judged by its exit status, and a test whose code ends the process early with
// status 0 would otherwise pass with the rest of the run never done: an exit
// before the run's end is turned into a failure here.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool g_runEnded = false;
// The process that runs the tests: a death test's child (a fork) ends as its
// statement says, and is left alone.
pid_t g_runner = 0;

void refuseEarlyExit() {
    if (g_runEnded || getpid() != g_runner)
        return;
    std::fflush(stdout);
    static const char message[] =
        "\nThe test program ended before its run did (exit called from a test): failed.\n";
    const ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
    (void)written;
    _exit(3);
}

// A death test run in a process of its own (the "threadsafe" style) ends there.
bool runsADeathTest(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_internal_run_death_test", 31) == 0)
            return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const bool deathTest = runsADeathTest(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    if (!deathTest) {
        g_runner = getpid();
        std::atexit(refuseEarlyExit);
        std::at_quick_exit(refuseEarlyExit);
    }
    const int status = RUN_ALL_TESTS();
    g_runEnded = true;
    return status;
}
