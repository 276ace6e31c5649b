#pragma once

#include <iosfwd>

namespace app {

// The game77 program: parses the options, builds the simulated device and the
// game, runs the script and answers the exit status:
//   0 the script ran to its end, 1 an expectation failed, 2 a bad option,
//   script line or input (also a transcript that could not be written),
//   3 a save failed (its progress was not kept), whether the script then ran
//     to its end or an expectation failed.
class RunnerMain {
public:
    static constexpr int kExpectationFailed = 1;
    static constexpr int kBadInput = 2;
    static constexpr int kSaveFailed = 3;

    // `in` is read when no script file is named; at a terminal (`terminal`) it
    // is a prompt; `inFile`, when given, names the file it reads (the program
    // passes /dev/stdin), so that a transcript is never written over it. The
    // transcript goes to `out` unless a file is named.
    static int run(int argc, const char* const* argv, std::istream& in, bool terminal,
                   std::ostream& out, std::ostream& err, const char* inFile = nullptr);
};

}  // namespace app
