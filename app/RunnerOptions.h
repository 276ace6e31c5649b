#pragma once

#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sim/World.h"

namespace app {

// What the runner was asked to do.
struct RunnerOptions {
    sim::World::Options world;
    // nullopt: standard input (a prompt when it is a terminal).
    std::optional<std::string> script;
    // nullopt: standard output.
    std::optional<std::string> transcript;
    bool quiet = false;
    // Kinds of transcript line written (empty: all); see Transcript::kinds().
    std::set<std::string> only;
};

// Parses the command line. A script file whose first line is "# Options: ..."
// adds those options before the command line's, which win over them. Answers
// nullopt after writing the help to `out` or an error to `err`; `exitCode` then
// holds the status to end with.
std::optional<RunnerOptions> parseRunnerOptions(int argc, const char* const* argv, int& exitCode,
                                                std::ostream& out, std::ostream& err);

// The options that a script's first line names ("# Options: --platform ios"),
// none when it names none.
std::vector<std::string> scriptOptions(const std::string& firstLine);

}  // namespace app
